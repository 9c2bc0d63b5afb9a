#include "art/tools/Swings.h"

namespace quillory {
namespace {

Stance Moved(const Stance& from, Vec3 shift, Vec3 turn) { return {from.tip + shift, from.angles + turn}; }

/// The tip under the crosshair, `reach` metres further off than at rest.
Stance Striking(const Stance& rest, float reach, Vec3 turn) {
  return {{0.008f, -0.02f, rest.tip.z + reach}, rest.angles + turn};
}

/// Draws back, stabs with the tool turned by `stab`, levers the dirt out and flicks it aside. The longer the tool, the
/// greater its `leverage`: the tip travels that much further, and it turns that much less.
std::vector<Beat> Scoop(const Stance& rest, Vec3 stab, float leverage) {
  const auto moved = [&](const Stance& from, Vec3 shift, Vec3 turn) {
    return Moved(from, shift * leverage, turn / leverage);
  };
  const Stance strike = Striking(rest, 0.24f, stab);
  return {{0, rest},
          {0.2f, moved(rest, {0.11f, 0.05f, -0.06f}, {-4, 8, 4})},
          {0.34f, moved(rest, {0.14f, 0.07f, -0.09f}, {-6, 10, 6})},
          {kStrikeSeconds, strike},
          {0.47f, moved(strike, {-0.012f, -0.022f, 0.025f}, {4, 0, 0})},
          {0.52f, moved(strike, {0.008f, -0.035f, -0.04f}, {-3, 0, 4})},
          {0.62f, moved(rest, {-0.05f, -0.04f, 0.07f}, {10, -4, 0})},
          {0.69f, moved(rest, {-0.045f, -0.055f, 0.04f}, {12, -4, 0})},
          {kTossSeconds, moved(rest, {0.16f, 0.13f, 0.03f}, {-10, 30, -26})},
          {0.82f, moved(rest, {0.18f, 0.14f, 0.02f}, {-12, 34, -32})},
          {kSwingSeconds, rest}};
}

/// Goes up over the shoulder, comes down, sticks and is wrenched free.
std::vector<Beat> Chop(const Stance& rest) {
  const Stance strike = Striking(rest, 0.12f, {14, 8, 0});
  return {{0, rest},
          {0.2f, Moved(rest, {0.16f, 0.3f, -0.2f}, {-32, 12, 0})},
          {0.35f, Moved(rest, {0.19f, 0.37f, -0.28f}, {-42, 14, 0})},
          {kStrikeSeconds, strike},
          {0.47f, Moved(strike, {0, -0.035f, 0.015f}, {5, 0, 0})},
          {0.52f, Moved(strike, {0.004f, -0.015f, 0}, {1, 0, 3})},
          {0.66f, Moved(strike, {0.02f, -0.07f, -0.1f}, {8, -8, -3})},
          {kTossSeconds, Moved(rest, {0.1f, 0.14f, -0.08f}, {-16, 6, -14})},
          {kSwingSeconds, rest}};
}

/// Spins up, is leant into the earth, hammers there and is pulled out.
std::vector<Beat> Judder(const Stance& rest) {
  constexpr float kShakeSeconds = 0.035f;
  constexpr int kShakes = 7;
  const Stance braced = Moved(rest, {0.03f, 0.02f, -0.09f}, {-3, 2, 3});
  const Stance strike = Striking(rest, 0.15f, {-2, 2, -3});
  std::vector<Beat> beats{{0, rest}};
  const auto shake = [&](float start, const Stance& from, const Stance& to, float strength) {
    for (int i = 1; i <= kShakes; ++i) {
      const float t = static_cast<float>(i) / kShakes;
      const float kick = i % 2 == 1 ? strength : -strength;
      const float wobble = strength * std::sin(2.4f * static_cast<float>(i));
      beats.push_back({start + kShakeSeconds * static_cast<float>(i),
                       Moved({Lerp(from.tip, to.tip, t), Lerp(from.angles, to.angles, t)},
                             {0.008f * wobble, -0.007f * kick, -0.025f * kick}, {0.6f * kick, 0, 2.5f * wobble})});
    }
  };
  shake(0.09f, rest, braced, 0.35f);
  beats.push_back({kStrikeSeconds, strike});
  shake(kStrikeSeconds, strike, Moved(strike, {0, -0.02f, 0.05f}, kZero), 1);
  beats.push_back({kTossSeconds, Moved(rest, {0.05f, 0.1f, -0.03f}, {-8, 3, -8})});
  beats.push_back({kSwingSeconds, rest});
  return beats;
}

}  // namespace

std::vector<Beat> SwingOf(const ToolModel& tool) {
  if (tool.swing == Swing::Judder) return Judder(tool.rest);
  if (tool.swing == Swing::Chop) return Chop(tool.rest);
  if (tool.swing == Swing::Heave) return Scoop(tool.rest, {-6, 14, -6}, 1.8f);
  return Scoop(tool.rest, tool.swing == Swing::Dip ? Vec3(34, -12, 18) : Vec3(28, -8, 22), 1);
}

std::vector<Beat> SwayOf(const ToolModel& tool) {
  return {{0, tool.rest},
          {kSwaySeconds * 0.3f, Moved(tool.rest, {0.004f, 0.008f, 0}, {-0.5f, 0, 1})},
          {kSwaySeconds * 0.7f, Moved(tool.rest, {-0.004f, -0.005f, 0.004f}, {0.4f, -0.4f, -1})}};
}

}  // namespace quillory
