#pragma once

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace quillory {

/// Anything that a Ref can point to and that can own a subscription, a wait or a tween.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  /// How the log names it.
  virtual std::string Describe() const;

 protected:
  /// Empties every Ref to this object.
  void Expire() { *alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// The type as the code spells it, without namespace or pointer star.
std::string TypeName(const std::type_info& type);

void ReportFault(const Object& culprit, const std::exception& error);

/// Runs a callback of `owner`. What it throws is logged with the owner's path, and the game plays on.
template <class Callback>
void Guarded(const Object& owner, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportFault(owner, error);
  }
}

}  // namespace quillory
