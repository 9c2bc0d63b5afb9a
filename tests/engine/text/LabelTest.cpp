/*
 * Changes a label's text, style, colour and size directly and checks that the next call to
 * Overflows or Paint already reflects the change, with no frame in between.
 */
#include "engine/text/Label.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class LabelTest : public AppTest {
 protected:
  std::vector<UiQuad> Quads() const {
    std::vector<UiQuad> quads;
    label.Paint({{0, 0}, {500, 100}}, 1, quads);
    return quads;
  }

  Label& label = Root().AddChild("Label").Add<Label>();
};

TEST_F(LabelTest, ItFollowsItsTextStyleAndRectangle) {
  label.rect.Sized({100, 40});
  label.SetText("Dig");
  EXPECT_FALSE(label.Overflows());
  label.SetText("Dig a tunnel");
  EXPECT_TRUE(label.Overflows());
  // Lets the text shrink down to size 12 instead of overflowing, which is enough for a width of
  // 100 but not for the 20 set next.
  label.style.minSize = 12;
  EXPECT_FALSE(label.Overflows());
  label.rect.Sized({20, 40});
  EXPECT_TRUE(label.Overflows());
  label.rect.Sized({kFit, kFit});
  EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, ItsColourTintsUntaggedLettersAndFadesEverything) {
  label.style.sprites = {{std::make_shared<Texture>(Int2(1), [] { return Bitmap(1, 1); })}};
  label.color = Color::Hex(0x0000FF, 0.5f);
  label.SetText("a<color=#00FF00>b<sprite=0></color>");
  using testing::Field;
  // The tag replaces the label's blue but keeps its alpha of 0.5. The sprite takes neither colour:
  // it stays white and only fades.
  EXPECT_THAT(Quads(), testing::ElementsAre(Field(&UiQuad::color, label.color),
                                            Field(&UiQuad::color, Color::Hex(0x00FF00, 0.5f)),
                                            Field(&UiQuad::color, kWhite.WithAlpha(0.5f))));
}

}  // namespace
}  // namespace quillory
