/*
 * Runs the language list from saved number to shown texts, then the Arabic colour tag repair and
 * the translation tables. The manager steps through its list, saves the index and passes a
 * language with texts on to Localization, where the tests read the result.
 */
#include <nlohmann/json.hpp>

#include "core/settings/ArabicTextColorFormatter.h"
#include "core/settings/LocalizationsManager.h"
#include "engine/assets/Assets.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class LanguagesTest : public AppTest {
 public:
  LocalizationsManager& AddManager() {
    return Build([](SceneObject& top) {
             top.Add<LocalizationsManager>().languages = {{"English"}, {"Spanish"}, {"Klingon"}, {"Arabic"}};
           })
        .Get<LocalizationsManager>();
  }
  static std::string Language() { return Service<Localization>().CurrentLanguage(); }
};

// Back from index 0 wraps to 3, Arabic. Three steps on pass 0 and 1 and end at 2, Klingon: the
// index is saved, but the texts stay Spanish.
TEST_F(LanguagesTest, SteppingWrapsRoundAndALanguageWithoutTextsIsOnlySaved) {
  LocalizationsManager& manager = AddManager();
  manager.PreviousLanguage();
  EXPECT_EQ(Language(), "Arabic");
  manager.NextLanguage();
  manager.NextLanguage();
  manager.NextLanguage();
  EXPECT_EQ(Language(), "Spanish");
  EXPECT_EQ(Preferences::Current().GetInt("playerLanguage", 0), 2);
}

// Index 9 in a list of four is held to 3. It must be saved before the manager is built.
TEST_F(LanguagesTest, ASavedLanguageBeyondTheListStartsTheLastOne) {
  PreparePreferences([](Preferences& saved) { saved.SetInt("playerLanguage", 9); });
  AddManager();
  EXPECT_EQ(Language(), "Arabic");
}

TEST_F(LanguagesTest, ReversedColourTagsAreRepairedInArabicOnly) {
  // The hex digits are reversed too, so cc00ff must come out as FF00CC.
  const std::string reversed = "a >roloc/<txet>cc00ff#=roloc< b >roloc/<نص>00ff00#=roloc<!";
  auto& label = Build([&](SceneObject& top) {
                  top.Add<Label>().SetText(reversed);
                  top.Add<ArabicTextColorFormatter>().textComponent = top.Get<Label>();
                }).Get<Label>();
  Frames();
  EXPECT_EQ(label.Text(), reversed);
  LocalizationsManager::ApplyLanguage("Arabic");
  EXPECT_EQ(label.Text(), "a <color=#FF00CC>txet</color> b <color=#00FF00>نص</color>!");
}

TEST_F(LanguagesTest, EveryTableHasTheSameTerms) {
  const auto termsOf = [](std::string_view path) {
    const auto table = nlohmann::json::parse(ReadAsset(path));
    // The parser keeps keys sorted, so the order of terms within a file does not matter.
    std::vector<std::string> terms;
    for (const auto& entry : table.items()) terms.push_back(entry.key());
    return terms;
  };
  EXPECT_EQ(termsOf("translations/Spanish.json"), termsOf("translations/Arabic.json"));
}

}  // namespace
}  // namespace quillory
