/*
 * Turns canvases into quads in clip space, groups these into batches and draws them with
 * premultiplied blending. Add only queues vertices and counts them into batches; Flush uploads and
 * draws the whole queue into the framebuffer then bound, and empties it. PaintScreen can also keep
 * the top canvas as a picture of its own and lay that over the rest, while PaintWorld sorts its
 * canvases and tests them against depth.
 */
#include "engine/render/gl/UiPainter.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/StateHash.h"
#include "engine/render/gl/TextureCache.h"
#include "engine/text/DistanceField.h"

namespace quillory::gl {
namespace {

constexpr int kIndicesPerQuad = 6;
// Stands in for the field level of a quad without a texture, to tell it from a picture at 0 and a
// field above 0.
constexpr float kPlainColor = -1;
/// Halving a field wears thin strokes away, and it is smooth enough to be read coarsely.
constexpr float kFieldMipBias = -2;
constexpr float kPictureMipBias = -0.6f;
/// Of the screen. A plain quad as large as this, a dimmer say, is worth a draw of its own that reads no texture.
constexpr float kLargePlainShare = 1.f / 16;

float Area(const std::array<Vec2, 4>& corners);

/// Of the screen that a canvas which keeps its look must cover, counting each quad, before it is drawn from a picture
/// of its own: laying that picture over the screen costs about as much as a quad that fills it.
constexpr float kLeastCoverWorthCaching = 1.5f;

/// Tells whether a canvas looks as it did.
uint64_t LookOf(const UiDrawList& list) {
  StateHash hash;
  hash.Add(list.matrix);
  for (const UiQuad& quad : list.quads) {
    // The texture counts by its address, not its pixels, which is enough as long as a texture does
    // not change once made.
    hash.Add(quad.corners).Add(quad.uvs).Add(quad.color).Add(quad.texture.get()).Add(quad.fieldLevel);
    hash.Add(quad.clip.has_value());
    if (quad.clip) hash.Add(quad.clip->min).Add(quad.clip->max);
  }
  return hash.Value();
}

/// Of the screen, counting each quad.
float Cover(const UiDrawList& list, Int2 screenSize) {
  float pixels = 0;
  for (const UiQuad& quad : list.quads) {
    // Add leaves out clear quads too, so they cost nothing. Overlaps count again: two quads that
    // each fill the screen give 2.
    if (quad.color.a <= 0) continue;
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = Vec2(list.matrix * Vec4(quad.corners[i], 0, 1));
    pixels += Area(corners);
  }
  return pixels / (static_cast<float>(screenSize.x) * static_cast<float>(screenSize.y));
}

// Sums cross products around the outline, which must run from corner to neighbouring corner. The
// sign depends on the direction, so it is dropped: a 2 by 3 rectangle gives 12 or -12, and 6
// either way.
float Area(const std::array<Vec2, 4>& corners) {
  float twice = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % corners.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// GL takes an offset into the bound buffer as a pointer.
// NOLINTNEXTLINE(performance-no-int-to-ptr)
const void* ByteOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetEnabled(GLenum capability, bool isEnabled) { isEnabled ? glEnable(capability) : glDisable(capability); }

}  // namespace

UiPainter::UiPainter() : shader("ui.vert", "ui.frag"), plainShader("ui.vert", "ui.frag", "#define PLAIN\n") {
  // The vertex array remembers the attributes and the index buffer, but not the GL_ARRAY_BUFFER
  // binding, which Upload therefore sets again.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  GLuint location = 0;
  const auto addAttribute = [&](int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Locations count up from 0 in the order of the calls below, which must match the shader's
    // inputs. Bytes are normalised, so a colour part of 255 arrives as 1.
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), ByteOffset(offset));
  };
  addAttribute(4, GL_FLOAT, offsetof(Vertex, position));
  addAttribute(2, GL_FLOAT, offsetof(Vertex, uv));
  addAttribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  addAttribute(4, GL_FLOAT, offsetof(Vertex, clipMargins));
  addAttribute(1, GL_FLOAT, offsetof(Vertex, fieldLevel));
  addAttribute(2, GL_FLOAT, offsetof(Vertex, look));
  glBindVertexArray(0);
}

UiPainter::Cache::Cache(Int2 pixels) : size(pixels) {
  glBindTexture(GL_TEXTURE_2D, color);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  // The picture is laid over the screen pixel for pixel, so it needs neither mipmaps nor
  // smoothing.
  SetSampling(GL_TEXTURE_2D, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

UiPainter::Cost UiPainter::PaintScreen(std::span<const UiDrawList> lists, Int2 screenSize) {
  atlas.DropUnused();
  Mat4 projection = glm::ortho(0.f, float(screenSize.x), 0.f, float(screenSize.y));
  // Flattens depth, so that no canvas is cut off by the near or far plane whatever its z.
  projection[2][2] = 0;
  std::vector<const UiDrawList*> onScreen;
  for (const UiDrawList& list : lists) {
    // A canvas with nothing visible is left out, or it could pass for the top one and keep the
    // real one from the cache.
    const bool shows = std::ranges::any_of(list.quads, [](const UiQuad& quad) { return quad.color.a > 0; });
    if (!list.isInWorld && shows) onScreen.push_back(&list);
  }
  if (cache && cache->size != screenSize) cache.reset();

  // The top canvas, a panel say, is drawn from the cache once it has looked the same in two pictures.
  Cost cost;
  const std::optional<uint64_t> topLook = onScreen.empty() ? std::nullopt : std::optional(LookOf(*onScreen.back()));
  const bool isCached = topLook && cache && cache->look == topLook;
  // A panel that stays the same is drawn directly in the first picture, drawn into the cache and
  // laid from there in the second, and only laid from the third on. One that covers less than 1.5
  // screens goes on being drawn directly.
  const bool caches =
      !isCached && topLook && topLook == lastTopLook && Cover(*onScreen.back(), screenSize) >= kLeastCoverWorthCaching;
  // This must come before any other canvas is added, since its Flush draws all that is queued into
  // the cache.
  if (caches) cost = FillCache(*onScreen.back(), *topLook, projection, screenSize);
  if (!isCached && !caches && cache) {
    // The picture is out of date, so its look and its hold on the textures go; the framebuffer
    // stays for the next fill.
    cache->look.reset();
    cache->keepers.clear();
  }
  lastTopLook = topLook;

  const bool drawsCache = isCached || caches;
  for (const UiDrawList* list : std::span(onScreen).first(onScreen.size() - (drawsCache ? 1 : 0))) {
    Add(*list, projection, Vec2(screenSize));
  }
  if (drawsCache) {
    cost = cost + Flush();
    AddCache();
  }
  return cost + Flush();
}

UiPainter::Cost UiPainter::FillCache(const UiDrawList& top, uint64_t look, const Mat4& projection, Int2 screenSize) {
  if (!cache) cache.emplace(screenSize);
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, cache->framebuffer);
  // Starting from clear, premultiplied blending leaves colour and cover in a form that Flush can
  // lay over the screen like any other picture. The viewport is not set here, so the one in force
  // must already suit the screen.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  Add(top, projection, Vec2(screenSize));
  const Cost cost = Flush();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));

  cache->look = look;
  cache->keepers.clear();
  for (const UiQuad& quad : top.quads) {
    if (quad.texture) cache->keepers.push_back(quad.texture);
  }
  return cost;
}

void UiPainter::AddCache() {
  CountIntoBatch(cache->color, false, false);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // Corners from 0 to 1 become -1 to 1, the whole of clip space, so no projection is needed. The
    // look reads mipmap 0, and the margins of 1 clip nothing.
    vertices.push_back({.position = Vec4(corner * 2.f - 1.f, 0, 1),
                        .uv = corner,
                        .color = Rgba8::From(kWhite),
                        .clipMargins = Vec4(1),
                        .fieldLevel = 0,
                        .look = {0, 1}});
  }
}

UiPainter::Cost UiPainter::PaintWorld(std::span<const UiDrawList> lists, const Mat4& viewProjection, LayerMask layers,
                                      Int2 pictureSize) {
  std::vector<const UiDrawList*> shown;
  for (const UiDrawList& list : lists) {
    if (list.isInWorld && layers.Has(list.layer)) shown.push_back(&list);
  }
  // False sorts before true, so canvases that show through walls come last and lie over the
  // others. Column 3 of the matrix is the canvas's origin, whose depth stands for the whole
  // canvas; equal ones keep their order.
  std::ranges::stable_sort(shown, {}, [&](const UiDrawList* list) {
    return std::pair(list->showsThroughWalls, -(viewProjection * list->matrix[3]).z);
  });
  for (const UiDrawList* list : shown) Add(*list, viewProjection, Vec2(pictureSize));
  return Flush();
}

namespace {

/// 0 for none.
unsigned PageOf(const UiAtlas::Place& place) { return place.page ? unsigned{*place.page} : 0; }

/// The mip level to sample a textured quad at, and the width of its distance field's edge.
Vec2 LookOf(const UiQuad& quad, const UiAtlas::Place& place, float pixelArea) {
  std::array<Vec2, 4> texels;
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = place.uvs.At(quad.uvs[i]) * place.texels;
  // The root of the ratio of areas: 64 by 64 texels on 32 by 32 pixels give 2, so the level is 1
  // before the bias, 0.4 for a picture and -1 for a field. A quad without area counts as 1, and
  // the floor below keeps the logarithm finite.
  const float texelsPerPixel = pixelArea > 0 ? std::sqrt(Area(texels) / pixelArea) : 1;
  const bool isField = quad.fieldLevel > 0;
  return {std::log2(std::max(texelsPerPixel, 1e-3f)) + (isField ? kFieldMipBias : kPictureMipBias),
          isField ? std::min(texelsPerPixel / (2 * kFieldSpread), 2 * quad.fieldLevel) : 1};
}

}  // namespace

void UiPainter::Add(const UiDrawList& list, const Mat4& projection, Vec2 pixels) {
  const Mat4 matrix = projection * list.matrix;
  // Places are looked up below, so the textures must be loaded first; an unloaded one would get an
  // empty place.
  atlas.Load(list);
  const UiAtlas::Place nowhere;
  const bool testsDepth = list.isInWorld && !list.showsThroughWalls;
  for (const UiQuad& quad : list.quads) {
    if (quad.color.a <= 0) continue;
    std::array<Vec4, 4> clipped;
    std::array<Vec2, 4> onScreen;
    bool isInFront = true;
    for (size_t i = 0; i < quad.corners.size(); ++i) {
      clipped[i] = matrix * Vec4(quad.corners[i], 0, 1);
      // From the first corner that is level with the eye or behind it, the rest count as 0, which
      // avoids dividing by a w of 0. Only the area estimate suffers, as the vertices keep their
      // clip positions for GL to cut.
      isInFront = isInFront && clipped[i].w > 0;
      // Clip space is 2 wide, hence half the pixels. The shift to the picture's corner is left
      // out, as it does not change an area.
      onScreen[i] = isInFront ? Vec2(clipped[i]) / clipped[i].w * pixels / 2.f : Vec2(0);
    }
    const float pixelArea = Area(onScreen);

    const UiAtlas::Place& place = quad.texture ? atlas.PlaceOf(quad.texture) : nowhere;
    const Vec2 look = quad.texture ? LookOf(quad, place, pixelArea) : Vec2(0);
    // A plain quad joins a plain batch whatever its size, but starts one only if large: in 1600 by
    // 900 that takes 90,000 pixels, such as 300 by 300. Smaller ones go among the textured quads
    // and save a draw call.
    const bool isPlain = !quad.texture && ((!batches.empty() && batches.back().isPlain) ||
                                           pixelArea >= kLargePlainShare * pixels.x * pixels.y);
    CountIntoBatch(PageOf(place), testsDepth, isPlain);
    const float fieldLevel = quad.texture ? quad.fieldLevel : kPlainColor;
    for (size_t i = 0; i < quad.corners.size(); ++i) {
      const Vec2 corner = quad.corners[i];
      // Margins are measured in the canvas's own units: a corner at x 12 with a clip from 0 to 10
      // gets 12 on the left and -2 on the right.
      vertices.push_back({.position = clipped[i],
                          .uv = place.uvs.At(quad.uvs[i]),
                          .color = Rgba8::From(quad.color),
                          .clipMargins = quad.clip ? Vec4(corner - quad.clip->min, quad.clip->max - corner) : Vec4(1),
                          .fieldLevel = fieldLevel,
                          .look = look});
    }
  }
}

void UiPainter::CountIntoBatch(unsigned page, bool testsDepth, bool isPlain) {
  const auto accepts = [&](const Batch& batch) {
    return batch.testsDepth == testsDepth && batch.isPlain == isPlain &&
           (page == 0 || batch.page == 0 || batch.page == page);
  };
  // Only the last batch may take the quad, which keeps the painting order. Page 0 fits beside any
  // page: quads on pages 0, 3, 0 and 5 make two batches, the first three on page 3.
  if (batches.empty() || !accepts(batches.back())) batches.push_back({.isPlain = isPlain, .testsDepth = testsDepth});
  if (page != 0) batches.back().page = page;
  ++batches.back().quadCount;
}

void UiPainter::Upload() {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(vertices).size_bytes()), vertices.data(), GL_STREAM_DRAW);
  // The index pattern is the same for every quad, so the buffer is kept until the vertices outgrow
  // it.
  if (indexedVertices >= vertices.size()) return;

  // Twice the need, so that a slowly growing queue seldom rebuilds it: 100 quads have 400
  // vertices, and indices are made for 800.
  indexedVertices = 2 * vertices.size();
  std::vector<uint32_t> indices;
  for (uint32_t first = 0; first < indexedVertices; first += 4) {
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), GL_STATIC_DRAW);
}

UiPainter::Cost UiPainter::Flush() {
  // With nothing queued, GL's state is left untouched.
  if (batches.empty()) return {};
  Upload();
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  // The source is taken whole because its colours already carry their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const bool wasCulling = glIsEnabled(GL_CULL_FACE);
  // A quad may be turned or mirrored by its canvas, so both sides are drawn.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);

  int quadsDrawn = 0;
  for (const Batch& batch : batches) {
    (batch.isPlain ? plainShader : shader).Use();
    SetEnabled(GL_DEPTH_TEST, batch.testsDepth);
    glBindTexture(GL_TEXTURE_2D, batch.page);
    // The batches share one index buffer, and each starts where the last ended: after 3 quads that
    // is 72 bytes in.
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                   ByteOffset(sizeof(uint32_t) * kIndicesPerQuad * quadsDrawn));
    quadsDrawn += batch.quadCount;
  }
  const Cost cost{int(batches.size()), 2 * quadsDrawn};
  // Without this the next Flush would draw these quads again.
  vertices.clear();
  batches.clear();

  SetEnabled(GL_CULL_FACE, wasCulling);
  // Depth writes must come back on, as clearing the depth buffer has no effect without them.
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return cost;
}

}  // namespace quillory::gl
