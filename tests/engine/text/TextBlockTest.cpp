/*
 * Lays out and paints text and checks which glyphs appear, in what order, on how many lines and at
 * what size. Glyphs reduces a layout to its textures, and GlyphOf gives the texture of a letter
 * standing alone, so comparing the two shows both order and joining. Ink measures painted pixels
 * instead.
 */
#include <gmock/gmock.h>

#include "engine/math/Random.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextBitmap.h"
#include "engine/text/TextBlock.h"

namespace quillory {
namespace {

using testing::ElementsAre;

constexpr Vec2 kRoomy{2000, 500};

const TextStyle kWithSprite{.sprites = {{std::make_shared<Texture>(Int2(8), [] { return Bitmap(8, 8, kWhite); })}}};

/// From left to right, line by line.
std::vector<TexturePtr> Glyphs(std::string_view text, Vec2 box = kRoomy) {
  std::vector<TexturePtr> glyphs;
  for (const auto& mark : TextBlock(text, kWithSprite).LayOut(box).marks) glyphs.push_back(mark.glyph.texture);
  return glyphs;
}

TexturePtr GlyphOf(std::string_view letter) { return Glyphs(letter).at(0); }

/// Around the pixels that `text` covers by more than half.
Rect Ink(std::string_view text, const TextStyle& style) {
  Bitmap bitmap(300, 200);
  PaintText(bitmap, text, {{0, 0}, {300, 200}}, kWhite, style);
  Rect ink{Vec2(kInfinity), Vec2(-kInfinity)};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // The far corner is x + 1, y + 1 because a pixel covers a whole unit. If nothing is painted,
      // the rectangle stays inverted at infinity.
      if (bitmap.At(x, y).a > 127) ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
    }
  }
  return ink;
}

TEST(TextBlockTest, ArabicJoinsAlsoAcrossAColourTag) {
  // Between two neighbours the middle letter takes a joined form, so its standalone glyph must not
  // appear.
  EXPECT_THAT(Glyphs("سلم"), testing::Not(testing::Contains(GlyphOf("ل"))));
  EXPECT_EQ(Glyphs("س<color=red>ل</color>م"), Glyphs("سلم"));
}

TEST(TextBlockTest, ArabicRunsRightToLeftAroundNumbersThatDoNot) {
  // Read from the right: the first letter, the number, the sprite, the last letter. The digits
  // keep their own order from left to right, and spaces leave no mark.
  EXPECT_THAT(Glyphs("د <color=green>12</color><sprite=0> ر"),
              ElementsAre(GlyphOf("ر"), kWithSprite.sprites[0].texture, GlyphOf("1"), GlyphOf("2"), GlyphOf("د")));
}

TEST(TextBlockTest, ArabicWrapsInReadingOrder) {
  // Room for exactly two words, so the first two in reading order share the top line and the third
  // wraps.
  const float twoWords = TextBlock("د ر", {}).PreferredSize().x;
  EXPECT_THAT(Glyphs("د ر و", {twoWords, 500}), ElementsAre(GlyphOf("ر"), GlyphOf("د"), GlyphOf("و")));
}

TEST(TextBlockTest, OtherFontsStandInForWhatTheMainOneLacks) {
  const TexturePtr missing = GlyphOf("\U0010FFFD");
  for (const char* letter : {"Ж", "→", "★", "✓", "\uFFFD"}) EXPECT_NE(GlyphOf(letter), missing) << letter;
  // The second is two code points, a sign and the selector that asks for its emoji form, and must
  // still give a single mark.
  for (const char* emoji : {"😀", "⚠\uFE0F"}) {
    const auto marks = TextBlock(emoji, {}).LayOut(kRoomy).marks;
    ASSERT_EQ(marks.size(), 1U) << emoji;
    EXPECT_TRUE(marks[0].glyph.isPicture) << emoji;
  }
}

TEST(TextBlockTest, AMissingFontNamesItsPackage) {
  EXPECT_THAT([] { Fonts("/nowhere"); }, testing::ThrowsMessage<std::runtime_error>(
                                             testing::HasSubstr("install the package fonts-league-spartan")));
}

TEST(TextBlockTest, LinesBreakAtSpacesAndOverflowIsNoticed) {
  const Vec2 twoWords = TextBlock("dig dig", {}).PreferredSize();
  const struct {
    const char* text;
    Vec2 box;
    int lines;
    bool overflows;
  } cases[] = {
      {"", {0, 0}, 0, false},
      {"dig dig", twoWords, 1, false},
      {"dig dig dig", {twoWords.x, 500}, 2, false},
      {"dig dig dig", twoWords, 2, true},
      {"dig\n\ndig", kRoomy, 3, false},
      {"digdigdig", {twoWords.x, 500}, 2, true},
      {"dig", {0, 500}, 3, true},
  };
  // A box of exactly the preferred size must not overflow. A word wider than the box is cut
  // between letters, so at width 0 "dig" takes three lines, and such a cut counts as overflow even
  // when the height suffices.
  for (const auto& each : cases) {
    const TextLayout layout = TextBlock(each.text, {}).LayOut(each.box);
    EXPECT_EQ(layout.lineCount, each.lines) << each.text;
    EXPECT_EQ(layout.overflows, each.overflows) << each.text;
  }
}

TEST(TextBlockTest, ATextShrinksNoFurtherThanItMustOrMay) {
  const TextBlock block("Shovel", {.size = 40, .minSize = 20});
  const Vec2 full = block.PreferredSize();
  EXPECT_EQ(block.LayOut(kRoomy).size, 40);
  // Three quarters of the width calls for 40 * 0.75 = 30. A quarter would call for 10, so the size
  // stops at the minimum of 20 and the text overflows.
  const TextLayout narrow = block.LayOut({full.x * 0.75f, 500});
  EXPECT_NEAR(narrow.size, 30, 0.2f);
  EXPECT_FALSE(narrow.overflows);
  EXPECT_EQ(block.LayOut(full / 4.f).size, 20);
  EXPECT_TRUE(block.LayOut(full / 4.f).overflows);
}

TEST(TextBlockTest, CapitalsAreCentredAlignedAndOutlined) {
  const Rect centred = Ink("HH", {.size = 100});
  EXPECT_NEAR(centred.Center().x, 150, 2);  // The blanks at the two sides of a letter differ.
  EXPECT_NEAR(centred.Center().y, 100, 0.5f);
  EXPECT_NEAR(centred.Size().y, 100 * kCapitalHeight, 1);

  const Rect cornered = Ink("HH", {.size = 100, .align = TextAlign::Right, .anchor = TextAnchor::Top});
  EXPECT_NEAR(cornered.max.x, 293, 7);
  EXPECT_NEAR(cornered.max.y, 185, 5);

  const Rect backed = Ink("HH", {.size = 100, .outlineWidth = 0.1f, .shadowOffset = {0, -0.05f}});
  // The outline adds 0.1 * 100 = 10 on each side. The shadow moves down by another 5, so the lower
  // edge grows by 15 and the upper one by 10.
  EXPECT_LE(Distance(backed.min, centred.min - Vec2(10, 15)), 1);
  EXPECT_LE(Distance(backed.max, centred.max + Vec2(10, 10)), 1);
}

TEST(TextBlockTest, AnyJumbleOfTagsScriptsAndBytesCanBePainted) {
  const std::string_view pieces[] = {"<",      ">",      "<s>",    "</s>", "<color=red>", "</color>", "<sprite=0>",
                                     "\n",     " ",      "a",      "ل",    "ا",           "\u064E",   "\u200D",
                                     "\uFE0F", "\u202E", "\u2029", "😀",    "\xFF",        "\xD9",     "7"};
  RandomStream random(1);
  Bitmap bitmap(16, 16);
  for (int round = 0; round < 100; ++round) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += pieces[random.Range(0, int(std::size(pieces)))];
    // The box's far corner can fall below its near one at -20, and text can lie outside the
    // bitmap. The fixed seed repeats the same jumbles in each run.
    EXPECT_NO_THROW(PaintText(bitmap, text, {{-20, -20}, Vec2(random.Range(-30, 60))}, kWhite, kWithSprite)) << text;
  }
}

}  // namespace
}  // namespace quillory
