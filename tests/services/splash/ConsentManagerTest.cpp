/*
 * Takes the consent popup through one acceptance and a restart on the same data folder, checking
 * the time scale, the panel and the stored answer on the way. The popup is built on first use, so
 * its panel exists and is hidden before StartPolicy() runs.
 */
#include "core/prefs/PrefsManager.h"
#include "engine/storage/Preferences.h"
#include "services/providers/Providers.h"
#include "services/splash/ConsentManager.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

class ConsentManagerTest : public AppTest {
 public:
  ConsentManager& Popup() {
    if (!popup) {
      Build([&](SceneObject& top) {
        popup = top.Add<ConsentManager>();
        popup->PrivacyPolicyPannel = top.AddChild("Panel");
        popup->PrivacyPolicyPannel->SetActive(false);
      });
    }
    return *popup;
  }

  Ref<ConsentManager> popup;
};

TEST_F(ConsentManagerTest, ThePopupStopsPlayUntilAcceptedAndThenNeverComesBack) {
  Popup().StartPolicy();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(ConsentManager::IsPolicyCheck.Get());
  EXPECT_TRUE(Popup().PrivacyPolicyPannel->IsActive());

  Popup().OnAcceptPressed();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(ConsentManager::IsPolicyCheck.Get());
  EXPECT_FALSE(Popup().PrivacyPolicyPannel->IsActive());
  EXPECT_EQ(PrefsManager::hasUserConsent, 1);
  EXPECT_EQ(Preferences::Current().GetInt(ConsentManager::kPolicyCheck), 1);

  Restart();
  // Clearing the reference makes the next Popup() build a fresh popup in the restarted app.
  popup = {};
  Popup().StartPolicy();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Popup().PrivacyPolicyPannel->IsActive());
}

}  // namespace
}  // namespace quillory
