#pragma once

#include <string_view>

#include "art/sound/Sound.h"

// A small swing band, and the notation that it reads.
namespace quillory::sounds {

inline constexpr float kBeatSeconds = 0.5f;

struct Note {
  float pitch;  ///< 60 is middle C.
  int firstEighth;
  int eighths;
};

/// One word an eighth: a note such as "C4", "F#5" or "Bb2", "-" to hold it, "." to rest. "|" only helps the reader.
std::vector<Note> ReadNotes(std::string_view line);
/// When an eighth falls, in seconds: those between the beats come late.
float SwungTime(int eighth);

using Instrument = Sound (*)(float pitch, float seconds);
Sound UprightBass(float pitch, float seconds);
Sound MutedGuitar(float pitch, float seconds);
Sound Vibraphone(float pitch, float seconds);
Sound Harmonica(float pitch, float seconds);
/// Four beats of brushes on a snare drum, with a finger snap on the second and fourth.
Sound BrushBar();

/// `line` played on `instrument`, `transposition` semitones higher.
Sound Perform(std::string_view line, Instrument instrument, float transposition = 0);

}  // namespace quillory::sounds
