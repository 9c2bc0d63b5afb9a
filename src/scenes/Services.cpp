/*
 * Sets up the services that outlive a single scene, mostly on objects of their own under the root.
 * BuildServices puts the providers in first, then the essential services, the ads and the rest.
 * The essential ones have their own function and are each checked through `Instance`, because the
 * gameplay scene calls it as well and must not add them twice.
 */
#include "scenes/Services.h"

#include "core/settings/LocalizationsManager.h"
#include "scenes/Ads.h"
#include "scenes/providers/ConsentDialogs.h"
#include "scenes/providers/HouseBillboards.h"
#include "scenes/providers/NotificationDialog.h"
#include "scenes/services/ServicePanels.h"
#include "services/config/RemoteConfigManager.h"
#include "services/notifications/NotificationsManager.h"
#include "services/providers/Providers.h"
#include "services/reporting/AnalyticsManager.h"
#include "services/reporting/AttributionReporter.h"
#include "services/reporting/CustomEventReporter.h"
#include "services/watchdog/CheckInternet.h"

namespace quillory {
namespace {

void BuildNotifications(NotificationsManager& manager) {
  // `id` and `intentDataString` differ between the two messages, which keeps them apart; a further
  // message needs values of its own.
  manager.notifyNewDay = {
      .id = 1,
      .minutes = 30,
      .allTitles = {"A new day in the yard!", "The guard has changed shifts", "Your tunnel is waiting"},
      .desc = "The cell door is open. Time to dig a little deeper!",
      .intentDataString = "NewDay",
      .eventString = "OpenFromNotification_NewDay"};
  // Sets no `minutes`, unlike the message above, so that field keeps its default.
  manager.notifyDelivery = {.id = 2,
                            .allTitles = {"Delivery Finished!"},
                            .desc = "Your order has been delivered to your cell!",
                            .intentDataString = "Delivery",
                            .eventString = "OpenFromNotification_Delivery"};
}

}  // namespace

void BuildServices(SceneObject& root) {
  InstallConsentProviders(root);
  Providers& providers = Providers::Current();
  // Fills a gap only: a provider that is already entered stays.
  if (!providers.inWorldAds) providers.inWorldAds = MakeHouseBillboards();
  BuildEssentialServices(root);
  // Follows the essential services, so the languages and the reports are there before the ads.
  BuildAds(root);
  root.AddChild("RemoteConfig").Add<RemoteConfigManager>();
  root.AddChild("CustomEvents").Add<CustomEventReporter>();
  SceneObject& notifications = root.AddChild("Notifications");
  // Asked before this function adds its own manager, so the answer is about an earlier one. After
  // the next line it could no longer tell the two apart.
  if (!NotificationsManager::Instance) InstallDialogNotifications(notifications);
  BuildNotifications(notifications.Add<NotificationsManager>());
  auto& watchdog = root.AddChild("CheckInternet").Add<CheckInternet>();
  // The panel is built from the watchdog, so the component has to exist first and is given its
  // panel afterwards.
  watchdog.PanelToShow = BuildNoInternetPanel(watchdog);
}

void BuildEssentialServices(SceneObject& root) {
  if (!LocalizationsManager::Instance)
    root.AddChild("Languages").Add<LocalizationsManager>().languages = {{"English"}, {"Spanish"}, {"Arabic"}};
  if (!AnalyticsManager::Instance) root.AddChild("Analytics").Add<AnalyticsManager>();
  if (!AttributionReporter::Instance) root.AddChild("Attribution").Add<AttributionReporter>();
}

}  // namespace quillory
