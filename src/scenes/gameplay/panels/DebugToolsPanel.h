#pragma once

namespace quillory {

class DebugToolsCanvas;
class SceneObject;
class SettingsCanvas;

/// The developers' tools in one panel, with its button at the foot of the settings panel. It begins hidden.
DebugToolsCanvas& BuildDebugToolsPanel(SceneObject& parent, const SettingsCanvas& settings);

}  // namespace quillory
