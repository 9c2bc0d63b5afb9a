/*
 * Mixes clips into slots, one for each value that some track moves. Bind finds or makes the slots,
 * Mix adds weighted values to them, and Apply writes the sums and clears them for the next frame.
 * Bindings refer to slots by index, so slots are never removed or reordered.
 */
#include "engine/animation/PoseMixer.h"

#include "engine/app/Log.h"

namespace quillory {
namespace {

constexpr int kUnbound = -1;

Vec4 Packed(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The quaternion's constructor takes w first, while the packed form has it last.
Quat Unpacked(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

}  // namespace

PoseMixer::Binding PoseMixer::Bind(const AnimationClip& clip) {
  Binding binding;
  for (const Track& track : clip.Tracks()) {
    SceneObject* node = track.node.empty() ? &root : root.FindChild(track.node);
    const bool isFound = node && (track.channel != Channel::Float || track.property.find(*node));
    if (!isFound) Log::Fault("{}: a clip finds nothing to move at \"{}\"", root.Path(), track.node);
    // Offsets and positions share a slot, so clips that use either can be blended with each other.
    const Channel channel = track.channel == Channel::Offset ? Channel::Position : track.channel;
    // A track without a target still gets an entry, because Mix pairs bindings and tracks by
    // index.
    binding.push_back(isFound ? SlotOf(*node, channel, track.property) : kUnbound);
  }
  return binding;
}

void PoseMixer::Mix(const AnimationClip& clip, const Binding& binding, float phase, float weight) {
  const float time = clip.TimeAt(phase);
  for (size_t i = 0; i < binding.size(); ++i) {
    if (binding[i] == kUnbound) continue;
    const Track& track = clip.Tracks()[i];
    Slot& slot = slots[binding[i]];
    Vec4 value(track.At(time), 0);
    // An offset counts from the rest position, not from wherever the last frame left the node.
    if (track.channel == Channel::Offset) value += slot.rest;
    if (track.channel == Channel::Rotation) value = Packed(Euler(Vec3(value)));
    slot.Add(value, weight);
  }
}

void PoseMixer::Apply(Unmoved unmoved) {
  // By index: showing a node wakes its components, and they may bind further clips.
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& slot = slots[i];
    if (slot.weight == 0 && unmoved == Unmoved::Stays) continue;
    // With a mixed weight of 0.25 the rest value supplies the other 0.75.
    if (slot.weight < 1) slot.Add(slot.rest, 1 - slot.weight);
    slot.weight = 0;
    // The slot is cleared before the write and not used after it, since a node that wakes may add
    // slots and so move this one in memory.
    slot.Write(std::exchange(slot.sum, Vec4(0)));
  }
}

int PoseMixer::SlotOf(SceneObject& node, Channel channel, FloatProperty property) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].node == &node && slots[i].channel == channel && slots[i].property == property) return int(i);
  }
  Component* owner = property.find ? property.find(node) : nullptr;
  slots.push_back({.node = node, .channel = channel, .property = property, .owner = owner});
  // Read once, when the slot is made. Binding another clip to the same value later leaves its rest
  // alone.
  slots.back().rest = slots.back().Read();
  return int(slots.size()) - 1;
}

void PoseMixer::Slot::Add(Vec4 value, float share) {
  // A quaternion and its negative are the same rotation, but would cancel out when added. With a
  // sum of 0.5 in w, a value of -1 at share 0.5 is turned round and gives 1 instead of 0.
  const bool isLongWayRound = channel == Channel::Rotation && glm::dot(sum, value) < 0;
  sum += value * (isLongWayRound ? -share : share);
  weight += share;
}

Vec4 PoseMixer::Slot::Read() const {
  switch (channel) {
    case Channel::Position:
    case Channel::Offset:
      return {node->transform.LocalPosition(), 0};
    case Channel::Rotation:
      return Packed(node->transform.LocalRotation());
    case Channel::Scale:
      return {node->transform.LocalScale(), 0};
    case Channel::Active:
      return Vec4(node->IsActiveSelf());
    case Channel::Float:
      return Vec4(property.get(*owner));
  }
  return Vec4(0);
}

void PoseMixer::Slot::Write(Vec4 value) const {
  SceneObject* target = node.Get();
  if (!target) return;
  switch (channel) {
    case Channel::Position:
    case Channel::Offset:
      return target->transform.SetLocalPosition(value);
    case Channel::Rotation:
      return target->transform.SetLocalRotation(Unpacked(value));
    case Channel::Scale:
      return target->transform.SetLocalScale(Vec3(value));
    case Channel::Active:
      // A blended node shows once at least half of the weight wants it shown.
      return target->SetActive(value.x >= 0.5f);
    case Channel::Float:
      if (owner) property.set(*owner, value.x);
  }
}

}  // namespace quillory
