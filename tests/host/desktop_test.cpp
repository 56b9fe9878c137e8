/*
 * Checks how the host reads the user's locale, maps device paths to the picture folder and hands
 * addresses to the system. The environment is changed for the whole process, and a script that
 * takes the place of xdg-open records its arguments.
 */
#include "host/system/desktop.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/files.h"
#include "host/system/device_paths.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace {

using namespace host;
using namespace std::literals;

TEST(DesktopTest, LocaleLosesItsEncodingAndHasADefault) {
  // LANGUAGE can take precedence over LC_ALL and would then decide the result.
  unsetenv("LANGUAGE");
  for (const auto [name, locale] : {std::pair{"pt_BR.UTF-8", "pt_BR"}, {"fr_FR@euro", "fr_FR"}, {"C.UTF-8", "en_US"}}) {
    setenv("LC_ALL", name, true);
    EXPECT_EQ(UserLocale(), locale);
  }
}

TEST(DesktopTest, OnlyThePictureFolderIsMapped) {
  EXPECT_EQ(MapDevicePath("/sdcard/DCIM/SaveImage/a.png", "/pictures"), "/pictures/SaveImage/a.png");
  // DCIM2 merely begins like the folder, and the second path climbs out of it; both stay as they
  // are.
  for (const char* other : {"/sdcard/DCIM2/a.png", "/sdcard/DCIM/../../etc", "resources/a.png"}) {
    EXPECT_EQ(MapDevicePath(other, "/pictures"), other);
  }
}

TEST(DesktopTest, AddressReachesTheHandlerUntouchedByAShell) {
  const TemporaryFolder tools;
  // Writes the number of arguments before the first one, so "1:" shows that spaces and semicolons
  // split nothing.
  const auto handler = tools.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" >> \"$0.log\"\n");
  permissions(handler, std::filesystem::perms::owner_all);
  setenv("PATH", tools.Path().c_str(), true);

  const CapturedLog log;
  OpenAddress("file:///etc/passwd");
  EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("Not opening")));

  OpenAddress("mailto:a@b.example?subject=$(id); x&body=`id`");
  const auto opened = [&] { return engine::ReadFile(tools / "xdg-open.log").value_or(""); };
  // The handler is a process of its own; it gets up to ten seconds.
  for (int tries = 0; tries < 2000 && opened().empty(); ++tries) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(opened(), "1:mailto:a@b.example?subject=$(id); x&body=`id`\n");
}

}  // namespace
