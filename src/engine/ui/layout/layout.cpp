/*
 * Keeps each enabled layout in the roster that the interface arranges every frame.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/roster.h"

namespace engine {

void Layout::OnEnable() { Roster<Layout>::Join(*this); }

void Layout::OnDisable() { Roster<Layout>::Leave(*this); }

}  // namespace engine
