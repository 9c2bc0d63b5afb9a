/*
 * Times the load against the bar: OnEnable starts both, Load begins the scene load with its
 * activation held, and LoadingFake lifts the hold when its bar is full.
 */
#include "services/splash/Vek_Loading.h"

#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "services/splash/LoadingFake.h"

namespace quillory {
namespace {

constexpr size_t kGamePlayIndex = 1;
constexpr float kLoadedProgress = 0.89f;

}  // namespace

void Vek_Loading::OnEnable() {
  asyncOperation = {};
  onceFlag = false;
  if (m_loadingFiller) m_loadingFiller->fillAmount = 0;
  Preferences& store = Preferences::Current();
  float delay = Delaytime;
  if (!store.HasKey(kFirstAppOpen)) {
    store.SetInt(kFirstAppOpen, 1);
    delay = FirstTimeDelayTime;
  }
  loadNextScene(delay);
  // The extra second makes the bar end after the load has begun: with a delay of 3.5 the load
  // starts at 3.5 and the bar fills at 4.5 or later. A bar that filled first would find no load to
  // release.
  LoadingFake->TriggerFakeLerp(delay + 1);
}

void Vek_Loading::OnDisable() {
  CancelAllCalls();
  // That call was scheduled on the bar's own component, so CancelAllCalls here does not reach it.
  LoadingFake->CancelCall("TriggerLerp");
}

void Vek_Loading::loadNextScene(float delay) { StartRoutine(Load(delay)); }

Routine Vek_Loading::Load(float delay) {
  co_await Seconds(delay);
  AllowLerp = true;
  asyncOperation = Scene::Current().LoadAsync(kGamePlayIndex);
  asyncOperation->allowActivation = false;
  while (asyncOperation) {
    if (asyncOperation->Progress() >= kLoadedProgress) {
      co_await Seconds(0.1f);
    }
    co_await NextFrame();
  }
}

void Vek_Loading::OnFrame() {
  if (!AllowLerp || !m_loadingFiller || m_loadingFiller->fillAmount <= 0.995f) return;
  AllowLerp = false;
  onceFlag = true;
  m_loadingFiller->fillAmount = 1;
}

}  // namespace quillory
