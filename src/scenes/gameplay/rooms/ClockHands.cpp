/*
 * Adds an hour hand and a minute hand that follow the DayManager's time. Both use one component
 * and differ only in size and in the hours they take per turn.
 */
#include "scenes/gameplay/rooms/ClockHands.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "core/registry/ReferenceManager.h"
#include "engine/render/MeshRenderer.h"
#include "prison/clock/DayManager.h"

namespace quillory {
namespace {

class ClockHand : public Component {
 public:
  float hoursPerTurn = 1;

 private:
  void OnFrame() override {
    // Without a ReferenceManager the hand keeps its present angle.
    if (!ReferenceManager::Instance) return;
    // Negative angles turn clockwise. At 15.5 the hour hand turns by -465 degrees, which points
    // halfway between 3 and 4, and the minute hand by -5580, which points at 6.
    transform.SetLocalRotation(Euler(0, 0, -360 * Registry().DayManager->timeOfDay / hoursPerTurn));
  }
};

void AddHand(SceneObject& hub, float length, float width, float hoursPerTurn) {
  SceneObject& hand = Place(hub, "Hand", Stroke({0, -0.15f * length}, {0, length}, width).Painted(Palette::kInk));
  hand.Get<MeshRenderer>().castsShadow = false;
  hand.Add<ClockHand>().hoursPerTurn = hoursPerTurn;
}

}  // namespace

void AddClockHands(SceneObject& parent, const Spot& hub, float radius) {
  SceneObject& hands = Mark(parent, "ClockHands", hub).object;
  AddHand(hands, 0.46f * radius, 0.11f * radius, 12);
  AddHand(hands, 0.68f * radius, 0.07f * radius, 1);
}

}  // namespace quillory
