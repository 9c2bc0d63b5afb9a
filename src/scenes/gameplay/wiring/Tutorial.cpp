/*
 * Builds the objective panel, the tutorial's welcome and completion panels, its camera and the
 * intro, and links them to their controllers. BuildTutorial makes the objective chain first, then
 * the tutorial manager with its panels and cameras, then the steps that use both, and fills in the
 * intro last. An objective's text goes from the controller into a hidden label; TypedObjective
 * compares it each late frame with the typewriter's text and passes changes on to the visible
 * label. The registry must already hold the canvases, the player, the guards and the letter, as
 * they are dereferenced here.
 */
#include "scenes/gameplay/wiring/Tutorial.h"

#include "art/sound/Sound.h"
#include "art/sound/effects/Interface.h"
#include "art/ui/Controls.h"
#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "art/ui/Skins.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "prison/guard/GuardManager.h"
#include "prison/outcome/LetterInteractable.h"
#include "prison/speech/PopPanel.h"
#include "prison/tutorial/CutsceneManager.h"
#include "prison/tutorial/ObjectiveController.h"
#include "prison/tutorial/TextTypeWriter.h"
#include "prison/tutorial/TutorialManager.h"
#include "scenes/PanelWiring.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "scenes/gameplay/wiring/IntroShot.h"
#include "scenes/gameplay/wiring/TutorialSteps.h"

namespace quillory {
namespace {

using namespace HudLayout;

constexpr float kSlideSeconds = 0.35f;
constexpr Vec3 kOffScreen{-300, 0, 0};  ///< Canvas units to the left, beyond the edge.
constexpr float kObjectiveTextSize = 25;

/// Types the objective anew whenever the controller gives the panel another one. A count that moves on within the
/// same objective ("1 / 3" to "2 / 3") shows at once, unless the typing is still under way: then it starts over.
class TypedObjective : public Component {
 public:
  Link<Label> given;  ///< Where the controller writes; never shown.
  Link<TextTypeWriter> writer;

  // Must run before the first late frame, which reads the writer unchecked. The two events keep
  // isTyping in step with the typewriter.
  void Follow(TextTypeWriter& typewriter) {
    writer = typewriter;
    typewriter.onStartObjective.Subscribe(*this, [this] { isTyping = true; });
    typewriter.onEndObjective.Subscribe(*this, [this] { isTyping = false; });
  }

 private:
  void OnLateFrame() override {
    const std::string& text = given->Text();
    // The writer's str doubles as the record of the text last passed on, so no second copy is
    // kept.
    if (text == writer->str) return;
    // From "Dig\n1 / 3" to "Dig\n2 / 3" the first lines match and there is a second line, so only
    // the count has moved. From "Dig\n1 / 3" to plain "Dig" they match too, but without a line
    // break it counts as new and is typed.
    const bool sameObjective = FirstLine(text) == FirstLine(writer->str) && text.find('\n') != std::string::npos;
    writer->str = text;
    if (sameObjective && !isTyping) {
      // Goes past the typewriter straight to its label, which is why str had to be set by hand
      // above: otherwise every later frame would find a difference again.
      writer->objectiveText->SetText(text);
    } else {
      writer->TypeText(text, 0);
    }
  }

  // Without a line break find gives npos and the whole text comes back. The view points into the
  // caller's string and must not outlive it.
  static std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

  bool isTyping = false;
};

/// Keeps a source that plays by itself silent while the player has turned the effects off.
class FollowsEffectsSetting : public Component {
 public:
  Link<AudioSource> source;
  // The level while effects are on. Set this and not the source's own volume, which is overwritten
  // every frame.
  float volume = 1;

 private:
  void OnFrame() override { source->volume = PrefsManager::isSfxOn != 0 ? volume : 0; }
};

// Puts the typewriter, its voice and the volume control on the label's own object, so that they
// can be fetched from there later.
TextTypeWriter& AddTypeWriter(Label& label, float startDelay, float typingSpeed) {
  auto& writer = label.object.Add<TextTypeWriter>();
  writer.objectiveText = label;
  auto& voice = label.object.Add<AudioSource>();
  voice.isMuted = true;
  auto& setting = label.object.Add<FollowsEffectsSetting>();
  setting.source = voice;
  setting.volume = 0.35f;
  writer.audioSource = voice;
  writer.tickSound = MakeClip("TypewriterTick", sounds::TypewriterTick);
  writer.startDelay = startDelay;
  writer.typingSpeed = typingSpeed;
  return writer;
}

void BuildObjectivePanel(UICanvases& canvases, ObjectiveController& chain) {
  SceneObject& panel = canvases.objCanvas->object.AddChild("ObjectivePanel");
  UiRect::Of(panel);
  chain.ObjectivePanel = panel;
  auto& slides = panel.Add<ClipPlayer>();
  // The clips move the outer panel between -300 and 0, while the plate inside holds the place on
  // the screen. Placing the panel itself would clash with the clips' end position.
  slides.AddClip("SlideIn", AnimationClip(kSlideSeconds).Position("", {{0, kOffScreen}, {kSlideSeconds, kZero}}));
  slides.AddClip("SlideOut", AnimationClip(kSlideSeconds).Position("", {{0, kZero}, {kSlideSeconds, kOffScreen}}));
  chain.objPanelAnimation = slides;

  Image& plate = AddSkin(panel, "Objective", Skins::Pill(), {});
  kObjectiveStrip.Put(plate.rect);
  Label& heading = AddHeading(plate.object, "Objective", 20);
  heading.color = Theme::kGold;
  heading.style.wraps = false;
  // 10 down and 26 high make the 36 that the text below leaves free at its top.
  heading.rect.At(Anchor::kTopLeft, {20, -10}, {150, 26});

  Label& shown = AddText(plate.object, "", kObjectiveTextSize);
  shown.color = kWhite;
  shown.style.minSize = 18;              // Three lines fit at that size.
  shown.rect.Stretch({16, 10, 52, 36});  // Below the heading, clear of the tick.
  // The start delay equals the slide's length, so the typing waits until the panel has arrived.
  AddTypeWriter(shown, kSlideSeconds, 0.03f);

  Label& given = AddText(plate.object, "", kObjectiveTextSize);
  given.object.name = "GivenText";
  given.object.SetActive(false);
  chain.objectiveTxt = given;
  auto& typed = plate.object.Add<TypedObjective>();
  typed.given = given;
  // Relies on AddTypeWriter having put the typewriter on the shown label above.
  typed.Follow(shown.object.Get<TextTypeWriter>());

  Image& tick = AddPicture(plate.object, Icons::Tick(), 40);
  tick.color = Theme::kGreen;
  // 40 wide and 12 from the edge make the 52 that the text leaves free on its right; change them
  // together.
  tick.rect.At(Anchor::kRight, {-12, -8}, {40, 40});
  tick.object.name = "Tick";
  tick.object.SetActive(false);
  chain.tick = tick.object;
  panel.SetActive(false);
}

// Called last by both panel builders, once the buttons are in place. The pop works on the window,
// while the canvas object around it is what is switched on and off.
PopPanel& MakePop(const Panel& panel) {
  SceneObject& top = panel.canvas.object;
  auto& pop = top.Add<PopPanel>();
  pop.popPanel = panel.window.transform;
  pop.popInEase = Ease::OutBack;
  AnimateButtons(top);
  top.SetActive(false);
  return pop;
}

void BuildStartPanel(SceneObject& parent, TutorialManager& tutorial) {
  const Panel panel = AddPanel(parent, "TutorialStartPanel", "Welcome", 640);
  Label& welcome = AddText(panel.window, "", 30);
  // A fixed height, so that the layout does not depend on how much has been typed.
  welcome.rect.Sized({kFill, 150});
  AddTypeWriter(welcome, 0.4f, 0.03f).str =
      "Welcome to your cell! Dig your way out, one step at a time. Follow the objectives on the top left.";
  Button& start = AddButton(AddRow(panel.window), Icons::ArrowRight(), "Start").button;
  start.object.name = "Start";
  start.onClick.Subscribe(tutorial, [&tutorial] {
    tutorial.CloseStartPanel();
    tutorial.LaunchTutorial();
  });
  tutorial.tutorialStartPanel = panel.canvas.object;
  tutorial.tutStartPopPanel = MakePop(panel);
}

void BuildCompletePanel(SceneObject& parent, TutorialManager& tutorial) {
  const Panel panel = AddPanel(parent, "TutorialCompletePanel", "Well Done!", 640);
  AddText(panel.window, "You know the ropes now. Here is something to start with.", 30);
  SceneObject& reward = AddRow(panel.window, {kFill, kFit}, 24);
  // The amounts on both cards are plain text, tied to no value; a changed reward needs them
  // changed by hand.
  AddCard(reward, Icons::Tissue(), "20", Role::Reward, {170, 190}).rect.object.name = "Tissues";
  AddCard(reward, Icons::Cash(), "$10", Role::Reward, {170, 190}).rect.object.name = "Cash";
  Button& claim = AddButton(AddRow(panel.window), Icons::Tick(), "Claim").button;
  claim.object.name = "Claim";
  claim.onClick.Subscribe(tutorial, &TutorialManager::ClaimRewards);
  tutorial.tutorialCompletePanel = panel.canvas.object;
  tutorial.tutCompletePopPanel = MakePop(panel);
}

/// Off until something switches to it.
Camera& AddTutorialCamera(PlayerController& player) {
  // Copied once: later changes to the player camera's field of view or layers do not reach this
  // one.
  const Camera& view = *player.playerCam;
  auto& camera = player.camerasParent->AddChild("TutorialCamera").Add<Camera>();
  camera.fieldOfView = view.fieldOfView;
  camera.layers = view.layers;
  camera.order = view.order + 1;
  camera.SetEnabled(false);
  return camera;
}

void BuildIntro(SceneObject& intro, ReferenceManager& registry, SceneObject& tutorialObj) {
  SceneObject& shot = intro.AddChild("IntroShot");
  shot.SetActive(false);
  auto& cutscene = intro.Add<CutsceneManager>();
  cutscene.playerCellDoor = registry.GuardManager->playerCellDoor;
  cutscene.tutorialObj = tutorialObj;
  cutscene.cutsceneObj = shot;
  cutscene.objectsToOff = {registry.UICanvases->objCanvas->object};
  BuildIntroShot(cutscene, registry);
}

}  // namespace

void BuildTutorial(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms) {
  // Ahead of the tutorial, so that the intro puts it away before its start step can greet the player.
  SceneObject& intro = root.AddChild("Intro");
  SceneObject& object = root.AddChild("Tutorial");
  UICanvases& canvases = *registry.UICanvases;

  auto& chain = object.Add<ObjectiveController>();
  BuildObjectivePanel(canvases, chain);
  registry.ObjectiveController = chain;

  auto& tutorial = object.Add<TutorialManager>();
  SceneObject& panels = object.AddChild("Panels");
  BuildStartPanel(panels, tutorial);
  BuildCompletePanel(panels, tutorial);
  tutorial.gpCanvas = canvases.gameplayCanvas->object.Get<Canvas>();
  tutorial.cnMainCam = registry.PlayerController->playerCam;
  // Has to be set before BuildTutorialSteps, which adds the easing component to this camera.
  tutorial.cnTutCam = AddTutorialCamera(*registry.PlayerController);
  tutorial.letter = registry.LetterInteractable->object;
  registry.TutorialManager = tutorial;
  BuildTutorialSteps(root, object, registry, rooms, chain, tutorial);

  BuildIntro(intro, registry, object);
}

}  // namespace quillory
