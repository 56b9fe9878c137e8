#include "windows/widgets/toogle_com.h"

#include "engine/animation/tween.h"

using namespace engine;

void Toogle_com::ChangeChoice(bool bl, float time) {
  choice->SetActive(bl);
  // An older, slower slide would outlast this one and leave the handle on the wrong side.
  Tween::KillAll(hand->Object());
  Tween::LocalX(hand->Object(), bl ? kHandleTravel : -kHandleTravel, time);
}
