/*
 * Runs the app under test: it is made from `setup` on first use, stepped in frames of 1/60 s, and
 * dropped and made again on the same folder for a restart. The log is redirected for the whole
 * life of the fixture, and the faults it collects become failures at the end.
 */
#include "support/AppTest.h"

#include <cstdlib>

#include "engine/app/Log.h"
#include "engine/scene/Template.h"

namespace quillory {

AppTest::AppTest() {
  // mkdtemp replaces the X's in place, so `folder` holds the real path afterwards.
  std::string folder = std::filesystem::temp_directory_path() / "quillory-test-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  setup.dataFolder = folder;
  setup.startDate = 1.8e9;
  setup.device = Device();
  setup.openLink = [this](const std::string& link) {
    openedLinks.push_back(link);
    return true;
  };
  Log::Redirect([this](Log::Level level, std::string_view line) {
    logLines.emplace_back(line);
    if (level == Log::Level::Fault) faults.emplace_back(line);
  });
}

AppTest::~AppTest() {
  // The app stops first, so that faults logged while it shuts down still count and its folder is
  // no longer in use when removed.
  Stop();
  // The redirect captures `this` and must not outlive it.
  Log::Redirect(nullptr);
  if (faults.size() > 10) faults.resize(10);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  std::error_code ignored;
  std::filesystem::remove_all(setup.dataFolder, ignored);
}

App& AppTest::TheApp() {
  if (!app) app = std::make_unique<App>(setup);
  return *app;
}

SceneObject& AppTest::Root() {
  TheApp();
  return Scene::Current().Root();
}

SceneObject& AppTest::Build(const std::function<void(SceneObject&)>& build) {
  return Template("Test", build).Instantiate(&Root());
}

Component& AppTest::Owner() {
  if (!owner) owner = Root().AddChild("Owner").Add<Component>();
  return *owner;
}

void AppTest::Frames(int count) {
  for (int i = 0; i < count; ++i) TheApp().Frame(kFrame);
}

// Rounds up to whole frames: 0.01 s is 1 frame and 0.2 s is 12. The 1e-3 keeps a rounding error
// just above 12 from adding a thirteenth.
void AppTest::Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3))); }

bool AppTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  TheApp();
  // The condition is tested before each frame, so one that already holds costs no time.
  for (int frame = 0; frame * kFrame < seconds && !condition(); ++frame) Frames();
  return condition();
}

void AppTest::Restart() {
  TheApp().SetPaused(true);
  Kill();
}

void AppTest::Kill() {
  Stop();
  TheApp();
}

void AppTest::Stop() { app.reset(); }

void AppTest::PreparePreferences(const std::function<void(Preferences&)>& prepare) {
  Stop();
  Preferences preferences(setup.dataFolder);
  prepare(preferences);
  preferences.Flush();
}

}  // namespace quillory

void glm::PrintTo(const vec2& value, std::ostream* out) { *out << fmt::format("({}, {})", value.x, value.y); }

void glm::PrintTo(const vec3& value, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
