/*
 * Holds the catalogue of coins and finds, and the layers of earth that say which of them can turn
 * up at each depth. The layers are written with model functions, and `Stratum` has `LootIndex`
 * turn each into its place in the catalogue as the list is built. A model named in a layer must
 * therefore have an entry in the catalogue, or `LootLayers` throws.
 */
#include "scenes/gameplay/tables/LootTable.h"

#include <stdexcept>

#include "art/loot/Junk.h"
#include "art/loot/Keepsakes.h"
#include "art/loot/Money.h"
#include "art/loot/Relics.h"
#include "art/loot/Treasures.h"

namespace quillory {
namespace {

using namespace Finds;

// The model, not the name, is what a layer is matched by: "Treasure Map" is found through
// `Scroll`. Keep each model to one entry, since a search stops at the first match and a second
// entry could not be reached from a layer.
constexpr LootEntry kCatalogue[] = {
    {"Coin", true, 2, Coin},
    {"Coin Stack", true, 5, CoinStack},
    {"Roll of Notes", true, 10, Banknotes},
    {"Fat Purse", true, 20, Purse},
    {"Bottle Cap", false, 2, BottleCap},
    {"Bone", false, 2, Bone},
    {"Apple Core", false, 2, AppleCore},
    {"Odd Sock", false, 3, Sock},
    {"Fish Bones", false, 3, FishBones},
    {"Rusty Can", false, 3, RustyCan},
    {"Old Spoon", false, 4, OldSpoon},
    {"Old Boot", false, 4, Boot},
    {"Rubber Duck", false, 5, RubberDuck},
    {"Dentures", false, 5, Dentures},
    {"Lucky Die", false, 6, LuckyDie},
    {"Horseshoe", false, 6, Horseshoe},
    {"Old Key", false, 7, OldKey},
    {"Spectacles", false, 8, Spectacles},
    {"Harmonica", false, 9, Harmonica},
    {"Pipe", false, 9, BriarPipe},
    {"Handcuffs", false, 10, Handcuffs},
    {"Bottled Letter", false, 11, BottledLetter},
    {"Sheriff Badge", false, 12, SheriffBadge},
    {"Camera", false, 13, OldCamera},
    {"Medal", false, 14, Medal},
    {"Pocket Watch", false, 15, PocketWatch},
    {"Skull", false, 16, Skull},
    {"Treasure Map", false, 18, Scroll},
    {"Amphora", false, 19, Amphora},
    {"Dagger", false, 20, Dagger},
    {"Viking Helmet", false, 22, HornedHelmet},
    {"Stone Axe", false, 23, StoneAxe},
    {"Sabre Tooth", false, 25, SabreTooth},
    {"Ammonite", false, 26, Ammonite},
    {"Trilobite", false, 28, Trilobite},
    {"Dinosaur Egg", false, 30, DinosaurEgg},
    {"Amethyst", false, 32, Amethyst},
    {"Pearl", false, 35, Pearl},
    {"Emerald", false, 38, Emerald},
    {"Ruby Ring", false, 40, RubyRing},
    {"Magic Lamp", false, 44, MagicLamp},
    {"Goblet", false, 47, Goblet},
    {"Gold Bar", false, 50, GoldBar},
    {"Golden Mask", false, 54, GoldenMask},
    {"Diamond", false, 58, Diamond},
    {"Crown", false, 62, Crown},
};

// Repeats are kept, and they set the odds, as each index in `drops` is equally likely: a model
// listed twice among eight comes up on one drop in four.
LootLayer Stratum(float depth, std::initializer_list<Shape (*)()> models) {
  LootLayer layer{depth, {}};
  for (const auto model : models) layer.drops.push_back(LootIndex(model));
  return layer;
}

}  // namespace

std::span<const LootEntry> LootCatalogue() { return kCatalogue; }

// Below the top layer, each holds two money entries and six neighbouring finds of the catalogue,
// and the next layer moves that window on by two or three finds. Money is thus a quarter of the
// drops at these depths, and only its worth grows: two coins of 2 among eight average 0.5 cash a
// drop, two purses of 20 average 5. The list is built anew, with all its searches, at every call.
std::vector<LootLayer> LootLayers() {
  return {
      // Just under the floor lies junk alone, so that the first thing a new player digs up goes in his backpack
      // and onto his table, as the tutorial asks, and never into his cash.
      Stratum(0.2f, {BottleCap, Bone, AppleCore, Sock}),
      Stratum(0.5f, {Coin, Coin, BottleCap, Bone, AppleCore, Sock, FishBones, RustyCan}),
      Stratum(1.5f, {Coin, Coin, AppleCore, Sock, FishBones, RustyCan, OldSpoon, Boot}),
      Stratum(2.5f, {Coin, Coin, FishBones, RustyCan, OldSpoon, Boot, RubberDuck, Dentures}),
      Stratum(3.5f, {Coin, CoinStack, OldSpoon, Boot, RubberDuck, Dentures, LuckyDie, Horseshoe}),
      Stratum(4.5f, {Coin, CoinStack, RubberDuck, Dentures, LuckyDie, Horseshoe, OldKey, Spectacles}),
      Stratum(5.5f, {Coin, CoinStack, Horseshoe, OldKey, Spectacles, Harmonica, BriarPipe, Handcuffs}),
      Stratum(6.5f, {CoinStack, CoinStack, Spectacles, Harmonica, BriarPipe, Handcuffs, BottledLetter, SheriffBadge}),
      Stratum(7.5f, {CoinStack, CoinStack, BriarPipe, Handcuffs, BottledLetter, SheriffBadge, OldCamera, Medal}),
      Stratum(8.5f, {CoinStack, Banknotes, BottledLetter, SheriffBadge, OldCamera, Medal, PocketWatch, Skull}),
      Stratum(10, {CoinStack, Banknotes, OldCamera, Medal, PocketWatch, Skull, Scroll, Amphora}),
      Stratum(11.5f, {CoinStack, Banknotes, PocketWatch, Skull, Scroll, Amphora, Dagger, HornedHelmet}),
      Stratum(13, {Banknotes, Banknotes, Scroll, Amphora, Dagger, HornedHelmet, StoneAxe, SabreTooth}),
      Stratum(14.5f, {Banknotes, Banknotes, Dagger, HornedHelmet, StoneAxe, SabreTooth, Ammonite, Trilobite}),
      Stratum(16, {Banknotes, Purse, SabreTooth, Ammonite, Trilobite, DinosaurEgg, Amethyst, Pearl}),
      Stratum(17.5f, {Banknotes, Purse, Trilobite, DinosaurEgg, Amethyst, Pearl, Emerald, RubyRing}),
      Stratum(19, {Banknotes, Purse, Amethyst, Pearl, Emerald, RubyRing, MagicLamp, Goblet}),
      Stratum(20.5f, {Purse, Purse, Emerald, RubyRing, MagicLamp, Goblet, GoldBar, GoldenMask}),
      Stratum(22, {Purse, Purse, MagicLamp, Goblet, GoldBar, GoldenMask, Diamond, Crown}),
  };
}

// Compares function pointers from the front of the catalogue, so `Coin` gives 0 and `BottleCap` 4.
// Without the throw, an unknown model would give an index one past the last entry.
int LootIndex(Shape (*model)()) {
  const auto* entry = std::ranges::find(kCatalogue, model, &LootEntry::model);
  if (entry == std::end(kCatalogue)) throw std::invalid_argument("The model is not in the loot catalogue");
  return static_cast<int>(entry - kCatalogue);
}

}  // namespace quillory
