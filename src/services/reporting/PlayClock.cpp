/*
 * Counts play time from two real-time marks, one for the total and one for the part of the day.
 * Readers add the time since a mark to the saved total; Save moves that time into the preferences
 * and sets both marks to now, so no second is added twice.
 */
#include "services/reporting/PlayClock.h"

#include "core/prefs/PrefsManager.h"
#include "engine/app/AppWide.h"
#include "engine/time/Time.h"

namespace quillory::PlayClock {
namespace {

struct Marks {
  bool isStarted = false;
  bool isPaused = false;
  float session = 0;  ///< Real time of the last start, save or resume.
  float part = 0;
};

AppWide<Marks> marks;

float Since(float mark) { return marks.isStarted && !marks.isPaused ? Time::RealNow() - mark : 0.f; }

}  // namespace

void Start() {
  if (marks.isStarted) return;
  marks.isStarted = true;
  marks.isPaused = false;
  marks.session = marks.part = Time::RealNow();
}

void Save() {
  if (!marks.isStarted || marks.isPaused) return;
  // Both sums must be taken before the marks move, or they would be 0.
  PrefsManager::userPlayTime += UnsavedPlay();
  PrefsManager::hourPlayTime += UnsavedPartPlay();
  marks.session = marks.part = Time::RealNow();
}

void Pause() {
  // Saves first: once isPaused is set, Since returns 0 and the unsaved play would be lost.
  Save();
  marks.isPaused = marks.isStarted;
}

void Resume() {
  if (!marks.isStarted) return;
  marks.session = marks.part = Time::RealNow();
  marks.isPaused = false;
}

float UnsavedPlay() { return Since(marks.session); }
float UnsavedPartPlay() { return Since(marks.part); }
float TotalPlay() { return PrefsManager::userPlayTime + UnsavedPlay(); }
float PartPlay() { return PrefsManager::hourPlayTime + UnsavedPartPlay(); }

// Leaves the session mark alone, so unsaved play still reaches the overall total.
void RestartPart() {
  marks.part = Time::RealNow();
  PrefsManager::hourPlayTime = 0;
}

}  // namespace quillory::PlayClock
