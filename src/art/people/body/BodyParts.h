#pragma once

#include "art/people/Look.h"
#include "art/people/body/Decals.h"
#include "art/people/body/Detail.h"
#include "art/people/body/Form.h"
#include "art/people/body/Skinning.h"

// The pieces that PersonModel puts together.
namespace quillory {

/// The skin where it is thin or flushed, and where it lies in shade.
inline Color Flushed(Color skin) { return skin * Color{1, 0.76f, 0.74f}; }
inline Color Shadowed(Color skin) { return skin * Color{0.78f, 0.66f, 0.64f}; }

// Measured from Frame::kChin; skinned where they say so.
Form Skull(const Face& face, Detail detail);
/// Skinned.
Shape EyesAndBrows(const Look& look, const Shape& skull, Detail detail);
Shape Mouth(const Look& look, const Shape& ground, Detail detail);
Shape Hairdo(const Look& look, const Form& skull, Detail detail);
/// What grows on the jaw and the chin, under the mouth.
Shape ChinBeard(const Look& look, const Form& skull, Detail detail);
Shape Moustache(const Look& look, Detail detail);
Shape Headwear(const Look& look, const Form& skull, Detail detail);
Shape Eyewear(const Look& look, Detail detail);

// Measured from between the feet.
Form Trunk(const Physique& physique, Detail detail);
float NeckRadius(const Physique& physique);
/// Everything worn on the trunk, over its plain shirt and trousers.
Shape Trimmings(const Look& look, const Form& trunk, Detail detail);
inline constexpr float kWaistHeight = 0.93f;

// In place and skinned.
Shape HeadShape(const Look& look, Detail detail);
Shape TorsoShape(const Look& look, Detail detail);
Shape ArmsShape(const Look& look, Detail detail);
Shape LegsShape(const Look& look, Detail detail);

}  // namespace quillory
