#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

class Label;

/// Repairs the colour tags of an Arabic text that was stored right to left, tags and all.
/// Add it after the label's LocalizedLabel, so that it hears of a new language second.
class ArabicTextColorFormatter : public Component {
 public:
  Link<Label> textComponent;

  /// ">roloc/<txet>cc00ff#=roloc<" becomes "<color=#FF00CC>txet</color>".
  static std::string ConvertToRichText(const std::string& text);
  static std::string ReverseHexCode(std::string_view hex);

  /// Does nothing in other languages.
  void OnLocalize_FixColor() const;
  void FixThis() const;

 private:
  void OnEnable() override;
  void OnStart() override { OnLocalize_FixColor(); }
  void OnDisable() override;
};

}  // namespace quillory
