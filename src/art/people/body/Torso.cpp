/*
 * Builds the trunk from the physique, dresses it by cutting it in two at the waist, and adds
 * trimmings and a neck. The neck's radius is shared by both forms, so the collar grows along with
 * it. Heights are those of the whole body, which lets the bones be given out by y.
 */
#include "art/people/body/BodyParts.h"

namespace quillory {
namespace {

Shape Neck(const Look& look, Detail detail) {
  const float radius = NeckRadius(look.physique);
  const Form neck({Form::Round(1.39f, radius * 1.15f), Form::Round(1.45f, radius), Form::Round(1.55f, radius, -0.005f)},
                  ByDetail(detail, 10, 6));
  const Shape skin = Brushed(neck.Whole().Painted(look.skin), Shadowed(look.skin),
                             [](Vec3 p) { return 0.7f * SmoothStep(1.39f, 1.48f, p.y); });
  // The blends end at 1.45 and start again at 1.48, so no vertex needs three bones.
  return Skinned(skin, Bone::Chest, {{1.42f, 0.03f, Bone::Neck}, {1.51f, 0.03f, Bone::Head}});
}

}  // namespace

float NeckRadius(const Physique& physique) { return 0.062f * physique.girth + 0.018f * physique.muscle; }

Form Trunk(const Physique& physique, Detail detail) {
  const float girth = physique.girth;
  const float belly = physique.belly;
  const float muscle = physique.muscle;
  const float shoulders = 0.215f * physique.shoulders;
  // With girth and shoulders at 1 and no belly or muscle, the hips are 0.209, the waist 0.188 and
  // the shoulders 0.215 in half-width, and the depth is 0.132.
  const float hips = 0.112f + 0.097f * girth;
  const float waist = 0.04f + 0.148f * girth;
  const float depth = 0.03f + 0.102f * girth;
  const float neck = NeckRadius(physique);
  const Form trunk(
      {Form::Round(0.72f, 0),
       {0.745f, hips * 0.7f, depth * 0.45f, -depth * 0.5f},
       {0.83f, hips, depth * 0.85f + 0.015f * belly, -depth * 0.9f},
       {kWaistHeight, Lerp(waist, hips, 0.4f) + 0.025f * belly, depth + 0.075f * belly, -depth},
       {1.01f, waist + 0.05f * belly, depth + 0.125f * belly, -depth * 0.95f},
       {1.11f, Lerp(waist, shoulders, 0.35f) + 0.035f * belly, depth * 1.04f + 0.11f * belly + 0.01f * muscle, -depth},
       {1.22f, Lerp(waist, shoulders, 0.75f), depth * 1.06f + 0.045f * belly + 0.045f * muscle,
        -depth - 0.025f * muscle},
       {1.32f, shoulders, depth * 0.95f + 0.035f * muscle, -depth - 0.025f * muscle},
       {1.385f, shoulders * 0.95f, depth * 0.7f + 0.015f * muscle, -depth * 0.82f - 0.015f * muscle},
       {1.44f, neck * 1.2f + 0.02f * muscle, neck * 0.8f, -neck * 1.1f}},
      16, 2.5f);
  return ByDetail(detail, trunk, trunk.Simplified(8, 0.015f));
}

Shape TorsoShape(const Look& look, Detail detail) {
  const Form trunk = Trunk(look.physique, detail);
  const Shape cloth = trunk.Between(0.72f, kWaistHeight).Painted(look.clothes.trousers) +
                      trunk.Between(kWaistHeight, 1.44f).Painted(look.clothes.top);
  const Shape shaded = cloth.Edited([](Vertex& vertex) {
    // Darkens cloth that faces sideways, by up to 20%, fading in between the heights 0.9 and 1.2.
    // It reads the normals before the blending at the hips changes them.
    const float underArm = SmoothStep(0.6f, 1, std::abs(vertex.normal.x)) * SmoothStep(0.9f, 1.2f, vertex.position.y);
    vertex.color = Rgba8::From(vertex.color.ToColor().Shaded(1 - 0.2f * underArm));
  });
  // The trimmings are left out of the normal blending but follow the same bones as the cloth. The
  // neck is added after the skinning, which would otherwise replace its own bones. The blends
  // cover 0.92 to 1.06 and 1.07 to 1.25, so moving either hinge closer would make them overlap.
  return Skinned(SeamlessAtTheHips(shaded) + Trimmings(look, trunk, detail), Bone::Hips,
                 {{0.99f, 0.07f, Bone::Spine}, {1.16f, 0.09f, Bone::Chest}}) +
         Neck(look, detail);
}

}  // namespace quillory
