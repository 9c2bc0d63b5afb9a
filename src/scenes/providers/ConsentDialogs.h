#pragma once

namespace quillory {

class SceneObject;

/// Puts the local consent providers into the app's providers, unless some are there already: the mediation network's
/// consent flow and the second network's form of purposes, whose dialogs the game draws on a top object of `root`
/// that outlives scene changes. What they answer, fail or delay comes from the "consent" settings.
void InstallConsentProviders(SceneObject& root);

}  // namespace quillory
