#pragma once

#include <array>

#include "core/state/Objectives.h"

namespace quillory {

/// One entry of the objective chain, as the objective panel shows it.
struct ObjectiveRow {
  const char* text;
  Objectives kind;
  float target = 0;  ///< A count, a level or metres; the kinds that finish at once ignore it.
};

/// The guided tutorial: one step for each of the chain's first entries, and in this order. It ends in the cell with
/// the tool hidden, so that the guard's first round after it finds nothing.
inline constexpr int kTutorialSteps = 13;

/// The chain: first the tutorial, then upgrades and depths that lead to the chest, the warehouse and the drain.
inline constexpr std::array<ObjectiveRow, 25> kObjectiveChain{{
    {"Grab the cup beside your plate", Objectives::Dish},
    {"Lift the carpet", Objectives::Carpet},
    {"Hold the button to dig", Objectives::Dig},
    {"Pick up what you dug up", Objectives::Items, 1},
    {"Pick up the dirt", Objectives::Dirt},
    {"Flush the dirt down the toilet", Objectives::Toilet},
    {"Cover the hole with the carpet", Objectives::Carpet},
    {"Hide the cup under your bed", Objectives::Bed},
    {"Buy an energy refill from the cook next door", Objectives::Energy},
    {"Back in your cell, put your find on the table", Objectives::Table, 1},
    {"Knock on the door to call the guard", Objectives::Gate},
    {"Sell your find to the guard", Objectives::Guard},
    {"Take your tissues from the guard", Objectives::Guard},
    // On his own from here.
    {"Dig up finds", Objectives::Items, 3},
    {"Buy the spoon from the tool maker", Objectives::Tool, 1},
    {"Dig down", Objectives::Height, 3},
    {"Get a bigger backpack from the tailor", Objectives::Backpack, 1},
    {"Sell finds to the guard", Objectives::Table, 8},
    {"Dig down to the chest", Objectives::Height, 7},
    {"Dig out the buried chest and open it", Objectives::TreasureBox},
    {"Raise your max energy at the body builder", Objectives::MaxEnergy, 1},
    {"Buy running shoes from the runner", Objectives::Agility, 1},
    {"Get the folding spade from the tool maker", Objectives::Tool, 5},
    {"Dig down", Objectives::Height, 14},
    {"Dig down to the old drain and escape", Objectives::Height, 23},
}};

/// The chest waits in the earth until the chain comes to it.
inline constexpr int kTreasureBoxObjective = 19;

}  // namespace quillory
