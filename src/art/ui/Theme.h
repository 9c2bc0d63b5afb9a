#pragma once

#include "engine/text/TextStyle.h"

namespace quillory {

/// What a button or a ribbon stands for, which gives it its colour.
enum class Role { Neutral, Confirm, Danger, Reward, Ad, Quiet };

namespace Theme {

inline constexpr Color kOutline = Color::Hex(0x1d2040);
inline constexpr Color kPaper = Color::Hex(0xfff5de);
inline constexpr Color kText = Color::Hex(0x3d3a5c);  ///< On paper.

inline constexpr Color kBlue = Color::Hex(0x2f9df5);
inline constexpr Color kGreen = Color::Hex(0x56cc2e);
inline constexpr Color kRed = Color::Hex(0xf5483f);
inline constexpr Color kGold = Color::Hex(0xffbe1f);
inline constexpr Color kOrange = Color::Hex(0xff8a24);
inline constexpr Color kPurple = Color::Hex(0xa55cf2);
inline constexpr Color kSlate = Color::Hex(0x7f90b8);

// Canvas units.
inline constexpr float kTouchSize = 68;  ///< The least height and width of anything that is pressed.
inline constexpr float kGap = 14;

Color ColorOf(Role role);
/// Towards warm light, and towards cool shade: livelier than mixing in white or black.
Color Lit(Color color, float amount);
Color Shadowed(Color color, float amount);

// Both styles shrink to fit, and show a tissue roll for `<sprite=0>` and cash for `<sprite=1>`.
/// Outlined, and so readable on anything.
TextStyle Heading(float size);
/// Plain, for sentences on paper.
TextStyle Body(float size);

}  // namespace Theme
}  // namespace quillory
