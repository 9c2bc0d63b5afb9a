/*
 * Switches the current language and checks the translated labels, the change event and the
 * translation tables. Labels react to the Localization service, which the tests reach through
 * Service.
 */
#include "engine/assets/Assets.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedLabel.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using LocalizationTest = AppTest;

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndHiddenOnesCatchUpWhenShown) {
  Ref<Label> label;
  SceneObject& sign = Build([&](SceneObject& object) {
    label = object.Add<Label>();
    label->SetText("PLAY");
    object.Add<LocalizedLabel>(*label);
  });
  Service<Localization>().SetCurrentLanguage("Arabic");
  EXPECT_EQ(label->Text(), "العب");

  sign.SetActive(false);
  // The label is hidden during this change, so it has to fetch its translation again when it is
  // shown, or it would still be in Arabic.
  Service<Localization>().SetCurrentLanguage("English");
  sign.SetActive(true);
  EXPECT_EQ(label->Text(), "PLAY");
}

TEST_F(LocalizationTest, AMissingLanguageChangesNothingAndAMissingTermShowsAsItself) {
  int changes = 0;
  Component& owner = Owner();
  Localization& localization = Service<Localization>();
  localization.onLocalize.Subscribe(owner, [&] { ++changes; });
  // One change out of four calls: the second "Arabic" is already current, and the last two names
  // have no table.
  for (const char* name : {"Arabic", "Arabic", "Elvish", ""}) localization.SetCurrentLanguage(name);

  EXPECT_EQ(localization.CurrentLanguage(), "Arabic");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(localization.Translate("Never translated"), "Never translated");
}

TEST_F(LocalizationTest, EveryTableCanBeRead) {
  TheApp();
  for (const Asset& asset : AllAssets()) {
    if (!asset.path.starts_with("translations/")) continue;
    const std::string language = std::filesystem::path(asset.path).stem();
    Service<Localization>().SetCurrentLanguage(language);
    // A language that cannot be loaded leaves the previous one current, so a broken table shows up
    // here as the wrong name.
    EXPECT_EQ(Service<Localization>().CurrentLanguage(), language);
  }
}

}  // namespace
}  // namespace quillory
