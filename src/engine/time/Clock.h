#pragma once

#include <cstdint>

namespace quillory {

/// The state behind Time, which only the app moves. Doubles, so that hours of play lose no precision.
struct Clock {
  /// Lets a wait of 1 s end after sixty frames of 1/60 s, however they round.
  static constexpr double kTolerance = 1e-5;

  double scaled = 0;
  double unscaled = 0;
  double real = 0;
  double startDate = 0;
  double unstepped = 0;  ///< Scaled time that physics has yet to cover.
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  bool isInStep = false;

  void BeginFrame(double realSeconds);
  /// Takes one physics step off the account; false when none is due.
  bool TakeStep();
};

}  // namespace quillory
