#pragma once

namespace quillory {

class SceneObject;
class SettingsCanvas;

/// Sound and graphics switches side by side, over the look sensitivity. It begins hidden.
SettingsCanvas& BuildSettingsPanel(SceneObject& parent);

}  // namespace quillory
