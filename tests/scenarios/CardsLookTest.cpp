#include <functional>

#include "art/cards/PlayingCard.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gameplay/GamePlay.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

/// The lunch hall as the game plays it, looked at from the stool of the card table.
class CardsLookTest : public PlayTest {
 protected:
  CardsLookTest() { setup.scenes = {{"GamePlay", BuildGamePlay}}; }

  /// The card table is the middle one of the three.
  SceneObject& CardTable() {
    std::vector<SceneObject*> tables;
    const std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
      if (object.name == "GameTable") tables.push_back(&object);
      for (SceneObject* child : std::vector(object.Children())) walk(*child);
    };
    walk(*Root().FindChild("LunchHall"));
    std::ranges::sort(tables, {}, [](SceneObject* table) { return table->transform.Position().x; });
    return *tables.at(1);
  }
};

TEST_F(CardsLookTest, ARowOfCardsOnTheCardTableReadsByDayAndByNight) {
  Frames();
  SetScreenSize({1280, 720});
  SceneObject& table = CardTable();
  for (SceneObject* shown = &table; shown; shown = shown->Parent()) shown->SetActive(true);  // Shown at lunch.
  Frames();
  const Transform& top = table.FindChild("TableTop")->transform;
  const Transform& seat = table.FindChild("PlayerSpot")->transform;

  SceneObject& cards = Root().AddChild("Cards", top.Position() + kUp * 0.001f, top.Rotation());
  const std::pair<int, CardSuit> row[] = {
      {kAce, CardSuit::Spades},  {2, CardSuit::Hearts},      {7, CardSuit::Clubs},       {10, CardSuit::Diamonds},
      {kJack, CardSuit::Hearts}, {kQueen, CardSuit::Spades}, {kKing, CardSuit::Diamonds}};
  // Each card is an object of its own, as the game moves them.
  const auto lay = [&](const Shape& card, Vec3 at, Quat rotation) {
    cards.AddChild("Card", at, rotation).Add<MeshRenderer>(card.ToModel());
  };
  float x = -0.252f;
  for (const auto& [rank, suit] : row) {
    lay(PlayingCard(rank, suit), {x, kCardSize.z / 2, -0.05f}, Euler(90, 0, 0));
    x += 0.072f;
  }
  lay(PlayingCard(5, CardSuit::Clubs), {x, kCardSize.z / 2, -0.05f}, Euler(-90, 0, 0));
  lay(CardStack(40), {0.1f, 0, 0.18f}, Euler(0, 12, 0));
  // One half turned over, as a card is drawn: its back and its face both show.
  lay(PlayingCard(9, CardSuit::Hearts), {-0.1f, 0.05f, 0.1f}, Euler(0, 0, -60) * Euler(90, 0, 0));

  // As a seated player leans over the table, and then close enough that a card is a quarter of the screen high.
  Environment& environment = *Root().FindInChildren<Environment>();
  const Vec3 middle = cards.transform.Position() - seat.Forward() * 0.05f;
  for (const auto& [name, back, up] : {std::tuple{"table", 0.42f, 0.5f}, {"close", 0.16f, 0.24f}}) {
    const Vec3 eye = middle - seat.Forward() * back + kUp * up;
    Camera::Live()->transform.SetPose(eye, LookRotation(middle - eye));
    for (const auto& [time, blend] : {std::pair{"day", 0.f}, {"night", 1.f}}) {
      environment.blendFactor = blend;
      const Bitmap picture = Screenshot(std::string("cards-") + name + "-" + time);
      if (name != std::string("close")) continue;
      // The white paper of the seven faces shows plainly, under the hall's lamps as well as by day.
      const auto paper = std::ranges::count_if(picture.pixels, [](Rgba8 pixel) {
        const int low = std::min({pixel.r, pixel.g, pixel.b});
        return low > 150 && std::max({pixel.r, pixel.g, pixel.b}) - low < 40;
      });
      EXPECT_GT(float(paper) / float(picture.pixels.size()), 0.09f) << time;
    }
  }
}

}  // namespace
}  // namespace quillory
