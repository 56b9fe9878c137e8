/*
 * Keeps the disable handlers behind one mutex that stays held while they run, so a removal from
 * another thread waits until the round is over.
 */
#include "game/scripts/behavior_helper.h"

#include <utility>

using namespace engine;

HandlerId BehaviorHelper::AddOnDisableHandler(Handler handler) {
  const std::scoped_lock lock(mutex_);
  return OnDisableHandler.Add(std::move(handler));
}

void BehaviorHelper::RemoveOnDisableHandler(HandlerId id) {
  const std::scoped_lock lock(mutex_);
  OnDisableHandler.Remove(id);
}

void BehaviorHelper::OnDisable() {
  const std::scoped_lock lock(mutex_);
  OnDisableHandler(Object());
}
