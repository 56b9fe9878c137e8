/*
 * Flips a tick by button and stores its opposite on request: a visible tick writes false, a hidden
 * one true. Until Init runs, the choice lives only in whether the tick's object is active, and
 * OnEnable resets that.
 */
#include "windows/widgets/triggerfor_popu.h"

#include "data/saves/records.h"
#include "game/game_manager.h"

void TriggerforPopu::Clicktotrigger() { gou->Object().SetActive(!GetTriggerState()); }

bool TriggerforPopu::GetTriggerState() const { return gou->Object().IsActive(); }

void TriggerforPopu::Init() {
  auto& currency = GameManager::Instance().GetUserDate();
  // A reference, so that the assignment below reaches the record itself.
  bool& asksAgain = ima == kModelUnlockPopup ? currency.unlock_Model_Panle : currency.Popup_Panle;
  asksAgain = !GetTriggerState();
}

void TriggerforPopu::OnEnable() { gou->Object().SetActive(true); }

void TriggerforPopu::OnFirstFrame() { btn_trigger->onClickLasting.Add(this, &TriggerforPopu::Clicktotrigger); }
