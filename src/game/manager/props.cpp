// What the three props share: their stock, their buttons and the videos that refill them.

#include "ads/ad_mgr.h"
#include "analytics/events/kelo_event.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

// A video that gives more of a prop.
struct Refill {
  const char* placement;
  int table::gamePropsDefine::* amount;
  const char* obtainType;
};

struct PropRules {
  int Currency::* stock;
  // Its spending is kept with the cells that it paints, not at once.
  bool paints;
  const char* consumeType;
  Event<void()>* gained;
  Refill fromButton;
  Refill fromOffer;
};

using Row = table::gamePropsDefine;

// In the order of the props' numbers.
constexpr PropRules kProps[] = {
    {&Currency::PaintbucketCount,
     true,
     "b",
     &GameRespons::ShowPro_ani_bucket,
     {"Item_PaintBucket_AD", &Row::ad_fixed_bucket, "fix_porp1"},
     {"Item_PaintBucket_4_AD", &Row::ad_probability_bucket, "moving_porp1"}},
    {&Currency::MagnifierCount,
     false,
     "m",
     &GameRespons::ShowPro_ani_magnifier,
     {"Item_hint_AD", &Row::ad_fixed_magnifier, "fix_porp2"},
     {"Item_hint_10_AD", &Row::ad_probability_magnifier, "moving_porp2"}},
    {&Currency::BoomCount,
     true,
     "g",
     &GameRespons::ShowPro_ani_boom,
     {"Item_bomb_AD", &Row::ad_fixed_boom, "fix_porp3"},
     {"Item_bomb_6_AD", &Row::ad_probability_boom, "moving_porp3"}},
};

constexpr char kOrigin[] = "game";

const PropRules& RulesOf(Prop prop) { return kProps[static_cast<int>(prop)]; }

}  // namespace

bool GameManager::UsePaintbucket() {
  if (TakeUpProp(Prop::Bucket)) IsUsePainBucket = true;
  return GetProp();
}

void GameManager::GetAllNumber_Magnifier() {
  if (TakeUpProp(Prop::Magnifier)) FindWithMagnifier();
}

void GameManager::UseBoom() {
  // A bomb at work has not been paid for yet: arming another now could spend one that the player does not have.
  if (!boom_effect && TakeUpProp(Prop::Bomb)) IsUseBoom = UseBooming = true;
}

void GameManager::DynamicProp(int status) { OfferPropVideo(PropNumbered(status), true); }

void GameManager::InitPro() {
  UsePaintbucketing = true;
  CancelBucket();
  CancelBoom();
}

void GameManager::ReFlash(int status) const {
  GameRespons::UsePaintbucket(status, std::to_string(Stock(PropNumbered(status))));
}

int& GameManager::Stock(Prop prop) const { return GetUserDate().*RulesOf(prop).stock; }

// Gives whether there is one to use. With none, the video starts, but only once the player has been asked about it.
bool GameManager::TakeUpProp(Prop prop) {
  if (Stock(prop) > 0) {
    KeloEvent::Prop_Consume(1, RulesOf(prop).consumeType, kOrigin);
    return true;
  }
  if (!GetUserDate().first_Watch_Popup) OfferPropVideo(prop, false);
  return false;
}

// A prop that paints is kept by KeepPaintedWithProps, once its cells count as painted: kept alone, a kill would give
// back the cells and keep the prop spent.
void GameManager::SpendProp(Prop prop) {
  --Stock(prop);
  ReFlash(static_cast<int>(prop));
  if (!RulesOf(prop).paints) SaveCurrency();
}

// Kept at once, so that a kill loses no reward.
void GameManager::GainProp(Prop prop, int amount) {
  Stock(prop) += amount;
  ReFlash(static_cast<int>(prop));
  SaveCurrency();
}

void GameManager::OfferPropVideo(Prop prop, bool isFloatingOffer) {
  if (!AdMgr::IsCanPlayVideo()) return GameRespons::PopNoad_gamePanel();

  const Refill& refill = isFloatingOffer ? RulesOf(prop).fromOffer : RulesOf(prop).fromButton;
  AdMgr::ShowRewardVideo(refill.placement, [self = Ref(this), prop, refill](bool result) {
    if (!result || !self) return;
    const int amount = Tuning().*refill.amount;
    self->GainProp(prop, amount);
    (*RulesOf(prop).gained)();
    self->RestartVideoCoolDown();
    KeloEvent::Prop_Obtain(amount, refill.obtainType, kOrigin);
  });
}

std::vector<SceneBox*> GameManager::UnpaintedCells(const std::string& number) const {
  std::vector<SceneBox*> cells;
  for (SceneBox* cell : SceneBoxs) {
    if (!cell->IsColouring && cell->number == number) cells.push_back(cell);
  }
  return cells;
}
