#pragma once

namespace quillory {

class SceneObject;
class SplashController;

/// The game's own privacy panel, hidden: a word on data, a button to the policy and one to accept.
SceneObject& BuildPrivacyPanel(SceneObject& parent, SplashController& splash);
/// The loading panel, hidden, with its bar and the loading screen that starts whenever it is shown.
SceneObject& BuildLoadingPanel(SceneObject& parent);

}  // namespace quillory
