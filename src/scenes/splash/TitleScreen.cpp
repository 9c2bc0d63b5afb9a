/*
 * Adds one canvas under the parent, puts the backdrop on it first and the two headings after it,
 * and places each by an anchor, an offset and a size.
 */
#include "scenes/splash/TitleScreen.h"

#include "art/ui/SplashArt.h"
#include "art/ui/Widgets.h"
#include "engine/ui/Canvas.h"

namespace quillory {

void BuildTitleScreen(SceneObject& parent) {
  auto& canvas = parent.AddChild("TitleScreen").Add<Canvas>(1);
  Image& backdrop = AddSkin(canvas.object, "Backdrop", SplashArt::Backdrop(), SplashArt::kBackdropSize);
  backdrop.rect.At(Anchor::kBottom, {0, 0}, SplashArt::kBackdropSize);

  Label& title = AddHeading(canvas.object, "QUILLORY", 168);
  // The object's name is set apart from the words it shows.
  title.object.name = "Title";
  title.color = Theme::kGold;
  title.style.outlineWidth = 0.13f;
  title.style.shadowOffset = {0.02f, -0.09f};
  title.rect.At(Anchor::kTop, {0, -52}, {900, 190});

  Label& motto = AddHeading(canvas.object, "DIG YOUR WAY OUT", 46);
  motto.object.name = "Motto";
  motto.rect.At(Anchor::kTop, {0, -226}, {760, 60});
}

}  // namespace quillory
