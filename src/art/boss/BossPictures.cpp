#include "art/boss/BossPictures.h"

#include <unordered_map>

#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/ui/Portrait.h"

namespace quillory::BossPictures {
namespace {

constexpr float kCutHeight = 1.02f;  ///< Metres up a figure of kModelHeight; below the chest and the gold chain.

/// Only the triangles that lie wholly above the cut, and their corners.
Model Above(const Model& model, float height) {
  Model kept;
  for (const Model::Part& part : model.parts) {
    auto mesh = std::make_shared<Mesh>();
    std::unordered_map<uint32_t, uint32_t> renumbered;
    for (size_t first = 0; first + 2 < part.mesh->indices.size(); first += 3) {
      const auto corners = part.mesh->Corners(first);
      if (!std::ranges::all_of(corners, [&](Vec3 corner) { return corner.y > height; })) continue;
      for (size_t i = first; i < first + 3; ++i) {
        const uint32_t old = part.mesh->indices[i];
        const auto [place, isNew] = renumbered.try_emplace(old, static_cast<uint32_t>(mesh->vertices.size()));
        if (isNew) mesh->vertices.push_back(part.mesh->vertices[old]);
        mesh->indices.push_back(place->second);
      }
    }
    if (mesh->indices.empty()) continue;
    kept.bounds.Include(mesh->Measure());
    kept.parts.push_back({mesh, part.material});
  }
  return kept;
}

}  // namespace

// He faces +z, and a portrait looks at the -z side.
Sprite Bust() { return Portrait(Above(PersonModel(Cast::Boss()), kCutHeight), 200, 4); }

}  // namespace quillory::BossPictures
