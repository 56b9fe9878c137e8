/*
 * Pops an object up by activating it at scale zero and tweening it to full size.
 */
#include "windows/widgets/easer_showbox.h"

#include "engine/animation/tween.h"

using namespace engine;

void Easer_Showbox::ShowBox(SceneObject& transform, float time) {
  transform.SetActive(true);
  transform.SetLocalScale(Vec3(0));
  Tween::Scale(transform, Vec3(1), time).WithEase(Ease::OutBack);
}
