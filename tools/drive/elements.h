#pragma once

// Finding and tapping the interface's elements.
//
// A path is object names joined by "/". It matches an element of the last name whose ancestors carry the others, in
// that order; levels may be skipped, and a "(Clone)" ending is ignored.

#include <string>
#include <string_view>

#include "drive/driver.h"
#include "engine/scene/scene_object.h"

namespace drive {

// The path that names every level.
std::string PathOf(const engine::SceneObject& element);

bool Matches(const engine::SceneObject& element, std::string_view path);

bool IsVisible(std::string_view path);

// Whether a touch at the element's centre would reach it, with no scrolling.
bool CanBeTapped(engine::SceneObject* element);

// Scrolls the element into view if need be, touches its centre, lifts and lets the game answer.
// Throws when there is no such element, or something else would take the touch.
void Tap(Driver& driver, std::string_view path);
void Tap(Driver& driver, engine::SceneObject& element);

}  // namespace drive
