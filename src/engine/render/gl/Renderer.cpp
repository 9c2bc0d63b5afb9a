/*
 * Draws a whole picture: the world through the live camera into an offscreen target, overlay
 * cameras on top, then a copy to the framebuffer that was bound at the start, and last the
 * screen's UI at full resolution. Without a live camera the output is just cleared to black before
 * the UI. The counters in the shared RenderStats are reset first and saved at the end, so Stats()
 * tells of the last finished picture.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/UiPainter.h"
#include "engine/render/gl/WorldPainter.h"

namespace quillory {
namespace {

/// By GraphicsQuality.
constexpr std::array<gl::Tier, 3> kTiers{{
    {.mostRows = 432, .shadowTexels = 1024, .hasHighlights = false, .movingShadowReach = 0},
    {.mostRows = 1080, .shadowTexels = 2048, .hasHighlights = true, .movingShadowReach = 6},
    {.mostRows = 1440, .shadowTexels = 2048, .hasHighlights = true, .movingShadowReach = 12},
}};

void Count(gl::UiPainter::Cost cost) {
  Service<RenderStats>().drawCalls += cost.drawCalls;
  Service<RenderStats>().triangles += cost.triangles;
}

// Clearing obeys the scissor test and the depth mask, so these have to be reset before the first
// Clear, whatever the last picture left behind.
void ResetState() {
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(true);
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

class Renderer::Pipeline {
 public:
  void Draw(bool waitsForLight) {
    Service<RenderStats>() = {};
    ResetState();
    const std::vector<UiDrawList>& canvases = CollectUiDrawLists();
    if (const std::optional<CameraView> view = Camera::LiveView()) {
      DrawWorld(*Camera::Live(), *view, canvases, waitsForLight);
    } else {
      glViewport(0, 0, Screen::Current().size.x, Screen::Current().size.y);
      Clear(kBlack);
    }
    Count(ui.PaintScreen(canvases, Screen::Current().size));
    resources.DropUnused();
    stats = Service<RenderStats>();
  }

  RenderStats stats;

 private:
  void DrawWorld(const Camera& live, const CameraView& view, std::span<const UiDrawList> canvases, bool waitsForLight) {
    GLint output = 0;
    // Remembered because drawing the world binds other framebuffers. This is how Capture redirects
    // the picture to its own target.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    const gl::Tier& tier = kTiers.at(static_cast<size_t>(graphicsQuality.Get()));
    const Int2 screen = Screen::Current().size;
    // The scale is capped at 1, so a small screen is never enlarged. With 432 rows at most, a 1920
    // by 1080 screen is scaled by 0.4 and drawn at 768 by 432.
    const Int2 size = glm::ceil(Vec2(screen) * std::min(1.f, tier.mostRows / static_cast<float>(screen.y)));

    // Runs before the picture is bound, so it may bind framebuffers of its own.
    const Culler seenLive = world.Prepare(live, view, tier, waitsForLight);
    if (!picture || picture->size != size) picture.emplace(size);
    picture->Bind();
    Clear(Environment::Current().Now().fog);
    const auto draw = [&](const Culler& seen) {
      world.Draw(seen);
      Count(ui.PaintWorld(canvases, seen.view.ProjectionMatrix() * seen.view.ViewMatrix(), seen.camera.layers, size));
    };
    draw(seenLive);
    for (const Camera* overlay : Camera::Overlays()) {
      // Colours are kept, but depth starts afresh, so an overlay's things cover the live camera's
      // however near those are.
      glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      draw(Culler(*overlay, overlay->View()));
    }

    picture->CopyTo(output, screen, stretch);
  }

  // Declared before `world`, which holds on to it and so must be built later and destroyed sooner.
  gl::Resources resources;
  gl::WorldPainter world{resources};
  gl::UiPainter ui;
  std::optional<gl::RenderTarget> picture;
  gl::Shader stretch{"screen.vert", "picture.frag"};
};

Renderer::Renderer() : pipeline(std::make_unique<Pipeline>()) {}

// Defined here, where Pipeline is complete, as the unique_ptr needs for deleting it.
Renderer::~Renderer() = default;

void Renderer::Draw() { pipeline->Draw(/*waitsForLight=*/false); }

void Renderer::Finish() { glFinish(); }

Bitmap Renderer::Capture() {
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  // Its constructor leaves it bound, so the Draw below takes it for the output.
  const gl::RenderTarget target(Screen::Current().size);
  pipeline->Draw(/*waitsForLight=*/true);

  Bitmap bitmap(target.size.x, target.size.y);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // Blending may have left any alpha in the target; the bitmap is made opaque.
  for (Rgba8& pixel : bitmap.pixels) pixel.a = 255;
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
  return bitmap;
}

RenderStats Renderer::Stats() const { return pipeline->stats; }

}  // namespace quillory
