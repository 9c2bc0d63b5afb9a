#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace quillory {

class Button;
class PlayTest;

/// Plays from a seed as a restless player would: taps and drags anywhere, pushes the joystick and looks round, presses
/// whatever button shows and can be pressed, holds buttons, waits, pauses, restarts and kills the app. The same seed
/// plays the same moves.
class RandomPlay {
 public:
  RandomPlay(PlayTest& test, uint32_t seed) : test(test), random(seed) {}

  /// One move; it says what it did.
  std::string Step();

  /// Every button that a finger could press now, or hold, in scene order.
  static std::vector<Button*> PressableButtons();
  static std::vector<Button*> HoldableButtons();

  /// Names of buttons that are pressed and held as often as all others together, while they can be.
  std::vector<std::string> favourites;

  /// Out of a hundred moves, how many restart or kill the app, and how many are one of `ownMoves`, which play what
  /// only a game knows of and say what they did.
  int restartsInAHundred = 2;
  int ownMovesInAHundred = 15;
  std::vector<std::function<std::string(RandomPlay&)>> ownMoves;

  float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }
  /// From 0 to `count` - 1.
  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

 private:
  Button* Pick(const std::vector<Button*>& buttons);

  PlayTest& test;
  std::mt19937 random;
};

}  // namespace quillory
