/*
 * Builds the splash scene's two panels, both hidden, and returns their objects for the
 * SplashController to hold. The privacy panel's buttons call the controller directly. The loading
 * panel shares one bar between Vek_Loading and LoadingFake, which also hold each other, so both
 * must be wired before the panel is first shown.
 */
#include "scenes/splash/SplashPanels.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "art/ui/Skins.h"
#include "scenes/PanelWiring.h"
#include "services/splash/LoadingFake.h"
#include "services/splash/SplashController.h"
#include "services/splash/Vek_Loading.h"

namespace quillory {
namespace {

constexpr Vec2 kBarSize{640, 52};

}  // namespace

SceneObject& BuildPrivacyPanel(SceneObject& parent, SplashController& splash) {
  const Panel panel = AddPanel(parent, "PrivacyPolicyPanel", "Privacy Policy", 760, Role::Neutral);
  SceneObject& story = AddRow(panel.window, {kFill, kFit}, 24);
  AddPicture(story, Icons::Shield(), 150);
  AddText(story,
          "Quillory is free because it shows ads. We and our partners use some data from your device to show them "
          "and to make the game better. Please read our privacy policy and accept it to play.",
          28);

  SceneObject& buttons = AddRow(panel.window, {kFill, kFit}, 24);
  Button& link = AddButton(buttons, Icons::Document(), "Read Policy", Role::Neutral, {270, 84}).button;
  link.object.name = "PrivacyLink";
  link.onClick.Subscribe(splash, &SplashController::OnPrivacyPolicyClicked);
  Button& accept = AddButton(buttons, Icons::Tick(), "Accept", Role::Confirm, {270, 84}).button;
  accept.object.name = "Accept";
  accept.onClick.Subscribe(splash, &SplashController::OnPolicyAcceptPressedBtn);
  AnimateButtons(panel.canvas.object);
  panel.canvas.object.SetActive(false);
  return panel.canvas.object;
}

SceneObject& BuildLoadingPanel(SceneObject& parent) {
  // Ten below the panels' usual order, so a panel at that order covers the loading strip.
  auto& canvas = parent.AddChild("LoadingPanel").Add<Canvas>(Panel::kOrder - 10);
  auto& loading = canvas.object.Add<Vek_Loading>();

  // The strip is 730 wide, which leaves 45 on either side of the bar: room for the shovel, which
  // sticks out by half its 64.
  const Vec2 stripSize{kBarSize.x + 90, 166};
  Image& plate = AddSkin(canvas.object, "Strip", Skins::Pill(), stripSize);
  plate.rect.At(Anchor::kBottom, {0, 22}, stripSize);
  SceneObject& strip = plate.object;
  Label& caption = AddHeading(strip, "Digging in...", 38);
  caption.object.name = "Caption";
  caption.rect.At(Anchor::kTop, {0, -6}, {kBarSize.x, 50});

  const Bar bar = AddBar(strip, {}, Theme::kGold, kBarSize);
  bar.rect.At(Anchor::kBottom, {0, 24}, kBarSize);
  bar.label.style.size = 32;
  loading.m_loadingFiller = bar.filling;

  // A shovel rides the front of the filling, from the bar's left end to its right.
  const Vec2 shovelSize(64);
  Image& shovel = AddPicture(bar.rect.object, Icons::Shovel(), shovelSize.x);
  shovel.object.name = "Shovel";
  shovel.rect.At(Anchor::kLeft, {-shovelSize.x / 2, 24}, shovelSize);
  SceneObject& end = AddBox(bar.rect.object, "End", shovelSize);
  // An empty box that marks where the shovel stops. The shovel starts at -32 and the box lies at
  // 640 - 32 = 608, so their centres fall on the bar's two ends, 0 and 640. A change to the
  // shovel's size or height must reach both.
  UiRect::Of(end).At(Anchor::kLeft, {kBarSize.x - shovelSize.x / 2, 24}, shovelSize);

  auto& fake = shovel.object.Add<LoadingFake>();
  fake.VekLoading = loading;
  fake.allowLoadingSceneActivation = true;
  fake.target = end.transform;
  fake.ImageFill = bar.filling;
  fake.m_loadingText = bar.label;
  loading.LoadingFake = fake;

  canvas.object.SetActive(false);
  return canvas.object;
}

}  // namespace quillory
