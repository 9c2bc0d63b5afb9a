/*
 * Checks the generated cards by painting their textures and measuring their meshes. A card's
 * texture holds the face in its left half and the back in its right, which FaceOf and the pixel
 * comparisons rely on. RedShare turns a face into one number, so that suit colours can be tested
 * without reference pictures. The last test writes a sheet for the eye and is skipped unless its
 * environment variable is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "art/Palette.h"
#include "art/cards/CardFaces.h"
#include "engine/render/Png.h"
#include "engine/storage/Files.h"

namespace quillory {
namespace {

constexpr CardSuit kSuits[] = {CardSuit::Clubs, CardSuit::Diamonds, CardSuit::Hearts, CardSuit::Spades};

/// Of the pixels that are neither paper nor nearly grey, the share that are more red than blue.
float RedShare(const Bitmap& face) {
  int coloured = 0, red = 0;
  for (const Rgba8 pixel : face.pixels) {
    const int spread = std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
    // Dark pixels count as coloured even when grey, so black ink weighs against red: (20, 20, 20)
    // is counted but not red, (200, 30, 40) is both, and white, with a sum of 765, is left out.
    if (pixel.r + pixel.g + pixel.b > 600 || (spread < 40 && pixel.r > 90)) continue;
    ++coloured;
    if (pixel.r > pixel.b + 60) ++red;
  }
  // A face with no coloured pixel gives 0 rather than a division by zero, and so fails as a red
  // suit.
  return coloured ? float(red) / float(coloured) : 0;
}

/// The left half of a card's texture.
Bitmap FaceOf(const Bitmap& sides) {
  Bitmap face(sides.width / 2, sides.height);
  for (int y = 0; y < face.height; ++y) {
    for (int x = 0; x < face.width; ++x) face.At(x, y) = sides.At(x, y);
  }
  return face;
}

// Goes through all four suits and the ranks 2 to ace, collecting texture pointers and face pixels
// in sets, where a duplicate would lower the final counts.
TEST(PlayingCardTest, EveryCardOfTheDeckIsOneDrawWithAFaceOfItsOwnInItsSuitsColourAndTheSameBack) {
  const Bitmap back = CardBack()->Paint();
  std::set<TexturePtr> textures;
  std::set<std::string> faces;
  for (const CardSuit suit : kSuits) {
    for (int rank = 2; rank <= kAce; ++rank) {
      const Shape card = PlayingCard(rank, suit);
      ASSERT_EQ(card.Parts().size(), 1);
      const TexturePtr sides = card.Parts()[0].material->texture;
      EXPECT_EQ(sides, CardSides(rank, suit));
      textures.insert(sides);
      const Bitmap picture = sides->Paint();
      ASSERT_EQ(Int2(picture.width, picture.height), sides->size);
      ASSERT_EQ(Int2(picture.width, picture.height), Int2(2 * back.width, back.height));
      // Twelve sample points, corners included, stand for the whole back; adding back.width moves
      // each into the right half.
      for (const int x : {0, back.width / 3, back.width / 2, back.width - 1}) {
        for (const int y : {0, back.height / 2, back.height - 1})
          ASSERT_EQ(picture.At(back.width + x, y), back.At(x, y));
      }
      const Bitmap face = FaceOf(picture);
      // The length is given explicitly because pixel bytes may be zero, which would otherwise end
      // the string early.
      faces.emplace(reinterpret_cast<const char*>(face.pixels.data()), face.pixels.size() * sizeof(Rgba8));
      // Jack to king get wider limits, above 0.7 instead of 0.9 for red and below 0.6 instead of
      // 0.02 for black, which leaves room for other colours in their pictures.
      const bool isCourt = rank >= kJack && rank < kAce;
      if (IsRed(suit)) {
        EXPECT_GT(RedShare(face), isCourt ? 0.7f : 0.9f) << rank << " of " << int(suit);
      } else {
        EXPECT_LT(RedShare(face), isCourt ? 0.6f : 0.02f) << rank << " of " << int(suit);
      }
    }
  }
  // Four suits by 13 ranks. The first count shows that no two cards share a texture, the second
  // that no two faces are painted alike.
  EXPECT_EQ(textures.size(), 52);
  EXPECT_EQ(faces.size(), 52);
  // Rank 1 is another name for the ace and must give the very same texture; 0 and 15 lie just
  // outside the accepted range.
  EXPECT_EQ(CardSides(1, CardSuit::Hearts), CardSides(kAce, CardSuit::Hearts));
  EXPECT_THROW(CardSides(15, CardSuit::Hearts), std::out_of_range);
  EXPECT_THROW(CardSides(0, CardSuit::Hearts), std::out_of_range);
}

TEST(PlayingCardTest, LaidDownItShowsItsFaceUpOrItsBackAndItsTrianglesFaceTheWayTheyAreShaded) {
  for (const float pitch : {90.f, -90.f}) {
    const Shape card = PlayingCard(7, CardSuit::Clubs).Turned(pitch, 0, 0);
    const Bounds bounds = card.Measure();
    // A quarter turn about x swaps the card's height and thickness, so its thin side now measures
    // the vertical extent.
    EXPECT_NEAR(bounds.max.y - bounds.min.y, kCardSize.z, 1e-5f);
    EXPECT_NEAR(bounds.max.z - bounds.min.z, kCardSize.y, 1e-5f);
    for (const Shape::Part& part : card.Parts()) {
      const Mesh& mesh = part.mesh;
      for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto [a, b, c] = mesh.Corners(first);
        const Vec3 shaded = mesh.vertices[mesh.indices[first]].normal;
        // The cross product gives the side from which the corners run anticlockwise. A positive
        // dot product means that this side agrees with the normal used for shading; a triangle
        // wound the wrong way would give a negative one.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), shaded), 0);
      }
    }
    // The face's vertices come first, and its picture is the left half.
    const Vertex& face = card.Parts()[0].mesh.vertices[0];
    EXPECT_LE(face.uv.x, 0.5f);
    EXPECT_NEAR(face.normal.y, pitch > 0 ? 1 : -1, 1e-5f);
  }
}

TEST(PlayingCardTest, AStackGrowsWithItsCardsAndShowsOnlyBacks) {
  const float low = CardStack(10).Measure().max.y;
  const float high = CardStack(52).Measure().max.y;
  // Ten cards reach 0.003 and 52 reach 0.0156. The tolerance is a third of one card's thickness,
  // so a single card too many or too few fails.
  EXPECT_NEAR(low, 10 * 0.0003f, 1e-4f);
  EXPECT_NEAR(high, 52 * 0.0003f, 1e-4f);
  const Shape stack = CardStack(52);
  for (const Shape::Part& part : stack.Parts()) {
    // Parts without a texture are passed over; whatever has one must use the back's.
    if (part.material->texture) {
      EXPECT_EQ(part.material->texture, CardBack());
    }
  }
}

/// A sheet of the whole deck and its back, to look at, where screenshots are wanted.
TEST(PlayingCardTest, PaintsASheetOfTheDeck) {
  const char* folder = std::getenv("QUILLORY_SCREENSHOTS");
  if (!folder) GTEST_SKIP();
  // Four pixels more than a card each way, which stay green as a gap between neighbours.
  const Int2 cell = CardBack()->size + 4;
  Bitmap sheet(cell.x * 14, cell.y * 4, Palette::kGreen);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 14; ++column) {
      // Columns 0 to 12 hold the ranks 2 to 14, the ace last; column 13 shows the back in every
      // row.
      const Bitmap face = column < 13 ? FaceOf(CardSides(column + 2, kSuits[row])->Paint()) : CardBack()->Paint();
      for (int y = 0; y < face.height; ++y) {
        // Rows are counted down from 3, so clubs, row 0, take the cells with the highest y.
        for (int x = 0; x < face.width; ++x) sheet.At(column * cell.x + x, (3 - row) * cell.y + y) = face.At(x, y);
      }
    }
  }
  EXPECT_TRUE(Files::Replace(std::filesystem::path(folder) / "card-deck.png", EncodePng(sheet)));
}

}  // namespace
}  // namespace quillory
