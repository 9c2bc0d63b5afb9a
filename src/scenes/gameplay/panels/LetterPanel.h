/*
 * Declares the builder of the letter panel, whose canvas it returns.
 */
#pragma once

#include "prison/outcome/LetterUICanvas.h"

namespace quillory {

LetterUICanvas& BuildLetterPanel(SceneObject& parent);

}  // namespace quillory
