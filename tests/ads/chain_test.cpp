// From the game's facade down to the house player, and back.

#include "ads/ad_mgr.h"
#include "ads/ads_test.h"
#include "ads/debug/ad_sample.h"
#include "ads/sdk_manager.h"
#include "engine/input/input.h"

namespace {

using namespace engine;
using services::HousePlayer;
using testing::ElementsAre;
using testing::IsEmpty;

// Two separate chains, so a test can tell them apart: main_reward leads through group v to
// house-v, and main_inter through group i to house-i.
constexpr char kConfig[] = R"({
  "scenes": [{"name": "main_reward", "groups": [{"group": "v"}]}, {"name": "main_inter", "groups": [{"group": "i"}]}],
  "groups": [{"code": "v", "units": [{"unit": "v"}]}, {"code": "i", "units": [{"unit": "i"}]}],
  "units": [{"code": "v", "unit": "house-v", "platform": "google", "format": "video"},
            {"code": "i", "unit": "house-i", "platform": "facebook", "format": "interstitial"}]})";

class ChainTest : public AdsTest {
 protected:
  // Sets up the adapter before the manager, then gives the networks time to answer, so that tests
  // begin with ads loaded.
  void Start() {
    SDKManager::Instance()->InitSDKManager(AdMgr::Init);
    StartManager(kConfig);
    Settle();
  }

  std::function<void(bool)> Answer(std::string name) {
    // The name is copied into the callback, which runs long after this function has returned.
    return [this, name](bool isRewarded) { answers.push_back(name + (isRewarded ? " earned" : " not earned")); };
  }

  void RequestVideo(std::string name) {
    AdMgr::ShowRewardVideo("test", Answer(name));
    Settle();
  }

  std::vector<std::string> answers;
};

TEST_F(ChainTest, EachVideoIsAnsweredOnceAndTheNextIsLoaded) {
  Start();
  RequestVideo("watched");
  // The first video is still up, and while it is, neither kind of ad may be offered.
  EXPECT_FALSE(AdMgr::IsCanPlayVideo() || AdMgr::IsCanShowInterstitialAD());
  WatchToEnd();
  RequestVideo("closed");
  CloseEarly();
  // With fill at Fail, the request named "failed" is still answered, as not earned, while the one
  // after it gets no answer at all. Two seconds with fill back at On are enough for the last
  // request to play.
  fill = AdFill::Fail;
  RequestVideo("failed");
  RequestVideo("never shown");
  fill = AdFill::On;
  RunSeconds(2);
  RequestVideo("after all that");
  WatchToEnd();
  EXPECT_THAT(answers,
              ElementsAre("watched earned", "closed not earned", "failed not earned", "after all that earned"));
}

TEST_F(ChainTest, RequestFromInsideACallbackKeepsItsOwn) {
  Start();
  // The inner request is made while the first video's close is still being handled. Its callback
  // has to outlast that close and wait for a later video.
  AdMgr::ShowRewardVideo("test", [&](bool) { AdMgr::ShowRewardVideo("test", Answer("inner")); });
  WatchToEnd();
  EXPECT_THAT(answers, IsEmpty()) << "the first video's close is not the second's";

  // This call passes no callback, so the one answer that follows must be the one the inner request
  // left waiting.
  SDKManager::Instance()->ShowRewardVideo("test");
  WatchToEnd();
  EXPECT_THAT(answers, ElementsAre("inner earned"));
}

// Goes through the stages in order: no adapter, an adapter without a manager, a manager that has
// had no frame, and at last an adapter destroyed in the middle of a video. The empty list at the
// end shows that none of the requests was answered.
TEST_F(ChainTest, AnswersFalseBeforeTheBrokerAndAfterTheAdapter) {
  EXPECT_FALSE(AdMgr::IsCanPlayVideo());
  SDKManager::Instance()->InitSDKManager({});
  EXPECT_FALSE(AdMgr::IsCanPlayVideo());
  SceneObject& early = SceneObject::Create("manager");
  early.Add<KRXTADManager>();
  EXPECT_FALSE(AdMgr::IsCanPlayVideo() || AdMgr::IsCanShowInterstitialAD());
  AdMgr::ShowRewardVideo("test", Answer("early"));
  early.DestroyNow();

  StartManager(kConfig);
  Settle();
  RequestVideo("orphaned");
  ASSERT_TRUE(HousePlayer::IsUp());
  // The adapter goes while the video is still up, so the end of "orphaned" no longer reaches its
  // callback.
  SDKManager::Instance()->Object().DestroyNow();
  WatchToEnd();
  EXPECT_FALSE(AdMgr::IsCanPlayVideo());
  RequestVideo("late");
  EXPECT_FALSE(HousePlayer::IsUp());
  EXPECT_THAT(answers, IsEmpty());
}

// An interstitial callback is not used up as a reward callback is. The second ad is shown through
// the sample, with no new callback from the test, yet its close raises the count to 2.
TEST_F(ChainTest, InterstitialCallbackStaysForEveryClose) {
  Start();
  int closes = 0;
  AdMgr::ShowInterstitialAD("test", [&] { ++closes; });
  WatchToEnd();
  auto& sample = SceneObject::Create("sample").Add<AdSample>();
  sample.ShowInter();
  Settle();
  CloseEarly();
  EXPECT_EQ(closes, 2);
  EXPECT_TRUE(WasLogged("AdSample-HandleAdInterClose"));
}

// Bypasses AdMgr and calls the manager directly. Had the first callback stayed in place, the
// second video would add another "closed" entry.
TEST_F(ChainTest, ManagersOwnCallbackIsAnsweredOnce) {
  Start();
  KRXTADManager::Instance->ShowReward("test", Answer("closed"), "default");
  Settle();
  CloseEarly();
  KRXTADManager::Instance->ShowReward("test", Answer("watched"), "default");
  WatchToEnd();
  EXPECT_THAT(answers, ElementsAre("closed not earned", "watched earned"));
}

TEST_F(ChainTest, TimeInTheBackgroundIsNotWatched) {
  Start();
  RequestVideo("video");
  runner->SetPaused(true);
  RunSeconds(10);
  runner->SetPaused(false);
  runner->RunFrame(600);
  // Settle has already used half a second, so about 4.5 seconds are watched here and 5.5 after the
  // next run. The player must be up at the first point and done at the second, which fails if the
  // paused time or the frame given 600 counts.
  RunSeconds(4);
  EXPECT_TRUE(HousePlayer::IsUp());
  RunSeconds(1);
  EXPECT_THAT(answers, ElementsAre("video earned"));
}

TEST_F(ChainTest, GameSeesNoInputThatBeganOnThePlayer) {
  Start();
  RequestVideo("video");
  // Touch, wheel and key are all fed while the player is up, and the game must see none of them.
  Input::FeedTouch(0, TouchPhase::Began, {20, 20});
  Input::FeedWheel(1);
  Input::FeedKey(Key::Back, true);
  RunFrames();
  EXPECT_FALSE(Input::TouchCount() > 0 || Input::Wheel() != 0 || Input::KeyPressed(Key::Back));

  WatchToEnd();
  // A touch that began on the player stays hidden after it closes. Only lifting the finger and
  // touching again gives the game a press.
  EXPECT_FALSE(Input::PointerHeld()) << "the finger is still down";
  Input::FeedTouch(0, TouchPhase::Ended, {20, 20});
  RunFrames();
  Input::FeedTouch(0, TouchPhase::Began, {20, 20});
  RunFrames();
  EXPECT_TRUE(Input::PointerPressed());
}

}  // namespace
