#pragma once

#include <set>
#include <string>

#include "art/Palette.h"
#include "engine/math/Math.h"

namespace quillory {

/// Metres. Everybody is modelled and animated at this height, and then scaled to his own.
inline constexpr float kModelHeight = 1.8f;

struct Physique {
  float height = kModelHeight;  ///< Metres, without a hat.
  float girth = 1;              ///< 0.8 is skinny, 1.3 stout.
  float muscle = 0.2f;          ///< 0 to 1.
  float belly = 0;              ///< 0 to 1.
  float shoulders = 1;          ///< 0.9 is narrow, 1.3 very broad.

  float Scale() const { return height / kModelHeight; }
};

struct Face {
  Color eyes = Palette::kWalnut;
  float jaw = 1;         ///< Width: 0.85 is pointed, 1.2 square.
  float noseWidth = 1;   ///< 0.8 to 1.4.
  float noseLength = 1;  ///< 0.8 to 1.4.
  float ears = 1;        ///< 0.8 to 1.3.
  float brows = 1;       ///< Thickness, 0.7 to 1.5.
  float frown = 0;       ///< -1 is worried, 1 angry.
  float lids = 0.25f;    ///< 0 is wide awake, 1 half shut.
  float smile = 0.4f;    ///< -1 to 1.
  float smirk = 0;       ///< -1 to 1: lifts one corner of the mouth and one brow.
  float grin = 0;        ///< 0 keeps the lips shut, 1 shows all the teeth.
};

enum class Hair { Bald, Short, Quiff, Slick, Afro, Mohawk, Horseshoe };
enum class Beard { None, Stubble, Moustache, Handlebar, Goatee, Full };
enum class Hat { None, Bandana, Beanie, GuardCap, ChefHat, FlatCap };
enum class Outfit { Overalls, Vest, Uniform, ChefJacket, Shirt };
enum class Sleeves { Long, Rolled, Short, None };
enum class Extra { Glasses, Sunglasses, Scar, Tattoos, Earring, GoldTooth, GoldChain, Waistcoat, Wristbands };

struct Clothes {
  Outfit outfit = Outfit::Overalls;
  Sleeves sleeves = Sleeves::Long;
  Color top = Palette::kOrange;
  Color trousers = Palette::kOrange;
  Color shoes = Palette::kCharcoal;
  Color accent = Palette::kRed;  ///< Of a waistcoat, a neckerchief or wristbands.
  std::string number;            ///< Up to three digits, on the chest and the back.
};

/// Everything that tells one person from another.
struct Look {
  Physique physique;
  Color skin = Color::Hex(0xf0b48c);
  Face face;
  Hair hair = Hair::Short;
  Beard beard = Beard::None;
  Color hairColor = Palette::kWalnut;
  Hat hat = Hat::None;
  Color hatColor = Palette::kNavy;
  Clothes clothes;
  std::set<Extra> extras;

  bool Has(Extra extra) const { return extras.contains(extra); }
};

}  // namespace quillory
