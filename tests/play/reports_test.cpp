// What the game tells the outside world, and what it takes from there.

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include <csignal>
#include <cstddef>

#include "play/harness/player.h"
#include "support/loopback_server.h"

namespace {

using namespace testing;
using nlohmann::json;

// From here on, this process and those that it starts die of SIGSYS when they open an internet socket.
bool ForbidInternetSockets() {
  // Jumps count from the next instruction. A call other than socket skips 4 ahead to ALLOW; for
  // socket, the first argument is loaded, AF_INET skips 1 to TRAP, AF_INET6 falls through to it,
  // and any other family skips 1 to ALLOW. Local sockets therefore go on working. A new
  // instruction in between means recounting these offsets.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 4),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 1, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  // The order matters: without privileges, the kernel takes a filter only from a process that has
  // first given up gaining new ones.
  const sock_fprog program{std::size(filter), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The crab is painted in the first run and replayed in the second, so the second run must send
// neither guide nor finish events.
TEST(Reports, OneModelSendsItsEventsInOrder) {
  Player player;
  player.Open("crab");
  player.Tap("Btn_Remove");
  player.PaintAll();
  player.Restart();
  player.Open("crab");
  player.Tap("Btn_RePlay");

  std::vector<std::string> events;
  for (AnalyticsEvent& event : player.Events()) {
    // Other services and other event names are left out, so that the exact list below depends only
    // on the events under test.
    if (event.service != "analytics" || !(event.name.starts_with("s_") || event.name.starts_with("game_"))) continue;
    if (event.name == "game_finish") {
      // The play time differs from run to run. It is compared with the stored time here and then
      // erased, which leaves a text that can be matched exactly.
      EXPECT_TRUE(event.params["time"].is_number_float());
      EXPECT_NEAR(event.params["time"], player.Record("usetime")["crab"], 0.01);
      event.params.erase("time");
    }
    events.push_back(event.name + " " + event.params.dump());
  }
  // The gallery's numbers are sent as texts, and the names stand for the stage in the game_ events.
  const auto withNumber = [](const std::string& name) { return MatchesRegex(name + R"( \{"stage":"[0-9]+"\})"); };
  EXPECT_THAT(events, ElementsAre(R"(s_mapinfo {"mapinfo":"mapinfo"})", R"(game_start {"stage":"crab"})",
                                  R"(s_novice_guide {"status":"-1"})", R"(s_novice_guide {"status":"0"})",
                                  withNumber("s_location_click"), R"(game_finish {"stage":"crab"})",
                                  R"(s_mapinfo {"mapinfo":"mapinfo"})", R"(game_start {"stage":"crab"})",
                                  withNumber("s_replay_click")));
}

// The record starts with eight finished models. The strawberry becomes the ninth and the crab the
// tenth, which is reported only on the return to the menu, not when it opens.
TEST(Reports, TheTenthModelIsReportedOnceOnLeavingIt) {
  json finished;
  for (const char* model : {"bus", "whale", "panda", "sofa", "rocket", "castle", "teapot", "kitten"}) {
    finished[model] = 1;
  }
  Player player({}, {{"userdate", {{"pros", finished}}}});
  const auto milestones = [&] {
    // The quotes belong to the search: only the text "10" counts, not the number 10 or a text such
    // as "100".
    return std::ranges::count_if(player.Events(), [](const AnalyticsEvent& event) {
      return event.service == "app_events" && event.params.dump().find(R"("10")") != std::string::npos;
    });
  };

  player.Finish("strawberry");
  player.Tap("get_ad");
  player.Wait(2);
  player.Tap("btn_next");
  player.Open("crab");
  EXPECT_EQ(milestones(), 0);
  player.ReachMenu();
  EXPECT_EQ(milestones(), 1);

  // Leaving the same tenth model again after a restart must not add a second report.
  player.Restart();
  player.Open("crab");
  player.ReachMenu();
  EXPECT_EQ(milestones(), 1);
}

// The first start receives a limit of 50 and 7 bombs. The second receives broken JSON with an
// invalid byte, and must keep the stored 50 instead of falling back to the default.
TEST(RemoteConfiguration, ItsValuesHoldFromThatStartOnWhateverTheServerSaysLater) {
  LoopbackServer server;
  server.Answer({200, R"({"gobalData":"Power_topLimit,50|boom_default_amount,7"})"});
  Player player({"remote_config.url=" + server.Url()}, {});
  player.ReachMenu();
  EXPECT_EQ(player.State().limit, 50);
  EXPECT_EQ(player.State().bomb, 7);

  server.Answer({200, "{\"gobal\xff"});
  player.Restart();
  player.Open("strawberry");
  player.Paint(2);
  EXPECT_EQ(player.State().limit, 50);
  // One request for each start shows that the second start did ask, and so did meet the broken
  // answer.
  EXPECT_THAT(server.Requests(), SizeIs(2));
}

// No answer is set at first, so the game paints its first cell while its request is still waiting.
// The answer that comes later would set the limit to 50, yet this run stays at 3000.
TEST(RemoteConfiguration, ASilentServerLeavesTheGamePlayableAndItsLateAnswerUnused) {
  LoopbackServer server;
  Player player({"remote_config.url=" + server.Url()});
  player.ReachMenu();
  player.Tap("Panel_Menu/strawberry");
  player.Paint(1);

  server.Answer({200, R"({"gobalData":"Power_topLimit,50"})"});
  player.Paint(1);
  player.Wait(1);
  EXPECT_EQ(player.State().limit, 3000);
  EXPECT_THAT(server.Requests(), SizeIs(1));
}

// Both starts call the probe, but only the first sends the first-open report, as the server
// accepted it. The matcher ignores order because the two kinds of request may arrive either way
// round.
TEST(Reports, AnAcceptedFirstOpenIsNotSentAgainButTheProbeIs) {
  LoopbackServer server;
  server.Answer({200, R"({"status":0})"});
  Player player({"tracker.url=" + server.Url(), "tracker.app_id=orvella", "probe.url=" + server.Url() + "/probe"}, {});
  player.ReachMenu();
  player.Restart();
  player.ReachMenu();
  EXPECT_THAT(server.Requests(), UnorderedElementsAre(StartsWith("/tracker/firstopen/orvella?"), "/probe", "/probe"));
}

TEST(Network, IsNotTouchedWithTheDefaultSettings) {
  // The filter must be in place before the player starts the game, which inherits it. It cannot be
  // taken off again, so an internet socket opened later in this test process is fatal too.
  if (!ForbidInternetSockets()) GTEST_SKIP() << "this system cannot filter system calls";
  Player player;
  player.Finish("strawberry");
  player.Quit();

  // With an address to ask, the same watch does catch the game.
  player.Start({"remote_config.url=http://127.0.0.1:9"});
  // The game dies while the driver waits for the menu, hence the exception. The negative exit code
  // is the number of the signal that ended it.
  EXPECT_ANY_THROW(player.ReachMenu());
  EXPECT_EQ(player.ExitCode(), -SIGSYS);
}

}  // namespace
