// The brush steps: painting by hand spends them, and time and videos bring them back.

#include <algorithm>
#include <cstdint>

#include "ads/ad_mgr.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"
#include "game/manager/step_time.h"

using namespace engine;

namespace {

constexpr std::int64_t kMostSteps = 99999;

std::chrono::local_seconds Now() { return std::chrono::floor<std::chrono::seconds>(Clock::LocalWall()); }

// At least 1, since InitTime divides by it.
int SecondsPerRegeneration() { return std::max(Tuning().AddPower_CD, 1); }

}  // namespace

void GameManager::InitStep() {
  GameRespons::StepAD.Add(this, &GameManager::WatchStepAD);
  InitTime();
}

// Credits the time since the last save. With 10 steps and 20 seconds stored, a save 100 seconds
// old, a limit of 30 and one step per 60 seconds, elapsed is 120, which gives 12 steps and leaves
// sec at 0.
void GameManager::InitTime() {
  if (!dateManager) return;
  const TimeforGame& stored = GetimeforGame();
  const std::optional<std::chrono::local_seconds> storedAt = ReadStepTime(stored.StepTime.value_or(""));
  // Without a readable time the record is stamped now, and only the stored seconds count as
  // elapsed.
  if (!storedAt) GetStepTime();

  // A clock that was set back earns nothing.
  const std::int64_t elapsed = std::max<std::int64_t>((Now() - storedAt.value_or(Now())).count() + stored.time, 0);
  // The cap keeps the product on the next line within 64 bits after a very long absence.
  const std::int64_t regenerations = std::min<std::int64_t>(elapsed / SecondsPerRegeneration(), INT32_MAX);
  const std::int64_t earned = stored.stepnumber + regenerations * Tuning().PowerNumber_perAdd;
  const int limit = Tuning().Power_topLimit;

  // Regeneration stops at the limit but never cuts a stock that is already above it. With a limit
  // of 30, a stored 29 that earns its way to 31 becomes 30, while a stored 35 stays 35.
  const bool isFull = stored.stepnumber >= limit || earned > limit;
  stepnum = isFull ? std::max(stored.stepnumber, limit) : static_cast<int>(earned);
  sec = isFull ? 0 : static_cast<int>(elapsed % SecondsPerRegeneration());

  UpdateToUI(sec);
  GameRespons::UpdatenumberUI(stepnum);
  StartToStepTime();
}

void GameManager::InitTimeUI() const {
  if (!dateManager) return;
  UpdateToUI(sec);
  GameRespons::UpdatenumberUI(stepnum);
  GameRespons::UpdateLimt(Tuning().Power_topLimit);
}

// The running ticker is stopped first, so that two of them cannot count the same seconds.
void GameManager::StartToStepTime() {
  StopTask("TimetoStep");
  StartTask("TimetoStep", TimetoStep());
}

Task GameManager::TimetoStep() {
  for (;;) {
    const int limit = Tuning().Power_topLimit;
    // At the limit the seconds stand still, so a full stock saves up no time towards the next
    // step.
    if (stepnum < limit) UpdateToUI(++sec);
    if (sec >= SecondsPerRegeneration()) {
      sec = 0;
      GetStepTime();
      // The sum is taken in 64 bits and cut to the limit before it goes back into an int.
      if (stepnum < limit) stepnum = std::min<std::int64_t>(std::int64_t{stepnum} + Tuning().PowerNumber_perAdd, limit);
      GameRespons::UpdatenumberUI(stepnum);
      UpdateToUI(sec);
    }
    co_await Seconds(1);
  }
}

// Regeneration pauses while the video plays. Every outcome restarts it, also a video that was not
// watched to its reward, unless the manager is gone by then, which the Ref check catches.
void GameManager::WatchStepAD(Action complet) {
  StopTask("TimetoStep");
  if (!AdMgr::IsCanPlayVideo()) {
    StartToStepTime();
    return GameRespons::ShowNoStepAD();
  }
  AdMgr::ShowRewardVideo(stepnum == 0 ? "Item_Brush0_AD" : "Item_Brush_AD", [self = Ref(this), complet](bool result) {
    if (!self) return;
    self->StartToStepTime();
    if (!result) return;
    self->ShowADforStep(Tuning().PowerNumber_perAD);
    self->RestartVideoCoolDown();
    if (complet) complet();
  });
}

// Unlike regeneration, a reward may pass the limit, up to kMostSteps: 25 steps and a reward of 20
// give 45 under a limit of 30. Below the limit sec is kept, so the wait already served still
// counts.
void GameManager::ShowADforStep(int count) {
  std::int64_t steps = std::int64_t{stepnum} + count;
  if (steps >= Tuning().Power_topLimit) {
    sec = 0;
    steps = std::min(steps, kMostSteps);
  }
  stepnum = static_cast<int>(steps);
  GameRespons::UpdatenumberUI(stepnum);
  UpdateToUI(sec);
  SaveSteps();
}

// The record keeps the sum of all raises, which every start adds to the table's limit again.
void GameManager::RaiseStepLimit(int steps) {
  GetimeforGame().LimtStep += steps;
  Tuning().Power_topLimit += steps;
  GameRespons::UpdateLimt(Tuning().Power_topLimit);
  SaveSteps();
}

void GameManager::GetStepTime() {
  if (dateManager) GetimeforGame().StepTime = WriteStepTime(Now());
}

void GameManager::GetStepNumber() {
  if (!dateManager) return;
  GetimeforGame().stepnumber = stepnum;
  GetimeforGame().time = sec;
}

// The time, the steps and the seconds are written together because InitTime adds the stored
// seconds to the time passed since StepTime. Saving one without the others would credit a wait
// twice or lose it.
void GameManager::SaveSteps() {
  GetStepTime();
  GetStepNumber();
  dateManager->SetTimeforGame();
}
