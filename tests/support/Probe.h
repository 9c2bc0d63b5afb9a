/*
 * Records the order in which a component's callbacks come and lets a test act inside them. The
 * overrides all go through Note, which writes first and then runs the action, so whatever the
 * action adds to the journal follows the callback's own line.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

using Journal = std::vector<std::string>;

/// Writes "name:callback" into a journal at each of its callbacks, and then does what the test put in `on`.
class Probe : public Component {
 public:
  // The journal is held by reference and must outlive the probe, whose destruction is written
  // there too.
  explicit Probe(Journal& into) : journal(into) {}

  std::map<std::string, std::function<void()>> on;
  // Steps and frames are left out of the journal unless this is set, but their actions in `on` run
  // either way.
  bool notesFrames = false;

 private:
  void Note(const std::string& callback, bool isWritten = true) {
    if (isWritten) journal.push_back(object.name + ":" + callback);
    // Asking `contains` first keeps `on[callback]` from adding an empty function, which would
    // throw when called.
    if (on.contains(callback)) on[callback]();
  }

  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step", notesFrames); }
  void OnFrame() override { Note("frame", notesFrames); }
  void OnLateFrame() override { Note("late", notesFrames); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

  Journal& journal;
};

}  // namespace quillory
