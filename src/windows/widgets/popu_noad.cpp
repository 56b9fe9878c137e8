/*
 * Hooks both buttons of a popup to one handler that deactivates it.
 */
#include "windows/widgets/popu_noad.h"

void Popu_Noad::Close() { Object().SetActive(false); }

void Popu_Noad::OnFirstFrame() {
  close->onClickLasting.Add(this, &Popu_Noad::Close);
  ok->onClickLasting.Add(this, &Popu_Noad::Close);
}
