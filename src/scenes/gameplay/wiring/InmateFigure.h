#pragma once

#include "art/people/Look.h"
#include "art/people/Person.h"
#include "scenes/gameplay/rooms/InmateCell.h"

namespace quillory {

class PrisonerCellDoor;
class PrisonerController;

enum class Workout { PushUps, ShadowBoxing, DumbbellCurls, Squats, RunningOnTheSpot };

/// What makes one inmate himself: how he looks and how he trains in his cell.
struct InmatePlan {
  const char* name;
  Look look;
  Workout workout;
  uint64_t seed;  ///< Of his routine, which is his own.
};

struct InmateFigure {
  Ref<PrisonerController> controller;
  Person person;
};

/// An inmate at home in `cell`, with his places, his ways, his bubbles and a trade point that is switched off.
InmateFigure BuildInmateFigure(SceneObject& root, const InmatePlan& plan, const InmateCell& cell,
                               const Ref<PrisonerCellDoor>& door);

}  // namespace quillory
