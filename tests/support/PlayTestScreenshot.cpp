#include <cstdlib>

#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/window/OffscreenGl.h"
#include "support/PlayTest.h"

namespace quillory {

Renderer& PlayTest::TheRenderer() {
  TheApp();
  UseOffscreenGl(Screen::Current().size);
  static auto* renderer = new Renderer();  // Never ended, for the driver may be gone by the time statics are.
  return *renderer;
}

Bitmap PlayTest::Screenshot(const std::string& name) {
  Bitmap picture = TheRenderer().Capture();
  if (const char* folder = std::getenv("QUILLORY_SCREENSHOTS")) {
    const Files::Result written = Files::Replace(std::filesystem::path(folder) / (name + ".png"), EncodePng(picture));
    EXPECT_TRUE(written) << written.error;
  }
  return picture;
}

}  // namespace quillory
