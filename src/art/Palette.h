/*
 * Names the colours that the art code paints with, each written as red, green and blue in hex.
 * They are compile-time constants, so other files can derive constants from them, as the bars do
 * with their frame paint, a mix of kNavy and kIron. Changing a value here therefore shifts such
 * mixtures too.
 */
#pragma once

#include "engine/math/Color.h"

/// The colours of the world: cool teal and blue-grey buildings under warm light, so that orange overalls, wood and
/// loot stand out. Shade or mix these before adding another.
namespace quillory::Palette {

// Also mixed into other colours to darken them, as the posters do for their backdrop's edges and
// the headline's shadow.
inline constexpr Color kInk = Color::Hex(0x22263a);
inline constexpr Color kCharcoal = Color::Hex(0x3c4254);
inline constexpr Color kIron = Color::Hex(0x566179);
inline constexpr Color kSteel = Color::Hex(0x9aa9bd);
inline constexpr Color kChrome = Color::Hex(0xd3dde8);
inline constexpr Color kConcrete = Color::Hex(0xb4b2ad);
inline constexpr Color kPorcelain = Color::Hex(0xf4f7f8);
inline constexpr Color kCream = Color::Hex(0xf3e7c9);
inline constexpr Color kSand = Color::Hex(0xe0c48f);

inline constexpr Color kTeal = Color::Hex(0x3aa6a0);
inline constexpr Color kMint = Color::Hex(0x9fdcc4);
inline constexpr Color kSky = Color::Hex(0x6ec3f4);
inline constexpr Color kBlue = Color::Hex(0x3a7bd5);
inline constexpr Color kNavy = Color::Hex(0x2b4278);
inline constexpr Color kPurple = Color::Hex(0x8a5cd0);
inline constexpr Color kPink = Color::Hex(0xf28bb0);
inline constexpr Color kRed = Color::Hex(0xe0473c);
inline constexpr Color kOrange = Color::Hex(0xf9832a);
inline constexpr Color kYellow = Color::Hex(0xffd23f);
inline constexpr Color kGreen = Color::Hex(0x5cbf4a);
inline constexpr Color kOlive = Color::Hex(0x75854a);

inline constexpr Color kGold = Color::Hex(0xf5b82e);
inline constexpr Color kCopper = Color::Hex(0xcf7a45);
inline constexpr Color kRust = Color::Hex(0xa6532e);
// The woods run from light to dark: red falls from 0xd9 through 0xa8 to 0x6b.
inline constexpr Color kPine = Color::Hex(0xd9a362);
inline constexpr Color kOak = Color::Hex(0xa86f3d);
inline constexpr Color kWalnut = Color::Hex(0x6b4229);
inline constexpr Color kSoil = Color::Hex(0x8a5a36);
inline constexpr Color kClay = Color::Hex(0xc0744a);
inline constexpr Color kRock = Color::Hex(0x767a88);

// A warm white: red is full at 255, while blue stops at 176.
inline constexpr Color kLampLight = Color::Hex(0xffe2b0);

}  // namespace quillory::Palette
