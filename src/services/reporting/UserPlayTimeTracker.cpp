/*
 * Forwards the component's start, pause and resume to the shared PlayClock. The two getters also
 * store what they return, so the public statics change only when a getter is called.
 */
#include "services/reporting/UserPlayTimeTracker.h"

#include "services/reporting/PlayClock.h"

namespace quillory {

float UserPlayTimeTracker::GetSessionTime() { return TotalSessionTime = PlayClock::UnsavedPlay(); }
float UserPlayTimeTracker::GetHourPlayTime() { return TotalHourPlayTime = PlayClock::PartPlay(); }
void UserPlayTimeTracker::ResetHourPlayTime() { PlayClock::RestartPart(); }
void UserPlayTimeTracker::SavePlayTimes() { PlayClock::Save(); }

void UserPlayTimeTracker::OnStart() { PlayClock::Start(); }

void UserPlayTimeTracker::OnPause(bool paused) { paused ? PlayClock::Pause() : PlayClock::Resume(); }

}  // namespace quillory
