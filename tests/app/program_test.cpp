/*
 * Runs the built programs as child processes and judges them from outside, by exit code, error
 * output, answers and window. Each test gives them a data folder of its own. The driver takes one
 * command a line and answers each with a line of JSON, so reading an answer also tells that the
 * command is done. A refused start must fail with a single line that names the reason.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/virtual_display.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

class ProgramTest : public testing::Test {
 protected:
  ChildProcess Start(const char* program, std::vector<std::string> arguments = {}) const {
    arguments.insert(arguments.begin(), {Built(program), "--data", data.Path()});
    return ChildProcess(arguments);
  }

  // If the program has closed its output, there is no line and the result is JSON null, which sets
  // an ended driver apart from a refused command.
  static json Ask(ChildProcess& driver, std::string_view command) {
    driver.WriteLine(command);
    return json::parse(driver.ReadLine().value_or("null"));
  }

  static void ExpectRefusal(ChildProcess program, const char* reason) {
    EXPECT_EQ(program.Wait(), EXIT_FAILURE);
    EXPECT_THAT(program.Errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
  }

  const json ok{{"ok", true}};
  TemporaryFolder data;
};

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSo) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(variable);
  ExpectRefusal(Start("orvella"), "display");
}

TEST_F(ProgramTest, BadArgumentsAreRefused) {
  ExpectRefusal(Start("orvella", {"--set", "screen=wide"}), "screen takes");
  ExpectRefusal(Start("orvella", {"--fast"}), "--fast");
  ExpectRefusal(Start("orvella-drive", {"--resources", data / "nowhere"}), "no resource folder");
  // Start would add a data folder of its own, so this command line is built by hand, with a file
  // where the folder should be.
  ExpectRefusal(ChildProcess({Built("orvella-drive"), "--data", data.Write("file", "")}), "cannot use the data folder");
}

TEST_F(ProgramTest, DataFolderServesOneGameAtATime) {
  ChildProcess first = Start("orvella-drive");
  // The answer shows that the first game is up and holds the folder. Without it the second might
  // get there first.
  ASSERT_EQ(Ask(first, "frames 1"), ok);
  ExpectRefusal(Start("orvella-drive"), "running already");

  // SIGKILL leaves the process no chance to clean up, so its claim on the folder must end with it.
  // Waiting makes sure that it is gone before the next start.
  first.Signal(SIGKILL);
  first.Wait();
  EXPECT_EQ(Start("orvella-drive").Wait(), EXIT_SUCCESS);
}

TEST_F(ProgramTest, DriverAnswersBadCommandsAndGoesOn) {
  ChildProcess driver = Start("orvella-drive");
  for (const char* command : {"", "dance", "\xff", "frames", "frames -1", "frames 1.5", "frames 1 2", "wait nan",
                              "touch 0 hover 1 1", "touch 0 down 1", "quit now", "tap nothing", "shot /no/such.png"}) {
    const json answer = Ask(driver, command);
    EXPECT_EQ(answer["ok"], false) << command;
    EXPECT_NE(answer["error"], "") << command;
  }
  EXPECT_EQ(Ask(driver, "quit"), ok);
  // After quit no further answer comes, hence the null.
  EXPECT_EQ(Ask(driver, "frames 1"), nullptr);
  EXPECT_EQ(driver.Wait(), EXIT_SUCCESS) << driver.Errors();
}

TEST_F(ProgramTest, GameOpensAPortraitWindowThatFitsAndQuitsOnASignal) {
  const VirtualDisplay display({1024, 800});
  ChildProcess game = Start("orvella");
  const std::string window = display.FindWindow("Orvella");
  // The middle of the desktop lies in the middle of a window of 405 by 720.
  display.Xdotool("mousemove --window " + window + " 0 0");
  // The pointer sits on the window's top left corner: (1024 - 405) / 2 is 309.5, cut to 309, and
  // (800 - 720) / 2 is 40.
  EXPECT_THAT(display.Xdotool("getmouselocation"), testing::StartsWith("x:309 y:40 "));
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << game.Errors();
}

}  // namespace
