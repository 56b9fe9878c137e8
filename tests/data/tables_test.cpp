/*
 * Checks the lookups that the manager builds from loaded tables, the problems it reports for files
 * it cannot use, and the choice of a text by language. The tests change the fixture's tables, load
 * them and then look at the manager or at LocalizationMgr. The localization tests also restart the
 * app under another device locale.
 */
#include "data/data_test.h"
#include "data/language/localization_mgr.h"
#include "engine/ui/interface.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

using Tables = DataTest;

TEST_F(Tables, AreIndexedByModelAndScene) {
  tables.mapinfo_B = {{{.ModleNamne = "bus", .IsLock = "Y"}}};
  ASSERT_TRUE(LoadTables());
  EXPECT_EQ(manager.nametoindex.at("bus"), 12);
  EXPECT_EQ(manager.index.at("bus"), 2);
  EXPECT_EQ(manager.verformdole.at("bus"), 3);
  EXPECT_EQ(manager.SceneNametoModel.at("bus"), "Home");
  EXPECT_EQ(manager.lockedinfo.at("bus"), "N");
  EXPECT_EQ(manager.SceneIndex.at("Home"), 2);
  // A model without a scene is still listed, under the empty name.
  EXPECT_THAT(manager.ModelToSceneName,
              ElementsAre(Pair("", ElementsAre("egg")), Pair("Home", ElementsAre("cat", "bus"))));

  // Loading another sheet replaces the lookups instead of adding to them: only the row of
  // mapinfo_B is left.
  ASSERT_TRUE(LoadTables("mapinfo_B"));
  EXPECT_THAT(manager.lockedinfo, ElementsAre(Pair("bus", "Y")));
}

TEST_F(Tables, AFileThatCannotBeUsedIsReportedToTheCaller) {
  EXPECT_FALSE(manager.InitData("mapinfo"));
  EXPECT_THAT(manager.Problem(), HasSubstr("missing"));

  table::Table twins = tables;
  twins.mapinfo.push_back(twins.mapinfo[0]);
  // The bare "TT" is two bytes, too few even for the four-byte length that a file begins with. The
  // twins file is well formed but holds one model twice, and the message has to name it.
  const std::pair<std::string, std::string> cases[] = {
      {WriteTableFile(tables) + "x", "combine file crack!"},
      {"TT", "Out of struct bound"},
      {WriteTableFile(twins), "\"cat\""},
      {table::WriteTableFile({}), "no tuning row"},
  };
  for (const auto& [bytes, problem] : cases) {
    EXPECT_FALSE(LoadTableFile(bytes));
    EXPECT_THAT(manager.Problem(), HasSubstr(problem));
  }
}

class Localization : public DataTest {
 protected:
  void Configure(engine::Platform& platform) override { platform.device.locale = locale_; }

  void CheckOnDevice(std::string locale, bool isFirst = true) {
    locale_ = std::move(locale);
    // Configure hands locale_ to the platform, so it has to be set before the restart.
    Restart();
    LocalizationMgr::CheckSystemLanguage(isFirst);
  }

 private:
  std::string locale_;
};

TEST_F(Localization, TheDeviceLanguageChoosesTheColumn) {
  tables.language = {{"hello", "en", "pt", "ru", "es", "chs", "cht", "ja", "ko", "th", "vi", "id", "fr"}};
  ASSERT_TRUE(LoadTables());
  // A script outranks a region, so zh-Hant-CN gets the traditional text despite CN. A bare "zh"
  // has neither and falls back to English, as unsupported and empty locales do.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR", "pt"}, {"ru", "ru"}, {"es_MX", "es"}, {"zh_CN", "chs"}, {"zh_TW", "cht"}, {"zh-Hant-CN", "cht"},
      {"ja_JP", "ja"}, {"ko", "ko"}, {"th", "th"},    {"vi", "vi"},     {"id_ID", "id"},  {"fr_CA", "fr"},
      {"he_IL", "en"}, {"zh", "en"}, {"de_DE", "en"}, {"", "en"},
  };
  for (const auto& [locale, text] : cases) {
    CheckOnDevice(locale);
    EXPECT_EQ(LocalizationMgr::GetString("hello"), text) << locale;
  }
}

TEST_F(Localization, OnlyALaterChangeOfLanguageIsAnnounced) {
  int announcements = 0;
  LocalizationMgr::OnLocalLize.Add([&] { ++announcements; });
  CheckOnDevice("fr_FR");
  // fr_FR and fr_CA both lead to the French column, so the language has not changed although the
  // locale has.
  CheckOnDevice("fr_CA", false);
  EXPECT_EQ(announcements, 0);
  CheckOnDevice("th", false);
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(engine::Interface::TextLanguage(), "th");
}

TEST_F(Localization, TextsAreAddedOnceAndNeverBorrowedFromAnotherLanguage) {
  LocalizationMgr::AddLanguage("c_english", "A", "x{0}");
  LocalizationMgr::AddLanguage("c_english", "A", "second");
  // The English pattern x{0} filled with "5" makes "x5". The French one asks for a second
  // argument, {1}, which is not supplied, so B gets no French text and GetString gives nullopt
  // rather than the English one.
  LocalizationMgr::AddLanguage("c_french", "A", "x{1}");
  LocalizationMgr::DynamicAddKeyToAllLauguage("A", "B", "5");
  LocalizationMgr::DynamicAddKeyToAllLauguage("A", "B", "6");
  EXPECT_EQ(LocalizationMgr::GetString("B"), "x5");

  LocalizationMgr::ChangeLanguage(LanguageName::c_french);
  EXPECT_EQ(LocalizationMgr::GetString("B"), std::nullopt);
}

}  // namespace
