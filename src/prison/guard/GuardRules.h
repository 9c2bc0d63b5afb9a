#pragma once

#include "core/state/CaughtReason.h"

// The arithmetic of the guard's rounds, apart from the scene.
namespace quillory {

/// Game hours left at which a countdown counts as run out: 0.9 game minutes before 0.
inline constexpr float kRoundDueAt = 0.015f;

/// What the scene enters in game minutes the timer holds in game hours.
constexpr float HoursOf(float gameMinutes) { return gameMinutes / 60; }

/// What the guard can find at the cell front.
struct Findings {
  bool carpetOpen = false;
  bool toolInHand = false;
  bool dirtPresent = false;
  bool outOfCell = false;
};

/// The most serious finding, or None for a clean cell.
CaughtReason ReasonOf(const Findings& findings);

/// How far a sale to the guard has come.
enum class SaleStage {
  None,
  Counting,     ///< The items fly to him; the table pays what it has counted if the count is cut short.
  Negotiating,  ///< The haggling panel is open.
  HeldOut,      ///< He holds the agreed price out.
};

/// What closes a sale without the player taking the tissues.
enum class SaleEnd { Arrest, DayEnd, Lunch };

/// The sums of a sale in tissues.
struct SaleSums {
  int counted = 0;   ///< So far, while counting.
  int baseline = 0;  ///< The usual offer; at sleep time or lunch during the count, for the whole table.
  int price = 0;     ///< Agreed, once held out.
};

/// Tissues that the guard still owes when `end` closes a sale at `stage`, beyond what the table pays itself. A count
/// cut short by an arrest is worth what was counted; by sleep time or lunch, the usual offer for the whole table.
int TissuesOwed(SaleStage stage, SaleEnd end, const SaleSums& sums);

}  // namespace quillory
