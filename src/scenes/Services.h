#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

/// The components that last for the whole run of the app, ads included. Build them first in its first scene, so that
/// they are awake when anything else reports.
void BuildServices(SceneObject& root);
/// Those that the gameplay scene cannot do without, where they are not there yet: the languages and the reports.
/// Started on its own, as in most tests, the gameplay scene has no ads.
void BuildEssentialServices(SceneObject& root);

}  // namespace quillory
