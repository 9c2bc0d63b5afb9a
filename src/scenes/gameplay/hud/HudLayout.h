#pragma once

#include <array>

#include "art/ui/Panel.h"

/// The place of everything on the HUD, in canvas units. At its narrowest the screen is 960 by 720: a column of 250 down
/// each side, and between them a lane for messages.
///
///     clock        energy    tissues  cash  settings
///     objective    backpack          guard countdown
///     boss item        top hint      lunch countdown    price
///     depth          warning hint        consumables
///                     crosshair          sleep climb
///                     item name
///     joystick      regular hint              action
///                   placing buttons
///                      banner
namespace quillory::HudLayout {

struct Place {
  Vec2 anchor;
  Vec2 offset;
  Vec2 size;

  UiRect& Put(UiRect& rect) const { return rect.At(anchor, offset, size); }
  /// The same place, that much lower.
  constexpr Place Lower(float by) const { return {anchor, {offset.x, offset.y - by}, size}; }
};

// Canvas orders. The money stays bright over the panels that leave it showing.
inline constexpr int kHudOrder = 10;
inline constexpr int kTopBarOrder = Panel::kOrder + 50;
inline constexpr int kHintOrder = Panel::kOrder + 100;
inline constexpr int kFadeOrder = Panel::kOrder + 150;
inline constexpr int kToastOrder = Panel::kOrder + 200;

// Along the top. A pill's picture hangs 14 over its left end.
inline constexpr Place kEnergy{Anchor::kTopLeft, {292, -24}, {204, 44}};
inline constexpr Place kBackpack{Anchor::kTopLeft, {292, -84}, {176, 52}};
inline constexpr Place kTissues{Anchor::kTopRight, {-296, -20}, {140, 52}};
inline constexpr Place kCash{Anchor::kTopRight, {-96, -20}, {176, 52}};
inline constexpr Place kSettings{Anchor::kTopRight, {-12, -10}, {76, 76}};
/// From the bottom of a pill, to which it belongs.
inline constexpr Place kMoneyChange{Anchor::kBottom, {14, -36}, {140, 36}};
/// Where the money goes while a banner covers the top right corner: just under it, above the guard's countdown, and
/// so clear of the top hint's lane. Its change then hangs over the pill's lower edge, and what lies below the cash
/// moves down to make room for it.
inline constexpr Place kTissuesAside{Anchor::kTopRight, {-296, -64}, kTissues.size};
inline constexpr Place kCashAside{Anchor::kTopRight, {-96, -64}, kCash.size};
inline constexpr Place kMoneyChangeAside{Anchor::kBottom, {14, -24}, kMoneyChange.size};
inline constexpr float kBelowTheMoneyAside = 30;  ///< How far the countdowns move down meanwhile.
inline constexpr float kConsumablesAside = 14;    ///< And the consumables, which stay clear of the climb button.

// Down the left.
inline constexpr Place kClock{Anchor::kTopLeft, {14, -14}, {250, 124}};
inline constexpr Place kObjectiveStrip{Anchor::kTopLeft, {14, -148}, {250, 120}};
inline constexpr Place kBossItem{Anchor::kTopLeft, {14, -278}, {84, 84}};
inline constexpr Place kDepthGauge{Anchor::kTopLeft, {28, -378}, {176, 52}};
inline constexpr Place kJoystick{Anchor::kBottomLeft, {10, 10}, {260, 260}};

// Down the right.
inline constexpr Place kGuardCountdown{Anchor::kTopRight, {-92, -120}, {158, 52}};
inline constexpr Place kAddTimeButton{Anchor::kTopRight, {-12, -110}, {76, 76}};
inline constexpr Place kAddTimePrice{Anchor::kTopRight, {-12, -188}, {76, 30}};
inline constexpr Place kLunchCountdown{Anchor::kTopRight, {-92, -194}, {158, 52}};
inline constexpr std::array<Place, 3> kConsumables{{{Anchor::kTopRight, {-184, -268}, {80, 88}},
                                                    {Anchor::kTopRight, {-98, -268}, {80, 88}},
                                                    {Anchor::kTopRight, {-12, -268}, {80, 88}}}};
inline constexpr Place kSleepButton{Anchor::kBottomRight, {-152, 226}, {108, 108}};
inline constexpr Place kClimbButton{Anchor::kBottomRight, {-28, 238}, {108, 108}};
inline constexpr Place kActionButton{Anchor::kBottomRight, {-48, 44}, {164, 164}};

// The lane. Its plates fit their text: these are the largest they get, with two lines, or three for the regular hint.
inline constexpr float kLaneWidth = 416;
inline constexpr Place kTopHint{Anchor::kTop, {0, -148}, {kLaneWidth, 84}};
inline constexpr Place kWarningHint{Anchor::kTop, {0, -236}, {kLaneWidth, 84}};
inline constexpr Place kCrosshair{Anchor::kCenter, {0, 0}, {72, 72}};
inline constexpr Place kItemName{Anchor::kCenter, {0, -66}, {kLaneWidth, 52}};
inline constexpr Place kRegularHint{Anchor::kBottom, {0, 144}, {kLaneWidth, 112}};
inline constexpr Place kBanner{Anchor::kBottom, {0, 0}, {320, 50}};

// While a piece of decor is held, in a row between the banner and the regular hint, clear of the joystick.
inline constexpr float kPlacingStep = 84;
inline constexpr Place kPlaceDecorButton{Anchor::kBottom, {0, 58}, {78, 78}};
inline constexpr Place kRotateLeftButton{Anchor::kBottom, {-kPlacingStep, 58}, {78, 78}};
inline constexpr Place kRotateRightButton{Anchor::kBottom, {kPlacingStep, 58}, {78, 78}};
inline constexpr Place kCancelDecorButton{Anchor::kBottom, {-2 * kPlacingStep, 58}, {78, 78}};
inline constexpr Place kSellDecorButton{Anchor::kBottom, {2 * kPlacingStep, 58}, {78, 78}};

}  // namespace quillory::HudLayout
