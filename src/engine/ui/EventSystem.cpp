/*
 * Enters each instance in a roster at construction and derives the frozen state from it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Roster.h"

namespace quillory {

bool EventSystem::IsFrozen() { return Roster<EventSystem>::AreAllOff(); }

EventSystem::EventSystem() { Roster<EventSystem>::Join(*this); }

}  // namespace quillory
