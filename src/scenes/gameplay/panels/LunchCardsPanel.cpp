/*
 * Builds the panel that explains lunch: a row of five picture cards, a line of advice and one
 * button. Nothing is bound here; the caller gets the panel and the button and must bind the
 * button, which is the panel's only way out, as no close button is added.
 */
#include "scenes/gameplay/panels/LunchCardsPanel.h"

#include "art/lunch/LunchPictures.h"
#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "engine/ui/Layout.h"
#include "scenes/PanelWiring.h"

namespace quillory {
namespace {

// Five cards of 150 take 750 of the window's 900, and the other 150 is left for the gaps and the
// edges.
constexpr float kCardWidth = 150;

void AddLunchCard(SceneObject& row, const Sprite& picture, std::string_view name, std::string_view what,
                  Role role = Role::Neutral) {
  SceneObject& column = AddColumn(row, {kCardWidth, kFit}, 8);
  AddCard(column, picture, name, role, {kCardWidth, 170});
  AddText(column, what, 21);
}

}  // namespace

LunchCards BuildLunchCardsPanel(SceneObject& parent) {
  const Panel panel = AddPanel(parent, "LunchCardsPanel", "Lunch Time!", 900);
  SceneObject& cards = AddRow(panel.window, {kFill, kFit}, Theme::kGap);
  // The lines under the cards wrap to different heights, so the columns are aligned by their tops
  // to keep the pictures level.
  cards.Get<Row>().alignment = Anchor::kTop;
  AddLunchCard(cards, LunchPictures::Hall(), "Lunch Hall", "Open once the countdown is over");
  AddLunchCard(cards, LunchPictures::Meal(), "Chef's Meal", "One more meal: +25 energy", Role::Confirm);
  AddLunchCard(cards, LunchPictures::BossJob(), "Boss Jobs", "Dig up what he wants for cash", Role::Reward);
  AddLunchCard(cards, LunchPictures::VendingMachine(), "Vending", "Dynamite, glow sticks and drinks");
  AddLunchCard(cards, LunchPictures::Games(), "Games", "Bet your tissues against inmates", Role::Ad);
  AddText(panel.window,
          "The hall is at the end of the corridor. Keep your tool hidden near the guards, and be back in your "
          "cell when lunch is over!",
          26);

  TextButton ok = AddButton(panel.window, Icons::Tick(), "OK", Role::Confirm, {220, 84});
  ok.button.object.name = "LunchCardsOK";

  return {MakeUICanvas(panel), ok.button};
}

}  // namespace quillory
