#pragma once

namespace quillory {

/// The one count of play time that every reader shares: the totals saved in "userPlayTime" and "hourPlayTime", plus
/// what has been played since they were last saved. Whichever clock components a scene holds, each second of play is
/// saved once, and the time the app spends paused in the background counts to neither total.
namespace PlayClock {

/// The first call of an app run starts counting; later ones change nothing.
void Start();
/// Adds the unsaved play to both totals.
void Save();
/// Saves, then counts nothing until Resume: a second pause adds nothing.
void Pause();
void Resume();

/// Real seconds played since the totals were last saved; 0 while paused.
float UnsavedPlay();
/// "userPlayTime" and the unsaved play.
float TotalPlay();
/// "hourPlayTime" and the play since the part of the day began or the totals were saved.
float PartPlay();
/// Real seconds since the part's mark, 0 while paused.
float UnsavedPartPlay();
/// The part of the day begins again at 0.
void RestartPart();

}  // namespace PlayClock

}  // namespace quillory
