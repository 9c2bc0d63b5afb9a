#include "scenes/gameplay/wiring/CardGame.h"

#include "art/Palette.h"
#include "art/lunch/CardTable.h"
#include "art/lunch/CupGame.h"
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/people/clips/Clips.h"
#include "art/sound/Sound.h"
#include "art/sound/effects/Games.h"
#include "art/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/cards/Hi_LowCardManager.h"
#include "minigames/cards/ShuffleManager.h"
#include "scenes/gameplay/panels/MinigamePanels.h"
#include "scenes/gameplay/wiring/GameSet.h"

namespace quillory {
namespace {

using namespace Palette;

/// Twelve cards make six tricks, so that equal points, a draw, can come of a suit whose ranks all differ.
constexpr int kDealt = 12;
constexpr float kOnFelt = 0.0015f;  ///< Metres above the felt that a card lies.
constexpr Vec3 kDeck{0, kOnFelt, 0.2f};
constexpr Vec3 kPlayerHand{-0.245f, kOnFelt, -0.02f};  ///< A hand fans out to the right of its point.
constexpr Vec3 kOpponentHand{-0.245f, kOnFelt, 0.43f};
constexpr Vec3 kPlayerPlays{0, kOnFelt, 0.11f};
constexpr Vec3 kOpponentPlays{0, kOnFelt, 0.3f};
constexpr Vec3 kDiscards{0.34f, kOnFelt, 0.21f};
constexpr Vec3 kFan{0.07f, 0.0005f, 0};
constexpr float kRing = 0.2f;  ///< Metres: the shuffle's ring stays on the felt.
constexpr float kShuffleLift = 0.05f;
constexpr float kDrawLift = 0.06f;
constexpr Vec3 kFaceUp{270, 0, 0};  ///< A half turn over from face down, the top away from the player.
constexpr float kPopUp = 1.25f;
constexpr float kLastTrickSettles =
    1.6f;  ///< Seconds from the last comparison to the result: the cards reach the pile.
constexpr Vec3 kEye{0, 0.5f, -0.52f};
constexpr Vec3 kLooksAt{0, 0.17f, 0.4f};
constexpr float kFieldOfView = 60;
constexpr float kTurnButtonHeight = 200;  ///< Canvas units: clear of the round buttons that the other games keep below.

/// Ace, king, queen, jack and ten down to two: a deal takes the first ones.
constexpr int kRanksDealtFirst[] = {kAce, kKing, kQueen, kJack, 10, 9, 8, 7, 6, 5, 4, 3, 2};

const CardsSO& Catalogue() {
  static const CardsSO catalogue = [] {
    CardsSO made;
    for (const CardType suit : {CardType::Clubs, CardType::Diamonds, CardType::Hearts, CardType::Spades}) {
      AllCards entry{.cardType = suit};
      for (const int rank : kRanksDealtFirst) {
        entry.cards.emplace_back("Card", [rank, suit](SceneObject& card) {
          card.Add<MeshRenderer>(CardTable::DealtCard(rank, static_cast<CardSuit>(suit)));
          card.Add<CardPriority>().cardPriority = rank;
          card.transform.SetLocalRotation(Euler(90, 0, 0));
        });
      }
      made.allcards.push_back(std::move(entry));
    }
    return made;
  }();
  return catalogue;
}

Look CardSharp() {
  Look look = Cast::AgilitySeller();
  look.hair = Hair::Quiff;
  look.hairColor = kInk;
  look.beard = Beard::Goatee;
  look.hat = Hat::None;
  look.extras = {Extra::Sunglasses, Extra::GoldChain};
  return look;
}

/// The points under the leave button, named, so that the inmate's face stays clear; the advice at the bottom left and
/// the your-turn button on the right, so that the player's hand shows between them.
void PlaceControls(SceneObject& set, const MiniGameUIManager& ui) {
  UiRect& points = *ui.playerPointsTMP->object.Parent()->Find<UiRect>();
  points.At(Anchor::kTopLeft, {40, -120}, {kFit, kFit});
  SceneObject& names = AddRow(*points.object.Parent(), {kFit, kFit}, 64);
  names.name = "PointNames";
  names.Find<UiRect>()->At(Anchor::kTopLeft, {44, -196}, {kFit, kFit});
  AddHeading(names, "You", 26);
  AddHeading(names, "Him", 26);
  Button& turn = *ui.yourTurnBtn;
  turn.rect.At(Anchor::kBottomRight, {-40, kTurnButtonHeight}, turn.rect.size);
  for (SceneObject* child : set.FindChild("GameHud")->Children()) {
    if (child->name == "Leave") continue;
    if (auto* advice = child->Find<Label>()) {
      advice->style.align = TextAlign::Left;
      advice->rect.At(Anchor::kBottomLeft, {32, 40}, {560, 60});
    }
  }
}

SoundEffect AddSound(SceneObject& holder, const char* name, Sound (*recipe)(), float volume) {
  auto& source = holder.AddChild(name).Add<AudioSource>();
  source.pitchSpread = 0.03f;
  return {source, MakeClip(name, recipe), volume};
}

Transform& Point(SceneObject& set, const std::string& name, Vec3 at) { return set.AddChild(name, at).transform; }

}  // namespace

Hi_LowCardManager& BuildCardGame(SceneObject& parent, const GameTableSpots& table, MiniGameUIManager& ui,
                                 const Camera& eyes) {
  SceneObject& holder = parent.AddChild("CardGame");
  auto& game = holder.Add<Hi_LowCardManager>();
  SceneObject& set = holder.AddChild("CardsSet");
  set.transform.SetPose(table.tableTop->Position(), table.tableTop->Rotation());
  game.objToEnable = set;

  game.cardsSo = &Catalogue();
  game.parentTransform = Point(set, "Deck", kDeck);
  game.playerstartPoint = Point(set, "PlayerHand", kPlayerHand);
  game.opponentstartPoint = Point(set, "OpponentHand", kOpponentHand);
  game.playerTurnPoint = Point(set, "PlayerPlays", kPlayerPlays);
  game.opponentTurnPoint = Point(set, "OpponentPlays", kOpponentPlays);
  game.discardPos = Point(set, "Discards", kDiscards);
  game.cardBorderVfx = Template("WinningFrame", [](SceneObject& frame) {
    frame.Add<MeshRenderer>(CardTable::WinningFrame()).castsShadow = false;
  });
  game.totalCardCount = kDealt;
  game.turnRotation = kFaceUp;
  game.popUpScale = kPopUp;
  game.fanStep = kFan;
  game.drawLift = kDrawLift;
  game.resetGameDelay = kLastTrickSettles;

  auto& shuffle = set.Add<ShuffleManager>();
  shuffle.radius = kRing;
  shuffle.liftAmount = kShuffleLift;
  shuffle.cardManager = game;
  game.shuffleManager = shuffle;
  game.prisoner_Animator = GameSet::SeatOpponent(set, *table.opponentSpot, CardSharp());
  game.pointWonSFX = AddSound(holder, "TrickWon", sounds::TrickWon, 0.6f);
  game.pointLostSFX = AddSound(holder, "TrickLost", sounds::TrickLost, 0.55f);

  game.camObj = GameSet::AddCamera(set, kEye, kLooksAt, kFieldOfView, eyes);

  ui.yourTurnBtn->onClick.Subscribe(game, [] { MiniGameUIManager::YourTurnCards(); });
  AddGameHud(set, ui, "The higher card takes the trick");
  PlaceControls(set, ui);
  set.SetActive(false);
  return game;
}

}  // namespace quillory
