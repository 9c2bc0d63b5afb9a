#pragma once

#include <array>

namespace quillory {

// What the inmates ask in tissues, by the player's level of each upgrade: the entry at level n buys level n + 1.
// A guard pays some 10 to 25 tissues for a backpack of shallow finds, two or three times a day, so the first
// upgrades come after a day or two of selling and the last ones take many days.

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
    {"Faster than a cup. Barely.", 30},
    {"A longer reach for the dirt.", 60},
    {"Scoops up twice the dirt.", 100},
    {"A real digging tool at last.", 160},
    {"Wide, strong and easy to hide.", 240},
    {"Moves earth like a pro.", 350},
    {"Breaks up the hard rock.", 500},
    {"Shiny, and digs like a dream.", 700},
    {"Bores through anything.", 950},
    {"The fastest way out. Loud!", 1300},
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
    {"Whey Scoop", "Max energy up to", 40},
    {"Protein Tub", "Max energy up to", 80},
    {"Mass Gainer", "Max energy up to", 140},
    {"Muscle Mix", "Max energy up to", 220},
    {"Power Blend", "Max energy up to", 320},
    {"Titan Formula", "Max energy up to", 450},
    {"Beast Mode", "Max energy up to", 600},
}};

/// The info is followed by how many finds it holds.
inline constexpr std::array<UpgradeOffer, 5> kBackpackOffers{{
    {"School Bag", "Carries", 35},
    {"Day Pack", "Carries", 75},
    {"Hiking Pack", "Carries", 130},
    {"Army Rucksack", "Carries", 210},
    {"Expedition Pack", "Carries", 320},
}};

/// Shoes and ropes by turns.
inline constexpr std::array<UpgradeOffer, 6> kAgilityOffers{{
    {"Running Shoes", "Quicker on your feet.", 25},
    {"Climbing Rope", "Climb out of the tunnel faster.", 55},
    {"Spiked Trainers", "Quicker still on your feet.", 95},
    {"Knotted Rope", "Climbs like a ladder.", 150},
    {"Racing Flats", "Run like the wind.", 225},
    {"Pro Climbing Rope", "Up the rope in a flash.", 320},
}};

}  // namespace quillory
