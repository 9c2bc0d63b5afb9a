#include "engine/app/App.h"

#include <chrono>
#include <stdexcept>

#include "engine/animation/Animated.h"
#include "engine/audio/Mixer.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsLoop.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/TweenRunner.h"

namespace quillory {
namespace {

App* current = nullptr;

double SystemDate() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

App& App::Current() {
  if (!current) throw std::logic_error("no app is running");
  return *current;
}

App::App(AppSetup setup) : openLink(std::move(setup.openLink)), dataFolder(std::move(setup.dataFolder)) {
  if (current) throw std::logic_error("an app is running already");
  preferences = std::make_unique<Preferences>(dataFolder);
  detail::EndAppWideState();
  current = this;
  Device::Current() = std::move(setup.device);
  Service<Clock>().startDate = setup.startDate.value_or(SystemDate());
  Random() = RandomStream(setup.seed);
  Service<Mixer>().Open(setup.audio);
  if (setup.usesHaptics) Haptics::Current().Open();
  Scene::Current().Open(std::move(setup.scenes), setup.firstScene);
}

App::~App() {
  preferences->Close();
  Scene::Current().Close();
  detail::EndAppWideState();
  current = nullptr;
}

void App::Frame(double realSeconds) {
  Clock& clock = Service<Clock>();
  if (isPaused) {
    clock.real += realSeconds;
    preferences->Flush();
    return;
  }
  Scene& scene = Scene::Current();
  clock.BeginFrame(realSeconds);
  scene.StartNewComponents();

  while (clock.TakeStep()) Step();
  PhysicsLoop::Interpolate();

  scene.RunFrames();

  Service<Scheduler>().Tick();
  Service<TweenRunner>().Tick();
  Service<AnimationLoop>().Tick();

  scene.RunLateFrames();
  scene.EndFrame();
  Service<Mixer>().Tick();
  preferences->Flush();
}

void App::Step() {
  PhysicsLoop::BeginStep();
  Scene::Current().RunSteps();
  PhysicsLoop::Simulate();
}

void App::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) != paused) Scene::Current().TellPause(paused);
  Service<Mixer>().SetPaused(isPaused);
  preferences->Flush();
}

void App::SetFocused(bool focused) {
  if (std::exchange(isFocused, focused) != focused) Scene::Current().TellFocus(focused);
}

}  // namespace quillory
