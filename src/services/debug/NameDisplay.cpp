/*
 * Keeps the tag's text in nameString and writes it to the label again when shown.
 */
#include "services/debug/NameDisplay.h"

#include "engine/text/Label.h"

namespace quillory {

void NameDisplay::SetName(const std::string& text) {
  nameString = text;
  nameTextMesh->SetText(text);
}

void NameDisplay::SetDebugActive() {
  nameTextMesh->SetText(nameString);
  object.SetActive(true);
}

}  // namespace quillory
