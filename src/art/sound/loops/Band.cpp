/*
 * Turns lines of text into music. Perform has ReadNotes parse a line into notes counted in
 * eighths, SwungTime turn the counts into seconds and an Instrument render the notes, then lays
 * them on one part. BrushBar places its strokes by the same SwungTime, so drums and notes swing
 * alike.
 */
#include "art/sound/loops/Band.h"

#include <map>
#include <sstream>

#include "art/sound/Foley.h"

namespace quillory::sounds {
namespace {

constexpr float kSwing = 0.65f;  ///< The share of a beat that its first eighth takes.

// A letter's place in the string is its semitone above C, with blanks for the black keys. The last
// character is the octave, a single digit: Bb2 gives 12 * 3 + 11 - 1 = 46. A word needs at least a
// letter and a digit.
float ReadPitch(std::string_view word) {
  const int semitone = static_cast<int>(std::string_view("C D EF G A B").find(word.front()));
  const int accidental = (word[1] == '#') - (word[1] == 'b');
  return static_cast<float>(12 * (word.back() - '0' + 1) + semitone + accidental);
}

}  // namespace

std::vector<Note> ReadNotes(std::string_view line) {
  std::vector<Note> notes;
  std::istringstream words{std::string(line)};
  int eighth = 0;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    if (word == "-") {
      // Lengthens the latest note, so a line must not open with a hold. "D5 - . F5" gives D5 at
      // eighth 0 for two eighths, and F5 at eighth 3.
      ++notes.back().eighths;
    } else if (word != ".") {
      notes.push_back({ReadPitch(word), eighth, 1});
    }
    ++eighth;
  }
  return notes;
}

float SwungTime(int eighth) {
  const int beat = eighth / 2;
  return (static_cast<float>(beat) + (eighth % 2 == 1 ? kSwing : 0)) * kBeatSeconds;
}

Sound UprightBass(float pitch, float seconds) {
  Sound string = Pluck(Pitch(pitch), 1.1f, 0.72f).LowPass(900);
  // Stops the string at 92% of the note, 0.46 s for a whole beat, to part it from the next. The
  // fade must follow this cut, or the cut end would click.
  string.samples.resize(Sound(seconds * 0.92f).samples.size());
  return (string + Click(600).Gain(0.12f)).Faded(0.004f, 0.07f);
}

Sound MutedGuitar(float pitch, float seconds) { return Pluck(Pitch(pitch), seconds * 1.5f, 0.75f); }

Sound Vibraphone(float pitch, float seconds) {
  const float decay = 0.1f + seconds * 0.4f;
  return Ring(Pitch(pitch), {{1, 0.85f, decay}, {2, 0.06f, decay / 2}, {4, 0.2f, 0.06f}, {9.9f, 0.03f, 0.015f}})
      .Tremolo(5, 0.25f);
}

/// A reed that is scooped up to its note and wavers behind cupped hands.
Sound Harmonica(float pitch, float seconds) {
  const float hertz = Pitch(pitch);
  const Contour scoop{hertz * 0.97f, hertz, hertz, hertz, hertz, hertz, hertz, hertz, hertz, hertz};
  Sound reed = Tone(Wave::Saw, scoop, seconds).Add(Tone(Wave::Square, scoop, seconds), 0, 0.4f);
  reed.Add(Noise(seconds), 0, 0.08f);
  // Short notes waver less: the depth is 0.2 for a note of 0.5 s and reaches its cap at 0.875 s.
  reed = reed.LowPass({1500, 2500, 2200, 1600}, 1.4f).LowPass(4000).Tremolo(5.5f, std::min(seconds * 0.4f, 0.35f));
  return reed.Faded(0.025f, seconds * 0.3f).Normalized(1);
}

Sound BrushBar() {
  const Sound tap = Noise(0.14f, 15).BandPass(5200, 1).LowPass(8000).Struck(0.035f, 0.004f).Normalized(1);
  const Sound sweep = Whoosh({2600, 4200}, kBeatSeconds * 0.8f);
  const Sound snap = Click(2000).Reverb(0.25f, 0.3f);
  Sound bar;
  for (const int half : {0, 4}) {
    bar.Add(tap, SwungTime(half), 0.5f).Add(sweep, SwungTime(half), 0.22f);
    bar.Add(tap + snap, SwungTime(half + 2), 0.8f).Add(tap, SwungTime(half + 3), 0.4f);
  }
  return bar;
}

Sound Perform(std::string_view line, Instrument instrument, float transposition) {
  std::map<std::pair<float, int>, Sound> played;  // By pitch and milliseconds: most notes come again.
  Sound part;
  for (const Note& note : ReadNotes(line)) {
    const float start = SwungTime(note.firstEighth);
    const float seconds = SwungTime(note.firstEighth + note.eighths) - start;
    // An eighth on the beat lasts 325 ms and one off it 175 ms, so the same pitch can need two
    // entries. The key leaves out the transposition, which is fixed for the call.
    const auto [entry, isNew] = played.try_emplace({note.pitch, RoundToInt(seconds * 1000)});
    if (isNew) entry->second = instrument(note.pitch + transposition, seconds);
    part.Add(entry->second, start);
  }
  return part;
}

}  // namespace quillory::sounds
