/*
 * Runs at most one polling task, Check, which loops while the network is reachable and ends by
 * stopping play and showing the panel. Polling starts from the delayed call in OnStart and
 * whenever remote values arrive; after a loss, Retry starts it again. `Running` and `retryClicked`
 * tell the button and the task about each other.
 */
#include "services/watchdog/CheckInternet.h"

#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "services/ads/AdsManager.h"
#include "services/config/RemoteConfigManager.h"
#include "services/providers/Providers.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

bool IsReachable() { return Providers::Current().isNetworkReachable(); }

constexpr float kConnectedInterval = 10;
constexpr float kRetryWait = 0.1f;
constexpr float kStartDelay = 4;

}  // namespace

void CheckInternet::OnEnable() {
  RemoteConfigManager::onRemoteValuedFetched.Subscribe(*this, &CheckInternet::StartCheckingInternet);
}

void CheckInternet::OnDisable() { RemoteConfigManager::onRemoteValuedFetched.Unsubscribe(*this); }

void CheckInternet::OnStart() {
  Time::SetScale(1);
  FirstEvent();
  CallAfter("StartCheckingInternet", kStartDelay, [this] { StartCheckingInternet(); });
}

void CheckInternet::FirstEvent() {
  const bool isReachable = IsReachable();
  CurrentConnection = isReachable ? InternetConnection::Connected : InternetConnection::NotConnected;
  if (isReachable) ReportDesignEvent("Internet_Connected_OnStart");
}

void CheckInternet::StartCheckingInternet() {
  FirstEvent();
  // The remote event and the delayed call can both come here, so the old task is stopped before
  // another starts.
  StopCheckingInternet();
  if (PrefsManager::lastNetPanelFetchedValue == 1) check = StartTask(Check(waitTimeFirst));
}

void CheckInternet::StopCheckingInternet() {
  check.Stop();
  // A stopped task never reaches its own reset of this flag, and Retry would go on ignoring the
  // button.
  Running = false;
}

void CheckInternet::Retry() {
  if (const Ref<UICanvases> canvases = UICanvases::Instance()) canvases->VibrateAndSoundBttn(true);
  if (Running) return;
  retryClicked = true;
  // Just 0.1 seconds, so that the player gets a quick answer; the first success puts the interval
  // back to 10.
  waitTime = kRetryWait;
  check = StartTask(Check(waitTime));
}

Task CheckInternet::Check(float firstWait) {
  Running = true;
  float wait = firstWait;
  for (;;) {
    const double due = Time::RealNow() + wait;
    // Measured in real time because a retry runs while the time scale is 0. `due` lives in the
    // coroutine's frame, so the reference holds across the wait.
    co_await Until([&due] { return Time::RealNow() >= due; });
    if (!IsReachable()) break;
    waitTime = kConnectedInterval;
    CurrentConnection = InternetConnection::Connected;
    // Play resumes only after a retry. If the network returns by itself, the panel stays, since
    // the task ended when it was lost.
    if (retryClicked) {
      retryClicked = false;
      if (PanelToShow) PanelToShow->SetActive(false);
      Time::SetScale(1);
      if (AdsManager::Instance) AdsManager::Instance->TriggerAdBreakAds();
      ReportDesignEvent("Internet_Connected_OnRetry");
    }
    wait = waitTime;
  }
  // Reached only through the break. A failed retry lands here as well, leaving the panel up and
  // clearing `Running` so that the button works again.
  Time::SetScale(0);
  if (PanelToShow) PanelToShow->SetActive(true);
  CurrentConnection = InternetConnection::NotConnected;
  retryClicked = false;
  Running = false;
  ReportDesignEvent("Internet_Not_Connected");
}

}  // namespace quillory
