#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class InputField;

/// A debug check of how the device's culture reads a typed decimal number.
class DotCommaCompare : public Component {
 public:
  Link<InputField> inputField;

  void ReadDecimalInput() const;
};

}  // namespace quillory
