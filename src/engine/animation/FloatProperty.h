#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// A number of a component that a clip can move. Made by FieldProperty or MethodProperty.
struct FloatProperty {
  Component* (*find)(const SceneObject&) = nullptr;
  float (*get)(const Component&) = nullptr;
  void (*set)(Component&, float) = nullptr;

  bool operator==(const FloatProperty&) const = default;
};

namespace detail {

template <class T>
Component* FindComponent(const SceneObject& object) {
  return object.Find<T>();
}

}  // namespace detail

/// `FieldProperty<Light, &Light::intensity>()`
template <class T, auto kField>
FloatProperty FieldProperty() {
  return {detail::FindComponent<T>, [](const Component& owner) { return static_cast<const T&>(owner).*kField; },
          [](Component& owner, float value) { static_cast<T&>(owner).*kField = value; }};
}

/// `MethodProperty<Graphic, &Graphic::Alpha, &Graphic::SetAlpha>()`
template <class T, auto kGetter, auto kSetter>
FloatProperty MethodProperty() {
  return {detail::FindComponent<T>, [](const Component& owner) { return (static_cast<const T&>(owner).*kGetter)(); },
          [](Component& owner, float value) { (static_cast<T&>(owner).*kSetter)(value); }};
}

}  // namespace quillory
