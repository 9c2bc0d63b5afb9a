/*
 * The level itself lives in `graphicsQuality`; the caption and the stored preference follow it.
 * Building the button applies the stored level, and each press moves one level on, rewrites the
 * caption and saves.
 */
#include "scenes/QualityButton.h"

#include "art/Palette.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace quillory {
namespace {

constexpr std::string_view kKey = "graphicsQuality";
// Indexed by the value of GraphicsQuality, so the order has to match. Its size also sets where the
// round ends.
constexpr std::array kNames{"Low", "Medium", "High"};

int Level() { return static_cast<int>(graphicsQuality.Get()); }

void SetLevel(size_t level, Label& caption) {
  // Wraps round: a press at 2, "High", asks for 3 and gets 0, "Low".
  graphicsQuality = static_cast<GraphicsQuality>(level % kNames.size());
  caption.SetText(fmt::format("Quality: {}", kNames[Level()]));
}

}  // namespace

void BuildQualityButton(SceneObject& root) {
  SceneObject& face = root.AddChild("Hud").Add<Canvas>().object.AddChild("QualityButton");
  face.Add<Image>(Palette::kNavy).rect.At(Anchor::kTopRight, {-20, -20}, {280, 70});
  Label& caption = face.AddChild("Caption").Add<Label>();
  // With nothing stored yet, the level already in force is the fallback, so it stays as it is.
  SetLevel(Preferences::Current().GetInt(kKey, Level()), caption);
  face.Add<Button>().onClick.Subscribe(caption, [&caption] {
    SetLevel(Level() + 1, caption);
    Preferences::Current().SetInt(kKey, Level());
  });
}

}  // namespace quillory
