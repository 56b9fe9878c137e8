// Every reward that a video gives, through the whole chain; and the ways in which a video gives none.

#include "play/harness/player.h"
#include "support/altered_resources.h"

namespace {

// The object that is on screen while a video plays; its seconds and close button are children of
// it.
constexpr char kVideo[] = "HousePlayer";

// Someone who has been through the guides and has no props left.
Player::Records Regular(int steps = 1000) {
  // Zero steps in place of the default 1000 make the very first cell refuse to be painted.
  return {{"userdate", {{"IsGuide", true}, {"SceneGuide", true}}},
          {"guide", {{"CreatSceneGuide", true}}},
          {"currency", {{"PaintbucketCount", 0}, {"MagnifierCount", 0}, {"BoomCount", 0}}},
          {"timeforgame", {{"stepnumber", steps}}}};
}

// A video counts down from five seconds, so 5.5 leaves half a second for it to go away by itself.
// Until comes first, so a video that never starts fails here and not later at the reward.
void WatchToEnd(Player& player) {
  player.Until(kVideo);
  player.Wait(5.5);
  EXPECT_FALSE(player.Sees(kVideo));
}

// Works only with no bucket in stock, when the first tap opens the offer instead of using a
// bucket.
void AskForBucketVideo(Player& player) {
  player.Tap("Btn_Paintbucket");
  player.Tap("Watch_bucket");
}

// The first cell that it tries to paint finds no step.
void AskForStepVideo(Player& player) {
  // The refused cell is what opens the popup, so the player must come here with no steps left.
  player.Refusal("paint 1");
  player.Tap("Panel_Time/Popup/Watch_boom");
}

// A reward must be in the store once it has been seen, with no leaving, pause or quit to save it.
GameState KillAndStart(Player& player) {
  player.Kill();
  player.Start();
  player.ReachMenu();
  return player.State();
}

// In the order bucket, magnifier, bomb, which the expected tuples below follow.
std::tuple<int, int, int> Stock(const GameState& state) { return {state.bucket, state.magnifier, state.bomb}; }

TEST(AdsPlayTest, EachPropButtonEarnsItsProp) {
  Player player({}, Regular());
  player.Open("strawberry");
  AskForBucketVideo(player);
  WatchToEnd(player);
  // "Don't ask again" starts ticked, so from now on a button starts its video at once.
  for (const char* button : {"Btn_Magnifier", "Btn_Boom"}) {
    player.Tap(button);
    WatchToEnd(player);
  }
  // The stock began at zero, so these are the rewards of one video each: two buckets, five
  // magnifiers and three bombs.
  EXPECT_EQ(Stock(player.State()), std::tuple(2, 5, 3));
  EXPECT_EQ(Stock(KillAndStart(player)), std::tuple(2, 5, 3));

  std::vector<std::string> shown;
  // One show for each video, in the order of the taps; a second report for the same video would
  // fail this too.
  for (const AnalyticsEvent& event : player.Events("krxt_ad_event")) {
    if (event.params["event_type"] == "show") shown.push_back(event.params["position"]);
  }
  EXPECT_THAT(shown, testing::ElementsAre("Item_PaintBucket_AD", "Item_hint_AD", "Item_bomb_AD"));
}

TEST(AdsPlayTest, FloatingOfferEarnsItsLargerAmount) {
  Player player({}, Regular());
  player.Open("strawberry");
  // One more than half, rounded down, is past the middle for even and odd totals alike: 51 cells
  // of 100 and 51 of 101.
  player.Paint(player.State().total / 2 + 1);
  player.Until("Panel_Game/animation/line");
  player.Wait(1.5);
  player.Tap("Panel_Game/animation/line");
  WatchToEnd(player);
  const std::tuple<int, int, int> earned = Stock(player.State());
  // Which prop is offered is left open, but it is twice what its button earns: 4 for 2, 10 for 5
  // or 6 for 3.
  EXPECT_THAT(earned, testing::AnyOf(std::tuple(4, 0, 0), std::tuple(0, 10, 0), std::tuple(0, 0, 6)));
  EXPECT_EQ(Stock(KillAndStart(player)), earned);
}

TEST(AdsPlayTest, VideoEarnsBrushSteps) {
  Player player({}, Regular(0));
  player.Open("strawberry");
  AskForStepVideo(player);
  WatchToEnd(player);
  player.Paint(5);
  // The video gives 2000 steps to a player who had none, and five cells use up five.
  EXPECT_EQ(player.State().steps, 1995);
}

TEST(AdsPlayTest, VideoRaisesTheLimit) {
  Player player({}, Regular());
  player.Finish("strawberry");
  const int limit = player.State().limit;
  player.Tap("get_ad");
  player.Until("reward_ad");
  player.Wait(0.5);
  // Read after the free raise of 10 and before the video, so that the video's own 100 and 500 are
  // measured apart from it.
  const GameState before = player.State();
  EXPECT_EQ(before.limit, limit + 10);
  player.Tap("reward_ad");
  WatchToEnd(player);
  EXPECT_EQ(player.State().limit, before.limit + 100);
  EXPECT_EQ(player.State().steps, before.steps + 500);
  EXPECT_TRUE(player.ShowsWindow("Panel_GameFinish"));
  // Both raises have to be in the store: 10 free and 100 from the video.
  EXPECT_EQ(KillAndStart(player).limit, limit + 110);
}

TEST(AdsPlayTest, FreeRaiseOfTheLimitOutlivesAKill) {
  Player player({}, Regular());
  player.Finish("strawberry");
  const int limit = player.State().limit;
  player.Tap("get_ad");
  EXPECT_EQ(KillAndStart(player).limit, limit + 10);
}

TEST(AdsPlayTest, ModelIsUnlockedOnlyByAWholeVideo) {
  // The first run's video fails, which must leave the model locked for the second run.
  Player player({"ads.fill=fail"}, Regular());
  player.Enter("Dream Island");
  player.Tap("lighthouse");
  player.Tap("Popup_unLock/watch");
  player.Wait(1);
  player.Tap("btn_backtoScenes");
  player.Until("Panel_Menu");

  // The store is kept while the setting changes, so this run starts with whatever the failed video
  // left behind.
  player.Restart({"ads.fill=on"});
  player.Enter("Dream Island");
  player.Tap("lighthouse");
  player.Tap("HousePlayer/close");
  player.Wait(1);
  player.Tap("lighthouse");
  // Waits for another video to appear, which also shows that closing the last one early did not
  // unlock the model.
  WatchToEnd(player);
  player.WaitForModel();
  EXPECT_EQ(player.State().model, "lighthouse");
  player.Kill();
  EXPECT_EQ(player.Record("currency")["Loadeds"]["lighthouse"], "Y");
}

TEST(AdsPlayTest, VideoTakesAllInputAndClosingItEarlyEarnsNothing) {
  Player player({}, Regular());
  player.Open("strawberry");
  player.Paint(1);
  const Cell before = player.Cells().front();
  AskForBucketVideo(player);

  // Drag, pinch and wheel would each move the model if they got past the video; the cell's centre
  // is compared below.
  player.Drag({200, 900}, {900, 1000});
  player.Pinch({540, 960}, 600, 200);
  player.Wheel(-3);
  player.Back();
  player.Wait(2);
  // Two of the five seconds have gone, so the input neither stopped the video nor closed it.
  EXPECT_EQ(player.TextOf("HousePlayer/seconds"), "3");
  player.Shot("video");
  player.Tap("HousePlayer/close");
  // Longer than a whole video, so that a reward still on its way would have arrived.
  player.Wait(6);

  EXPECT_EQ(player.Cells().front().Centre(), before.Centre());
  EXPECT_EQ(player.State().painted, 1);
  EXPECT_EQ(player.State().bucket, 0);
  player.Paint(5);
}

TEST(AdsPlayTest, FailedVideoEarnsNothingAndStepsStillComeBack) {
  Player player({"ads.fill=fail"}, Regular(0));
  player.Open("strawberry");
  AskForStepVideo(player);
  // WatchToEnd would wait for a video that does not come, so this only lets the same time go by.
  player.Wait(6);
  // A video that fails is passed over in silence, unlike ads that are off, which bring up
  // Popup_noad.
  EXPECT_FALSE(player.Sees(kVideo) || player.Sees("Popup_noad"));
  EXPECT_EQ(player.State().steps, 0);

  const std::string countdown = player.TextOf("StepTime/time");
  player.Wait(2);
  EXPECT_NE(player.TextOf("StepTime/time"), countdown);
}

TEST(AdsPlayTest, WithoutAdsThePlayerIsToldAndPaintsOn) {
  const AlteredResources missing, malformed;
  // No value takes the file away altogether; the other copy stays valid JSON but has a number
  // where the scenes belong.
  missing.Replace("Json/cfg/AdCfg.json", std::nullopt);
  malformed.Replace("Json/cfg/AdCfg.json", R"({"scenes": 7})");
  for (const std::string& cause :
       {std::string("ads.fill=off"), std::string("device=desktop"), missing.Argument(), malformed.Argument()}) {
    SCOPED_TRACE(cause);
    Player player({cause}, Regular());
    player.Open("strawberry");
    AskForBucketVideo(player);
    player.Tap("Popup_noad/noad_ok");
    player.Paint(5);
    EXPECT_EQ(player.State().bucket, 0);
  }
}

}  // namespace
