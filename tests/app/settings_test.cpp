#include "app/settings.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace {

using app::Settings;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

Settings Read(std::string_view file, std::vector<std::string> overrides = {}) {
  const TemporaryFolder folder;
  return Settings::Read(folder.Write("settings.json", file), overrides);
}

auto FailsWith(const char* text) {
  return testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
}

TEST(SettingsTest, OverridesGoOverTheFileAndTheFileOverTheDefaults) {
  const Settings settings =
      Read(R"({"seed": 7, "log": true, "screen": "720x1280", "language": "th"})",
           {"screen=1080x2400", "language=", "probe.url=http://localhost/?a=b", "ads.fill=off", "ads.fill=fail"});
  EXPECT_EQ(settings.seed, 7);
  EXPECT_TRUE(settings.keepsLog);
  EXPECT_EQ(settings.screen, engine::Vec2i(1080, 2400));
  EXPECT_EQ(settings.language, "");
  EXPECT_EQ(settings.probeUrl, "http://localhost/?a=b");
  EXPECT_EQ(settings.adFill, app::AdFill::Fail);
  EXPECT_EQ(settings.device, engine::DeviceKind::Android);
}

TEST(SettingsTest, MistakesAreNamedInOneLine) {
  const std::pair<const char*, const char*> kOverrides[] = {
      {"colour=red", "no setting \"colour\""},
      {"seed", "KEY=VALUE"},
      {"seed=-1", "seed takes"},
      {"screen=1080", "screen takes"},
      {"screen=0x1920", "screen takes"},
      {"device=toaster\nor so", "device takes"},
      {"language=Thai", "language takes"},
      {"probe.url=file:///etc/passwd", "probe.url takes"},
      {"store.host=a.example/../x?", "store.host takes"},
      {"feedback.address=a@b.example?bcc=c", "feedback.address takes"}};
  for (const auto& [assignment, message] : kOverrides) {
    EXPECT_THAT([&] { Read("{}", {assignment}); }, FailsWith(message));
  }

  const std::pair<const char*, const char*> kFiles[] = {{"{", "not a JSON object"},
                                                        {"[]", "not a JSON object"},
                                                        {R"({"sed": 1})", "no setting"},
                                                        {R"({"tracker.app_id": {}})", "neither"}};
  for (const auto& [file, message] : kFiles) EXPECT_THAT([&] { Read(file); }, FailsWith(message));
}

}  // namespace
