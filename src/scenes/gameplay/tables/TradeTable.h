#pragma once

#include <array>

namespace quillory {

// What the inmates ask in tissues, by the player's level of each upgrade: the entry at level n buys level n + 1.
// A bar of energy dug near the top sells for some 40 tissues, and finds are worth ten times as much by the drain, so
// each price here is a few minutes of digging at the depth where the chain asks for it: docs/game/tuning.md.

struct UpgradeOffer {
  const char* name;
  const char* info;
  int price;
};

/// Each is named after the tool table's next tier, which it buys.
struct ToolOffer {
  const char* info;
  int price;
};
inline constexpr std::array<ToolOffer, 10> kToolOffers{{
    {"Faster than a cup. Barely.", 35},
    {"A longer reach for the dirt.", 120},
    {"Scoops up twice the dirt.", 210},
    {"A real digging tool at last.", 320},
    {"Wide, strong and easy to hide.", 460},
    {"Moves earth like a pro.", 620},
    {"Breaks up the hard rock.", 800},
    {"Shiny, and digs like a dream.", 1000},
    {"Bores through anything.", 1300},
    {"The fastest way out. Loud!", 1650},
}};

/// A full bar never runs out. Five tiers that go up with every refill bought, and then start again.
struct RefillTier {
  const char* name;
  int belowHalfPrice;  ///< For a player who has spent more than half his energy.
  int aboveHalfPrice;
};
inline constexpr std::array<RefillTier, 5> kRefillTiers{{
    {"Energy Drink", 12, 6},
    {"Double Shot", 16, 8},
    {"Hot Meal", 20, 10},
    {"Big Breakfast", 26, 13},
    {"Chef's Feast", 32, 16},
}};
inline constexpr const char* kRefillBelowHalfInfo = "Worn out? This fills you up.";
inline constexpr const char* kRefillAboveHalfInfo = "Tops your energy up.";

/// The info is followed by the new maximum.
inline constexpr std::array<UpgradeOffer, 7> kMaxEnergyOffers{{
    {"Whey Scoop", "Max energy up to", 50},
    {"Protein Tub", "Max energy up to", 100},
    {"Mass Gainer", "Max energy up to", 170},
    {"Muscle Mix", "Max energy up to", 260},
    {"Power Blend", "Max energy up to", 370},
    {"Titan Formula", "Max energy up to", 500},
    {"Beast Mode", "Max energy up to", 650},
}};

/// The info is followed by how many finds it holds.
inline constexpr std::array<UpgradeOffer, 5> kBackpackOffers{{
    {"School Bag", "Carries", 45},
    {"Day Pack", "Carries", 95},
    {"Hiking Pack", "Carries", 160},
    {"Army Rucksack", "Carries", 250},
    {"Expedition Pack", "Carries", 360},
}};

/// Shoes and ropes by turns.
inline constexpr std::array<UpgradeOffer, 6> kAgilityOffers{{
    {"Running Shoes", "Quicker on your feet.", 35},
    {"Climbing Rope", "Climb out of the tunnel faster.", 70},
    {"Spiked Trainers", "Quicker still on your feet.", 120},
    {"Knotted Rope", "Climbs like a ladder.", 180},
    {"Racing Flats", "Run like the wind.", 260},
    {"Pro Climbing Rope", "Up the rope in a flash.", 350},
}};

}  // namespace quillory
