/*
 * Builds settings from a JSON text and a list of KEY=VALUE overrides and checks which of them win
 * and which mistakes are refused. The tests go through Read, which puts the text into a file and
 * parses it together with the overrides. Refusals are matched by FailsWith, on the part of the
 * message that names the fault. The screen size has a test of its own, since its limits depend on
 * the shape as well as on the sides.
 */
#include "app/settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace {

using app::Settings;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The folder is a local, so it outlives the call that reads the file in it. Without overrides the
// file and the defaults alone decide.
Settings Read(std::string_view file, std::vector<std::string> overrides = {}) {
  const TemporaryFolder folder;
  return Settings::Read(folder.Write("settings.json", file), overrides);
}

// The ban on line breaks matters for a value that brings its own, such as "toaster\nor so": the
// message may quote it, but not with the raw break.
auto FailsWith(const char* text) {
  return testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
}

TEST(SettingsTest, OverridesGoOverTheFileAndTheFileOverTheDefaults) {
  // "ads.fill" comes twice and the later one holds. "language=" is a value too, an empty one, and
  // replaces "th". An assignment is split at its first "=", so the one within the URL stays.
  const Settings settings =
      Read(R"({"seed": 7, "log": true, "screen": "720x1280", "language": "th"})",
           {"screen=1080x2400", "language=", "probe.url=http://localhost/?a=b", "ads.fill=off", "ads.fill=fail"});
  EXPECT_EQ(settings.seed, 7);
  EXPECT_TRUE(settings.keepsLog);
  EXPECT_EQ(settings.screen, engine::Vec2i(1080, 2400));
  EXPECT_EQ(settings.language, "");
  EXPECT_EQ(settings.probeUrl, "http://localhost/?a=b");
  EXPECT_EQ(settings.adFill, app::AdFill::Fail);
  // Neither the file nor the overrides name a device, so this is the default.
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

  // A misspelt key in the file is refused just like one in an override, and so is a known key
  // whose value is an object.
  const std::pair<const char*, const char*> kFiles[] = {{"{", "not a JSON object"},
                                                        {"[]", "not a JSON object"},
                                                        {R"({"sed": 1})", "no setting"},
                                                        {R"({"tracker.app_id": {}})", "neither"}};
  for (const auto& [file, message] : kFiles) EXPECT_THAT([&] { Read(file); }, FailsWith(message));
}

TEST(SettingsTest, ScreenTakesTheShapesThatEveryWindowFits) {
  // Both ends of the range are allowed: 1080x1620 is exactly 2:3 and 1080x2520 exactly 9:21.
  // 240x360 has the shortest side and 5461x8192 the longest.
  constexpr const char* kTaken[] = {"1080x1920", "1080x1620", "1080x2520", "720x1680", "240x360", "5461x8192"};
  for (const char* screen : kTaken) {
    const Settings settings = Read("{}", {fmt::format("screen={}", screen)});
    EXPECT_EQ(fmt::format("{}x{}", settings.screen.x, settings.screen.y), screen);
  }

  // The first five are too square or too tall, the fourth and fifth only just; the others have a side out of bounds.
  constexpr const char* kRefused[] = {"1920x1080", "1080x1080", "1536x2048", "1080x1619",
                                      "1080x2521", "100x100",   "160x240",   "5600x8400"};
  for (const char* screen : kRefused) {
    const std::string message = fmt::format(
        "--set: screen takes a size such as 1080x1920, of a shape from 2:3 to 9:21 (width:height) and sides of 240 to "
        "8192, not \"{}\"",
        screen);
    EXPECT_THAT([&] { Read("{}", {fmt::format("screen={}", screen)}); }, FailsWith(message.c_str()));
  }
}

}  // namespace
