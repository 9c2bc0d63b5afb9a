/*
 * Builds, drives and tears down the one running game. The constructor fills the process-wide
 * device, screen, clock, random stream and mixer before it opens the first scene, so that waking
 * components find them ready. Frame moves the clock, runs the steps it grants, then delivers
 * pointer events and runs frames, timers, tweens, animation and late frames in that order. While
 * paused, only real time, the paused screen and the flushing of preferences go on.
 */
#include "engine/app/App.h"

#include <chrono>
#include <stdexcept>

#include "engine/animation/Animated.h"
#include "engine/app/PausedScreen.h"
#include "engine/audio/Mixer.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerEvents.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsLoop.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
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
  // Opened while `current` is still null, so that if this throws another App can still be made.
  preferences = std::make_unique<Preferences>(dataFolder);
  detail::EndAppWideState();
  // Set before the scene opens, since components that wake in it may ask for Current.
  current = this;
  Device::Current() = std::move(setup.device);
  Screen::Current().size = Device::Current().screenSize;
  Service<Clock>().startDate = setup.startDate.value_or(SystemDate());
  Random() = RandomStream(setup.seed);
  Service<Mixer>().Open(setup.audio);
  if (setup.usesHaptics) Haptics::Current().Open();
  Scene::Current().Open(std::move(setup.scenes), setup.firstScene);
}

App::~App() {
  preferences->Close();
  // The scene goes before the services: a component that shuts down may still need one, as
  // AudioSource needs the Mixer, and asking after the end would make a new one.
  Scene::Current().Close();
  detail::EndAppWideState();
  current = nullptr;
}

void App::Frame(double realSeconds) {
  Clock& clock = Service<Clock>();
  if (isPaused) {
    clock.real += realSeconds;
    PausedScreen::Play(static_cast<float>(realSeconds));
    preferences->Flush();
    return;
  }
  Scene& scene = Scene::Current();
  clock.BeginFrame(realSeconds);
  InputState::Current().BeginFrame();
  scene.StartNewComponents();

  while (clock.TakeStep()) Step();
  PhysicsLoop::Interpolate();

  Service<PointerEvents>().Deliver();
  InputState::Current().EaseAxes();
  scene.RunFrames();

  Service<Scheduler>().Tick();
  Service<TweenRunner>().Tick();
  Service<AnimationLoop>().Tick();

  scene.RunLateFrames();
  scene.EndFrame();
  Service<Mixer>().Tick();
  Camera::LiveView();  // A glide starts from the last frame's view, whether or not that frame was drawn.
  preferences->Flush();
}

void App::Step() {
  PhysicsLoop::BeginStep();
  Scene::Current().RunSteps();
  PhysicsLoop::Simulate();
}

void App::SetPaused(bool paused) {
  // The scene hears only of a change, so MainLoop may pause an app that is paused already; the
  // mixer and the preferences are brought up to date either way.
  if (std::exchange(isPaused, paused) != paused) {
    InputState::Current().ReleaseAll();
    Scene::Current().TellPause(paused);
  }
  Service<Mixer>().SetPaused(isPaused);
  preferences->Flush();
}

void App::SetScreenSize(Int2 size) { Screen::Current().size = Device::Current().screenSize = size; }

void App::SetFocused(bool focused) {
  if (!focused) InputState::Current().ReleaseAll();
  if (std::exchange(isFocused, focused) != focused) Scene::Current().TellFocus(focused);
}

}  // namespace quillory
