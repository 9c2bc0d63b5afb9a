/*
 * Edits finished meshes vertex by vertex, setting bones, normals or colours from each point's
 * current position, so a shape has to be in the space that the given heights or amounts refer to.
 */
#include "art/people/body/Skinning.h"

namespace quillory {

Shape Skinned(const Shape& shape, Bone lowest, const std::vector<Hinge>& hinges) {
  return Skinned(shape, lowest).Edited([&](Vertex& vertex) {
    // Each hinge passed drops the lower bone, so hinges have to rise and their blends must not
    // overlap. With thigh and hips meeting at 0.86, a vertex there has passed the knee and ends up
    // half on each.
    for (const auto& [y, blend, bone] : hinges) {
      if (vertex.position.y <= y - blend) break;
      vertex.bones = {vertex.bones[1], static_cast<uint8_t>(Index(bone))};
      vertex.secondBoneWeight = Rgba8::Byte(SmoothStep(y - blend, y + blend, vertex.position.y));
    }
  });
}

Shape OnBothSides(const Shape& right) {
  return right + right.Mirrored().Edited([](Vertex& vertex) {
    for (uint8_t& bone : vertex.bones) bone = static_cast<uint8_t>(OnSide(Side::Left, static_cast<Bone>(bone)));
  });
}

Shape SeamlessAtTheHips(const Shape& shape) {
  return shape.Edited([](Vertex& vertex) {
    const Vec3 at = vertex.position;
    const float share = SmoothStep(0.56f, 0.74f, at.y) * SmoothStep(0.93f, 0.9f, at.y);
    // Depends on position alone, so trunk and leg are lit alike wherever they meet. Squaring x
    // keeps normals near the middle facing front or back.
    const Vec3 common = Normalized({at.x * std::abs(at.x) * 3, -0.01f, at.z});
    vertex.normal = Normalized(Lerp(vertex.normal, common, share));
  });
}

Shape Brushed(const Shape& shape, Color color, const std::function<float(Vec3)>& amount) {
  return shape.Edited([&](Vertex& vertex) {
    vertex.color = Rgba8::From(Lerp(vertex.color.ToColor(), color, amount(vertex.position)));
  });
}

}  // namespace quillory
