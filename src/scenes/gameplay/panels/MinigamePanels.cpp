/*
 * Builds the screens of the lunch games under one root and stores each in the MiniGameUIManager on
 * that root. The panels for choice, stake and results are wired to the manager here, while the
 * controls of the slap, gym and card games are shells without handlers. BuildMinigamePanels must
 * run first; AddGameChoice then adds a button for a game, and AddGameHud puts a leave button over
 * its set. The canvases stack in three layers: controls lowest, the game's HUD one above, the
 * panels on top.
 */
#include "scenes/gameplay/panels/MinigamePanels.h"

#include <tuple>

#include "art/Palette.h"
#include "art/ui/Controls.h"
#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "art/ui/Skins.h"
#include "core/widgets/GivesWay.h"
#include "engine/ui/Layout.h"
#include "minigames/MiniGameUIManager.h"
#include "scenes/PanelWiring.h"

namespace quillory {
namespace {

constexpr Vec2 kChoiceSize{230, 96};

// Call it last for a panel, once its buttons are in place: it hands the whole canvas to
// AnimateButtons and then hides it.
void Finish(const Panel& panel) {
  AnimateButtons(panel.canvas.object);
  panel.canvas.object.SetActive(false);
}

// The handler keeps a reference to `ui`, so the manager has to live as long as the button can be
// clicked.
Button& AddLeaveButton(SceneObject& parent, MiniGameUIManager& ui, std::string_view text = "Leave") {
  Button& leave = AddButton(AddRow(parent), Icons::ArrowLeft(), text, Role::Confirm).button;
  leave.object.name = "Leave";
  leave.onClick.Subscribe(ui, [&ui] { ui.LeaveGames(); });
  return leave;
}

// Both refer to objects in the scene, so a Result can be dropped once the manager has taken what
// it needs.
struct Result {
  SceneObject& panel;
  Label& amount;
};

/// A big figure beside its picture, a line under it and the button that leaves the game.
Result AddResult(SceneObject& parent, MiniGameUIManager& ui, std::string name, std::string_view title, Role role,
                 const Sprite& picture, std::string_view line) {
  const Panel panel = AddPanel(parent, std::move(name), title, 600, role);
  SceneObject& figure = AddRow(panel.window, {kFit, kFit}, 12);
  AddPicture(figure, picture, 96);
  Label& amount = AddHeading(figure, "", 76);
  AddText(panel.window, line, 28);
  AddLeaveButton(panel.window, ui);
  Finish(panel);
  return {panel.canvas.object, amount};
}

/// A canvas over a game's set, below the panels, that holds its controls.
Canvas& AddControls(SceneObject& parent, std::string name) {
  auto& canvas = parent.AddChild(std::move(name)).Add<Canvas>(Panel::kOrder - 2);
  canvas.object.SetActive(false);
  return canvas;
}

// Builds a health bar that only displays: the slider takes no input, and the number beside it is a
// separate label, handed back through `figure`. Whoever changes the health must set both.
Slider& AddHealth(SceneObject& parent, std::string name, std::string_view whose, Vec2 anchor, Vec2 offset,
                  Ref<Label>& figure) {
  SceneObject& row = AddRow(parent, {kFit, kFit}, 8);
  row.name = std::move(name);
  row.Find<UiRect>()->At(anchor, offset, {kFit, kFit});
  AddHeading(row, whose, 30);
  Slider& health = AddSlider(row, 260);
  health.interactable = false;
  // The range comes before the value, as 100 could otherwise fall outside the slider's range. The
  // value is set without notice because nothing has been played yet.
  health.SetRange(0, 100);
  health.SetValueWithoutNotify(100);
  figure = AddHeading(row, "100", 34);
  return health;
}

/// The shells of the other games' controls, hidden, which those games fill and show.
void AddGameControls(SceneObject& root, MiniGameUIManager& ui) {
  Canvas& slap = AddControls(root, "SlapGamePanel");
  ui.playerPowerSlider =
      AddHealth(slap.object, "PlayerHealth", "You", Anchor::kTopLeft, {30, -124}, ui.playerHealthTxt);
  ui.opponentPowerSlider =
      AddHealth(slap.object, "OpponentHealth", "Him", Anchor::kTopRight, {-30, -124}, ui.opponentHealthTxt);
  // The needle's x is its distance from the middle; the bands show what each stretch of the bar deals.
  Image& gauge = AddSkin(slap.object, "Gauge", Skins::Track(), {740, 44});
  gauge.rect.At(Anchor::kBottom, {0, 50}, gauge.rect.size);
  // Widest first, so that each narrower band is drawn over the one before. Around the middle,
  // Perfect then reaches 30 to either side, Average shows from there to 275 and Weak from there to
  // 365. A needle at x = 100 is over Average, at -300 over Weak. Whoever changes a width here must
  // keep the scoring in step.
  for (const auto& [name, width, color] :
       {std::tuple{"Weak", 730.f, Palette::kRed}, std::tuple{"Average", 550.f, Palette::kYellow},
        std::tuple{"Perfect", 60.f, Palette::kGreen}}) {
    gauge.object.AddChild(name).Add<Image>(color).rect.Sized({width, 28});
  }
  // Added after the bands to be drawn over them. At 70 high it stands out 13 above and below the
  // gauge of 44.
  ui.needle = AddSkin(gauge.object, "Needle", Skins::Knob(), {18, 70}).rect;
  Button& slapButton = AddRoundButton(slap.object, Icons::Hand(), Role::Danger, 120).button;
  slapButton.object.name = "Slap";
  slapButton.rect.At(Anchor::kBottomRight, {-40, 120}, slapButton.rect.size);
  // The canvas may show before a slap is allowed, so the button has a state of its own and starts
  // off.
  slapButton.object.SetActive(false);
  ui.slapButton = slapButton;
  ui.slapGamePanel = slap.object;

  Canvas& gym = AddControls(root, "GymPanel");
  Image& goal = AddSkin(gym.object, "Goal", Skins::ProgressRing(), {220, 220});
  ui.goalObj = goal.object;
  ui.goalObjImg = goal;
  // At 300 this ring begins outside the goal ring of 220. Each is kept twice, as an object and as
  // an image, so that size and color can be changed apart.
  Image& shape = AddSkin(gym.object, "ScalingShape", Skins::ProgressRing(), {300, 300});
  ui.scalingShape = shape.object;
  ui.scaleShapeImg = shape;
  Button& press = AddRoundButton(gym.object, Icons::Energy(), Role::Confirm, 120).button;
  press.object.name = "Press";
  press.rect.At(Anchor::kBottomRight, {-40, 40}, press.rect.size);
  ui.pressButton = press;
  ui.gymPanel = gym.object;

  Canvas& cards = AddControls(root, "CardPanel");
  SceneObject& points = AddRow(cards.object, {kFit, kFit}, 40);
  points.Find<UiRect>()->At(Anchor::kTop, {0, -30}, {kFit, kFit});
  ui.playerPointsTMP = AddHeading(points, "0", 56);
  AddHeading(points, ":", 56);
  ui.opponentPointsTMP = AddHeading(points, "0", 56);
  Button& turn = AddButton(cards.object, Icons::Tick(), "Your Turn", Role::Confirm).button;
  turn.object.name = "YourTurn";
  turn.rect.At(Anchor::kBottom, {0, 40}, turn.rect.size);
  // Off until it is the player's turn, apart from the canvas that holds it.
  turn.object.SetActive(false);
  ui.yourTurnBtn = turn;
  ui.cardPanel = cards.object;

  // AddControls has already hidden these canvases, so only the animation is left to add, now that
  // their buttons exist.
  for (Canvas* canvas : {&slap, &gym, &cards}) AnimateButtons(canvas->object);
}

}  // namespace

MiniGameUIManager& BuildMinigamePanels(SceneObject& parent) {
  SceneObject& root = parent.AddChild("MinigamePanels");
  auto& ui = root.Add<MiniGameUIManager>();

  const Panel selection = AddPanel(root, "GameSelectionPanel", "Lunch Games", 820);
  AddText(selection.window, "Bet your tissues against the inmate. Pick a game.", 28);
  // AddGameChoice finds this row by its name, so the two must change together.
  AddRow(selection.window, {kFill, kFit}, 18).name = "Choices";
  AddCloseButton(selection).onClick.Subscribe(ui, [&ui] { ui.OnGameSelectionClosePressed(); });
  // The row of choices is still empty here, which is why AddGameChoice animates each button
  // itself.
  Finish(selection);
  ui.selectionPanel = selection.canvas.object;

  const Panel bet = AddPanel(root, "BetPanel", "", 720);
  // The title starts empty and is kept, so one panel can serve every game under that game's name.
  ui.gameNameTMP = bet.title;
  AddText(bet.window, "Slide to set your stake. A win pays it to you, a loss takes it. Small stakes play slow.", 28);
  SceneObject& stake = AddRow(bet.window, {kFit, kFit}, 12);
  AddPicture(stake, Icons::Tissue(), 88);
  ui.betAmountTMP = AddHeading(stake, "01", 72);
  ui.bettingSlider = AddSlider(bet.window, 480);
  // The new value is ignored here; the manager is only told that the stake has moved.
  ui.bettingSlider->onValueChanged.Subscribe(ui, [&ui](float) { ui.SetBettingAmount(); });
  const TextButton play = AddButton(AddRow(bet.window), Icons::Tick(), "PLAY", Role::Confirm, {330, 88});
  play.button.object.name = "Play";
  play.label.style.wraps = false;
  play.button.onClick.Subscribe(ui, &MiniGameUIManager::BetClicked);
  // The label of the play button doubles as the field for the cash amount, so "PLAY" is only its
  // first text.
  ui.betCashAmountTMP = play.label;
  AddCloseButton(bet).onClick.Subscribe(ui, [&ui] { ui.OnLeaveBetPanel(); });
  Finish(bet);
  ui.betPanel = bet.canvas.object;

  const Result win =
      AddResult(root, ui, "WinPanel", "You Won!", Role::Reward, Icons::Tissue(), "The tissues are yours.");
  ui.winPanel = win.panel;
  ui.winRewardTMP = win.amount;
  const Result lose =
      AddResult(root, ui, "LosePanel", "You Lost", Role::Danger, Icons::Tissue(), "Better luck next time.");
  ui.losePanel = lose.panel;
  ui.loseLostTMP = lose.amount;
  const Result draw =
      AddResult(root, ui, "DrawPanel", "Draw", Role::Neutral, Icons::Tissue(), "Nobody wins: your stake stays.");
  // A draw moves no tissues, so its figure is fixed here and the label is not kept on the manager.
  draw.amount.SetText("0");
  ui.drawPanel = draw.panel;
  const Result stronger = AddResult(root, ui, "MaxEnergyPanel", "Stronger!", Role::Reward, Icons::Energy(),
                                    "Your energy goes further now.");
  ui.maxEnergyPanel = stronger.panel;
  ui.energyGainedTMP = stronger.amount;
  const Result weak =
      AddResult(root, ui, "MaxEnergyFailPanel", "Too Weak", Role::Danger, Icons::Energy(), "Train again another day.");
  // Fixed like the draw's figure, for failed training adds nothing.
  weak.amount.SetText("+0");
  ui.maxEnergyFailPanel = weak.panel;

  AddGameControls(root, ui);
  // This has to follow AddGameControls, which sets the slap, gym and card entries. A new panel
  // must be added to this list as well as to its own field.
  ui.allPanels = {ui.selectionPanel, ui.betPanel,           ui.winPanel,      ui.losePanel, ui.drawPanel,
                  ui.maxEnergyPanel, ui.maxEnergyFailPanel, ui.slapGamePanel, ui.gymPanel,  ui.cardPanel};
  return ui;
}

// Needs the panel from BuildMinigamePanels, since the row is looked up there and used without a
// check. `name` becomes both the button's text and its object's name.
Button& AddGameChoice(MiniGameUIManager& ui, const Sprite& picture, const std::string& name) {
  SceneObject& choices = *ui.selectionPanel->FindChild("Choices");
  Button& choice = AddButton(choices, picture, name, Role::Confirm, kChoiceSize).button;
  choice.object.name = name;
  AnimateButtons(choice.object);
  return choice;
}

// The canvas is a child of `set`, so it shows and hides with the game's set. Its order is one
// above the controls and one below the panels, which therefore cover it.
void AddGameHud(SceneObject& set, MiniGameUIManager& ui, const std::string& advice) {
  auto& canvas = set.AddChild("GameHud").Add<Canvas>(Panel::kOrder - 1);
  Button& leave = AddButton(canvas.object, Icons::ArrowLeft(), "Leave", Role::Danger, {200, 80}).button;
  leave.object.name = "Leave";
  leave.rect.At(Anchor::kTopLeft, {24, -24}, leave.rect.size);
  leave.onClick.Subscribe(ui, [&ui] { ui.LeaveGames(); });
  Label& line = AddHeading(canvas.object, advice, 36);
  line.rect.At(Anchor::kBottom, {0, 40}, {900, 60});
  AnimateButtons(canvas.object);
  // The result panels have a leave button of their own, and the advice is over by then.
  auto& makesRoom = set.Add<GivesWay>();
  // The component sits on the set and not on its target, so hiding the canvas does not hide the
  // component too.
  makesRoom.target = canvas.object;
  makesRoom.others = {ui.winPanel, ui.losePanel, ui.drawPanel, ui.maxEnergyPanel, ui.maxEnergyFailPanel};
}

}  // namespace quillory
