#pragma once

// Steps that the several ways of starting the analytics services share.

#include <functional>

#include "engine/core/event.h"

// Starts the app-events service and marks the visit; `onStarted` follows if that succeeds, else a line in the log.
// The game's time stops while the service covers the game.
void StartAppEvents(engine::Action onStarted);

// Tells whether the analytics service is available, and logs why if it is not.
void CheckAnalytics(std::function<void(bool isAvailable)> onAnswer);
