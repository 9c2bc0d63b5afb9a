#pragma once

#include "art/people/Look.h"
#include "art/people/Person.h"
#include "core/state/PrisonerUpgradeType.h"

namespace quillory {

class PrisonerController;

/// An offer for every level of the inmate's upgrade, from the trade table, each with the thing that he holds up.
void AddOffers(PrisonerController& inmate, const Person& person, const Physique& physique, PrisonerUpgradeType upgrade);

}  // namespace quillory
