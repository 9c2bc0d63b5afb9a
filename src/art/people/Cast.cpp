/*
 * Describes each person as a Look, built afresh on every call, so a caller may change its copy
 * freely. Only what differs from the defaults in Look.h is written down; whatever is left out
 * stays short walnut hair, orange clothes and the like. Designated initialisers have to follow the
 * order in which the fields are declared. The build also sets the tempo of a person's rest, since
 * Gait::Graph divides by girth and scale.
 */
#include "art/people/Cast.h"

namespace quillory::Cast {
namespace {

using namespace Palette;

constexpr Color kFairSkin = Color::Hex(0xf3bb98);
constexpr Color kRuddySkin = Color::Hex(0xe9a580);
constexpr Color kTanSkin = Color::Hex(0xd99a6c);
constexpr Color kBrownSkin = Color::Hex(0xb4774e);
constexpr Color kDarkSkin = Color::Hex(0x8f5a3c);
constexpr Color kBlackHair = Color::Hex(0x322a30);
constexpr Color kGreyHair = Color::Hex(0xb9bec9);
constexpr Color kGingerHair = Color::Hex(0xb9501f);

// Keeps the guards in the same colours, so that only the sleeves vary between them.
Clothes GuardUniform(Sleeves sleeves) {
  return {
      .outfit = Outfit::Uniform, .sleeves = sleeves, .top = Lerp(kSky, kBlue, 0.45f), .trousers = kNavy, .shoes = kInk};
}

}  // namespace

// His girth of 1.15 and scale of 1.86 / 1.8 slow his idling to about 0.84 of the normal rate. The
// cap's colour is left at the default navy, which matches the trousers of the uniform.
Look BlockGuard() {
  return {.physique = {.height = 1.86f, .girth = 1.15f, .muscle = 0.4f, .belly = 0.55f, .shoulders = 1.15f},
          .skin = kRuddySkin,
          .face = {.eyes = kBlue,
                   .jaw = 1.18f,
                   .noseWidth = 1.2f,
                   .brows = 1.35f,
                   .frown = 0.9f,
                   .lids = 0.45f,
                   .smile = -0.5f},
          .beard = Beard::Moustache,
          .hat = Hat::GuardCap,
          .clothes = GuardUniform(Sleeves::Short)};
}

// Girth is left at 1, so his height alone slows him, to about 0.95.
Look LunchGuard() {
  return {.physique = {.height = 1.9f, .muscle = 0.5f, .shoulders = 1.12f},
          .skin = kDarkSkin,
          .face = {.jaw = 1.1f, .noseWidth = 1.25f, .noseLength = 0.85f, .frown = 0.5f, .smile = -0.1f, .smirk = 0.4f},
          .hairColor = kBlackHair,
          .hat = Hat::GuardCap,
          .clothes = GuardUniform(Sleeves::Long),
          .extras = {Extra::Sunglasses}};
}

// Sets no outfit or clothes colours beyond the shoes, which leaves him in the default orange
// overalls, as the energy, backpack and agility sellers are. The number is text with room for
// three digits.
Look ToolSeller() {
  return {
      .physique = {.height = 1.74f, .girth = 1.15f, .muscle = 0.5f, .belly = 0.3f, .shoulders = 1.1f},
      .skin = kRuddySkin,
      .face =
          {.eyes = kGreen, .jaw = 1.08f, .noseWidth = 1.25f, .brows = 1.3f, .frown = 0.3f, .smile = 0.6f, .grin = 0.5f},
      .beard = Beard::Full,
      .hairColor = kGingerHair,
      .hat = Hat::Beanie,
      .hatColor = kTeal,
      .clothes = {.sleeves = Sleeves::Rolled, .shoes = kWalnut, .number = "217"}};
}

// Smile and grin are at the top of their ranges and the lids at the bottom, so there is no room to
// push this face further. A slim girth of 0.88 makes him rest faster than normal, at about 1.12.
Look EnergySeller() {
  return {
      .physique = {.height = 1.82f, .girth = 0.88f, .muscle = 0.1f, .shoulders = 0.95f},
      .skin = kBrownSkin,
      .face = {.jaw = 0.95f, .noseWidth = 1.2f, .noseLength = 0.85f, .frown = -0.25f, .lids = 0, .smile = 1, .grin = 1},
      .hair = Hair::Afro,
      .hairColor = kBlackHair,
      .clothes = {.shoes = kRed, .number = "365"}};
}

// Shares his trade with EnergySeller but sits at the other end of the scale, with muscle at its
// limit of 1. Only the top is recoloured for the vest, so the trousers stay orange. The negative
// smirk lifts the other corner of the mouth from a positive one, such as the boss has.
Look MaxEnergySeller() {
  return {.physique = {.height = 1.96f, .girth = 1.08f, .muscle = 1, .shoulders = 1.32f},
          .skin = kTanSkin,
          .face = {.jaw = 1.2f,
                   .noseWidth = 1.15f,
                   .ears = 0.85f,
                   .brows = 1.3f,
                   .frown = 0.8f,
                   .lids = 0.45f,
                   .smile = 0.4f,
                   .smirk = -0.8f},
          .hair = Hair::Bald,
          .beard = Beard::Stubble,
          .hairColor = kBlackHair,
          .hat = Hat::Bandana,
          .hatColor = kRed,
          .clothes = {.outfit = Outfit::Vest, .sleeves = Sleeves::None, .top = kPorcelain, .number = "900"},
          .extras = {Extra::Tattoos, Extra::Scar}};
}

// The number has to be text, or 052 would lose its leading zero. He is the shortest of the cast,
// at 0.91 of the modelled height, and so rests at about 1.1 times the normal rate.
Look BackpackSeller() {
  return {.physique = {.height = 1.64f, .muscle = 0, .belly = 0.6f, .shoulders = 0.94f},
          .skin = kFairSkin,
          .face = {.eyes = kBlue,
                   .noseWidth = 1.1f,
                   .noseLength = 1.35f,
                   .ears = 1.25f,
                   .brows = 1.4f,
                   .frown = -0.7f,
                   .smile = 0.7f},
          .hair = Hair::Horseshoe,
          .beard = Beard::Moustache,
          .hairColor = kGreyHair,
          .clothes = {.shoes = kNavy, .number = "052"},
          .extras = {Extra::Glasses}};
}

// The narrowest build here: a girth of 0.82 and a scale of 0.96 give the quickest rest, about
// 1.28. The accent is set for the wristbands, which would otherwise be red.
Look AgilitySeller() {
  return {.physique = {.height = 1.72f, .girth = 0.82f, .muscle = 0.25f, .shoulders = 0.92f},
          .skin = kFairSkin,
          .face = {.eyes = kTeal,
                   .jaw = 0.86f,
                   .noseWidth = 0.8f,
                   .noseLength = 1.15f,
                   .ears = 1.15f,
                   .brows = 0.85f,
                   .frown = 0.55f,
                   .smile = 0.8f,
                   .smirk = 0.9f,
                   .grin = 0.4f},
          .hair = Hair::Mohawk,
          .hairColor = kGreen,
          .clothes = {.sleeves = Sleeves::Short, .shoes = kBlue, .accent = kPurple, .number = "734"},
          .extras = {Extra::Earring, Extra::Wristbands}};
}

// The widest girth, 1.3, on a tall body gives the slowest rest, about 0.74. Choosing a shirt does
// not choose its colour, so shirt and trousers stay the default orange, and the accent goes to the
// waistcoat.
Look Boss() {
  return {.physique = {.height = 1.88f, .girth = 1.3f, .muscle = 0.45f, .belly = 0.8f, .shoulders = 1.28f},
          .skin = kRuddySkin,
          .face = {.jaw = 1.25f,
                   .noseWidth = 1.3f,
                   .noseLength = 1.1f,
                   .brows = 1.4f,
                   .frown = 0.7f,
                   .lids = 0.75f,
                   .smile = 0.3f,
                   .smirk = 0.9f,
                   .grin = 0.4f},
          .hair = Hair::Slick,
          .beard = Beard::Stubble,
          .hairColor = Lerp(kBlackHair, kIron, 0.3f),
          .clothes = {.outfit = Outfit::Shirt,
                      .sleeves = Sleeves::Rolled,
                      .shoes = kWalnut,
                      .accent = kPurple.Shaded(0.7f)},
          .extras = {Extra::Waistcoat, Extra::GoldChain, Extra::GoldTooth}};
}

// The belly is at its limit of 1. The jacket needs its colours spelled out, since every outfit
// starts from the same orange.
Look Chef() {
  return {.physique = {.height = 1.72f, .girth = 1.22f, .belly = 1, .shoulders = 1.08f},
          .skin = kRuddySkin,
          .face = {.jaw = 1.2f,
                   .noseWidth = 1.35f,
                   .noseLength = 1.15f,
                   .frown = -0.4f,
                   .lids = 0.1f,
                   .smile = 0.9f,
                   .grin = 0.8f},
          .beard = Beard::Handlebar,
          .hairColor = kBlackHair,
          .hat = Hat::ChefHat,
          .clothes = {.outfit = Outfit::ChefJacket,
                      .sleeves = Sleeves::Rolled,
                      .top = kPorcelain,
                      .trousers = kCharcoal,
                      .shoes = kInk}};
}

// The nose is as long as its range allows. Top and trousers are both set, which keeps him out of
// the inmates' orange, and the olive accent of the waistcoat repeats his eyes.
Look Merchant() {
  return {.physique = {.height = 1.76f, .girth = 0.92f, .belly = 0.2f},
          .skin = kTanSkin,
          .face = {.eyes = kOlive,
                   .jaw = 0.9f,
                   .noseWidth = 0.9f,
                   .noseLength = 1.4f,
                   .frown = 0.2f,
                   .lids = 0.7f,
                   .smile = 0.9f,
                   .smirk = -0.7f},
          .beard = Beard::Goatee,
          .hat = Hat::FlatCap,
          .hatColor = kOak,
          .clothes = {.outfit = Outfit::Shirt,
                      .sleeves = Sleeves::Rolled,
                      .top = kCream,
                      .trousers = kWalnut,
                      .shoes = kInk,
                      .accent = kOlive},
          .extras = {Extra::Waistcoat, Extra::Earring}};
}

// Kept by hand, in the order of the header: a new person has to be added here as well, or whoever
// walks this list will miss him.
std::vector<Look> Everybody() {
  return {BlockGuard(),     LunchGuard(),    ToolSeller(), EnergySeller(), MaxEnergySeller(),
          BackpackSeller(), AgilitySeller(), Boss(),       Chef(),         Merchant()};
}

}  // namespace quillory::Cast
