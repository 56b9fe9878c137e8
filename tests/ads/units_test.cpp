/*
 * Holds the ad units of each network to one contract, without the mediation on top. The fixture
 * makes a single unit from the test's parameter, loads and shows it, and collects both the reports
 * and the answers given to the caller of the show. What differs between networks, such as error
 * texts, stands in the two tables, so the test bodies are shared. The last tests cover the
 * platform that makes the units and the receiver of text messages.
 */
#include "ads/ads_test.h"
#include "ads/networks/ad_platform_imp.h"
#include "ads/networks/applovin_callback.h"
#include "ads/networks/network_brokers.h"

namespace {

using namespace Ad;
using enum AD_CHANNEL;
using AD_TYPE::BANNER, AD_TYPE::INTERSTITIAL, AD_TYPE::VIDEO, AD_TYPE::NATIVE;
using testing::ElementsAre;
using testing::IsEmpty;
using Reports = std::vector<std::string>;

// The expected differences of one network and format: the error text of a load without an ad, the
// reports of a show whose playback fails, and the error text of a show after disposal. The banner
// rows leave failedShow empty because no banner test reads it.
struct Case {
  const char* name;
  AD_CHANNEL channel;
  AD_TYPE format;
  std::string noFill;
  Reports failedShow;
  std::string showAfterDisposal = "show failed";
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the bytes of the struct.
void PrintTo(const Case& unit, std::ostream* out) { *out << unit.name; }

const Case kFullScreenUnits[] = {
    {"GgoInterstitial", GOOGLE, INTERSTITIAL, "no fill", {"u ad_error playback failed"}},
    {"GgoVideo", GOOGLE, VIDEO, "no fill", {"u ad_error playback failed"}},
    {"FBInterstitial", FACEBOOK, INTERSTITIAL, "no fill", {"u ad_error playback failed"}},
    {"FBVideo", FACEBOOK, VIDEO, "no fill", {"u ad_error playback failed", "u ad_close"}},
    {"VendraInterstitial", VENDRAADS, INTERSTITIAL, "NoFill", {"u ad_impression", "u ad_close"}, "NotAvailable"},
    {"VendraVideo", VENDRAADS, VIDEO, "NoFill", {"u ad_impression", "u ad_close"}, "NotAvailable"},
    {"TTInterstitial", TTADS, INTERSTITIAL, "NoFill", {"u ad_error show video Error"}},
    {"TTVideo", TTADS, VIDEO, "20001:no fill", {"u ad_error show-VideoError"}},
};

const Case kBannerUnits[] = {{"Ggo", GOOGLE, BANNER, "no fill"}, {"FB", FACEBOOK, BANNER, "no fill"}};

// One unit, driven by hand.
class UnitTest : public AdsTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // The configuration is empty, so no scene asks for ads and every report comes from the one
    // unit made below. The network is started before its unit is generated.
    StartManager("{}");
    const AdUnitRawData info{
        .code = "u", .unit = "house-reward", .adChannel = GetParam().channel, .adType = GetParam().format};
    ADUtil::platform->Init({.vendraApp = "1", .ttadApp = "1", .units = {info}});
    ADUtil::platform->InitMobs(info.adChannel);
    unit = ADUtil::platform->GenUnit(info);
  }

  void Load() {
    unit->LoadAd();
    Settle();
    EXPECT_THAT(NewReports(), ElementsAre("u ad_loaded"));
    EXPECT_TRUE(unit->IsUnitAvaiable());
  }

  // Present must return before anything is reported; the reports come during Settle and are left
  // for the test to take.
  void Show() {
    unit->Present([this](bool isRewarded) { answers.push_back(isRewarded); });
    EXPECT_THAT(NewReports(), IsEmpty()) << "nothing is told from inside the call";
    Settle();
  }

  std::unique_ptr<ADUnitBase> unit;
  std::vector<bool> answers;
};

using FullScreenUnitTest = UnitTest;
using BannerUnitTest = UnitTest;
// The names become part of the test names, so they must be unique within a table and keep to
// letters and digits.
const auto kCaseName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(, FullScreenUnitTest, testing::ValuesIn(kFullScreenUnits), kCaseName);
INSTANTIATE_TEST_SUITE_P(, BannerUnitTest, testing::ValuesIn(kBannerUnits), kCaseName);

TEST_P(FullScreenUnitTest, OnlyAVideoWatchedToItsEndIsRewarded) {
  const bool isVideo = GetParam().format == VIDEO;
  Load();
  Show();
  EXPECT_TRUE(unit->showing());
  EXPECT_FALSE(unit->IsUnitAvaiable());
  WatchToEnd();
  EXPECT_EQ(NewReports(), (isVideo ? Reports{"u ad_impression", "u ad_reward", "u ad_close"}
                                   : Reports{"u ad_impression", "u ad_close"}));

  // The same unit has to be usable again after a finished show. Closing early gives no reward in
  // either format, so a video answers true and then false, an interstitial false twice.
  Load();
  Show();
  CloseEarly();
  EXPECT_THAT(NewReports(), ElementsAre("u ad_impression", "u ad_close"));
  EXPECT_THAT(answers, ElementsAre(isVideo, false));
}

TEST_P(FullScreenUnitTest, EveryFailureIsReportedAndEndsItsShowOnce) {
  // Fail still lets the load succeed and breaks only the playback, whereas Off below makes the
  // load itself fail. The failed load must not call the show's callback again, hence the single
  // false at the end.
  fill = AdFill::Fail;
  Load();
  Show();
  EXPECT_EQ(NewReports(), GetParam().failedShow);
  EXPECT_FALSE(unit->showing());

  fill = AdFill::Off;
  unit->LoadAd();
  Settle();
  EXPECT_THAT(NewReports(), ElementsAre("u ad_error " + GetParam().noFill));
  EXPECT_FALSE(unit->isLoading() || unit->IsUnitAvaiable());
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_P(FullScreenUnitTest, DisposedUnitShowsNothing) {
  Load();
  unit->Dispose();
  Show();
  EXPECT_FALSE(services::HousePlayer::IsUp());
  EXPECT_THAT(NewReports(), ElementsAre("u ad_error " + GetParam().showAfterDisposal));
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_P(FullScreenUnitTest, UnitThatIsGoneHearsNoMore) {
  unit->LoadAd();
  // The unit goes while its load is still open. Settle then delivers the network's answer, which
  // must neither reach the destroyed unit nor be reported.
  unit.reset();
  Settle();
  EXPECT_THAT(NewReports(), IsEmpty());
}

TEST_P(BannerUnitTest, AppearsOnceItIsFilledAndAgainAfterHiding) {
  fill = AdFill::Off;
  unit->ShowBanner();
  Settle();
  EXPECT_THAT(NewReports(), ElementsAre("u ad_error " + GetParam().noFill));
  EXPECT_FALSE(ShowsBanner());

  fill = AdFill::On;
  // ShowBanner loads by itself, so no Load comes first. The second round expects ad_loaded again,
  // which shows that hiding does not keep the old ad. Other reports may come along, so the check
  // is for a superset.
  for (int round = 0; round < 2; ++round) {
    unit->ShowBanner();
    Settle();
    ASSERT_TRUE(ShowsBanner());
    Tap("HouseBanner(Clone)", "card/picture");
    EXPECT_THAT(NewReports(), testing::IsSupersetOf({"u ad_loaded", "u ad_click"}));
    unit->HideBanner();
    Settle();
    EXPECT_FALSE(ShowsBanner() || unit->showing());
  }

  unit->DisposeRawUnit();
  Show();
  EXPECT_THAT(NewReports(), ElementsAre("u ad_error " + GetParam().showAfterDisposal));
}

using PlatformTest = AdsTest;

TEST_F(PlatformTest, KnowsOnlyItsOwnNetworksAndFormats) {
  ADPlatformImp platform;
  // Only the first element spells out the pair type, and the braced ones after it take it over.
  for (const auto& [channel, format] :
       {std::pair{VENDRAADS, BANNER}, {TTADS, BANNER}, {GOOGLE, NATIVE}, {MOPUB, VIDEO}}) {
    EXPECT_FALSE(platform.GenUnit({.adChannel = channel, .adType = format}));
  }

  for (const AD_CHANNEL channel : {APPLOVIN, PROMO, FACEBOOK}) platform.InitMobs(channel);
  EXPECT_TRUE(platform.HasInited(APPLOVIN));
  EXPECT_FALSE(platform.HasInited(PROMO) || platform.HasInited(GOOGLE));
  EXPECT_EQ(FBAdBroker::autoRefreshBannerItv, 40);
}

TEST_F(PlatformTest, TextMessageRaisesTheEventOfItsFirstKeyOnly) {
  auto& receiver = engine::SceneObject::Create("receiver").Add<ApplovinCallback>();
  std::string heard;
  receiver.OnRewardClose.Add([&] { heard += "close "; });
  receiver.OnRewardSkip.Add([&] { heard += "skip "; });
  // The order of the receiver's keys decides, not the order in the message: the first text begins
  // with USERCLOSEDEARLY, yet HIDDENREWARDED wins and gives close. The third shows that a key is
  // also found between other characters.
  for (const char* message : {"USERCLOSEDEARLY HIDDENREWARDED", "nothing", "(USERCLOSEDEARLY)"}) {
    receiver.onAppLovinEventReceived(message);
  }
  EXPECT_EQ(heard, "close skip ");
}

}  // namespace
