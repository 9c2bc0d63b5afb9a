#pragma once

namespace quillory {

class Camera;
class MeshRenderer;
class QualityManager;
class SceneObject;

/// What the low, medium and high tier each draw of the prison, and the memory that each asks for.
QualityManager& BuildGraphicsTiers(SceneObject& root, Camera& camera, MeshRenderer& windowGlass);

}  // namespace quillory
