/*
 * Arranges a looping tune from two written sections. CaperTune renders their melodies and backings
 * through Perform, pairs a lead with a backing for each of four passes, and starts the passes at
 * fixed intervals, so that a tail can ring on into the next one. The whole is looped and
 * normalized last.
 */
#include "art/sound/loops/Caper.h"

#include "art/sound/loops/Band.h"

namespace quillory::sounds {
namespace {

constexpr int kBars = 8;  ///< Of each section.
// 8 bars of 4 beats at 0.5 s make 16 s, so the four passes fill a loop of 64 s.
constexpr float kSectionSeconds = kBars * 4 * kBeatSeconds;

struct Section {
  std::string_view tune;
  std::string_view bass;
  std::array<std::string_view, kBars> chords;
};

// Tune and bass need 64 words each besides the bar marks, eight to a bar: one too few brings all
// that follows in an eighth early. A literal that another follows ends in a space, or its last
// mark would run into the next word.
constexpr Section kTiptoe{
    "D5 . . F5 . . G#5 A5 | . . F5 . D5 . . A4 | Bb4 . . D5 . . F#5 G5 | . . F5 . D5 - . . | "
    "F5 . F5 Ab5 - - G5 F5 | E5 . C#5 . A4 . Bb4 C#5 | D5 - - . . A4 C5 D5 | . . . . A4 Bb4 B4 C#5",
    "D2 - F2 - A2 - G#2 - | A2 - F2 - D2 - F#2 - | G2 - Bb2 - D3 - C#3 - | D3 - A2 - F2 - A2 - | "
    "Bb2 - D3 - F3 - Bb2 - | A2 - G2 - E2 - C#2 - | D2 - F2 - A2 - Bb2 - | A2 - G2 - E2 - C#2 -",
    {"F3 A3 D4", "F3 A3 D4", "G3 Bb3 D4", "F3 A3 D4", "F3 Ab3 D4", "G3 A3 C#4", "F3 A3 D4", "G3 A3 C#4"}};

constexpr Section kDaydream{
    "Bb4 - - D5 G5 - - F5 | E5 - - - - . C5 D5 | E5 F5 - A5 - - G5 F5 | D5 - - - - . . . | "
    "Bb4 - - D5 G5 - A5 Bb5 | G#5 - - E5 - - D5 - | C#5 - E5 - G5 - Bb5 - | A5 - - - . . . .",
    "G2 - A2 - Bb2 - B2 - | C3 - G2 - E2 - G2 - | F2 - A2 - C3 - C#3 - | D3 - A2 - F2 - F#2 - | "
    "G2 - Bb2 - D3 - F2 - | E2 - G#2 - B2 - Bb2 - | A2 - C#3 - E3 - C#3 - | A2 - G2 - F2 - E2 -",
    {"Bb3 D4 F4", "Bb3 E4 G4", "A3 C4 E4", "A3 D4 F4", "Bb3 D4 G4", "G#3 D4 E4", "G3 C#4 E4", "G3 C#4 E4"}};

/// Each bar's chord, strummed on the given eighths.
Sound Chords(const Section& section, Instrument instrument, std::initializer_list<int> eighths, float seconds) {
  Sound part;
  for (int bar = 0; bar < kBars; ++bar) {
    Sound chord;
    // The words of a chord come back as eighths 0, 1 and 2, which serve here only as the order of
    // the strum: 0, 6 and 12 ms.
    for (const Note& note : ReadNotes(section.chords[bar]))
      chord.Add(instrument(note.pitch, seconds), 0.006f * static_cast<float>(note.firstEighth));
    for (const int eighth : eighths) part.Add(chord, SwungTime(bar * 8 + eighth));
  }
  return part;
}

Sound RhythmSection(const Section& section) {
  Sound band = Perform(section.bass, UprightBass).Gain(0.42f);
  band.Add(Chords(section, MutedGuitar, {2, 6}, 0.2f), 0, 0.17f);
  const Sound brushes = BrushBar();
  for (int bar = 0; bar < kBars; ++bar) band.Add(brushes, SwungTime(bar * 8), 0.27f);
  return band;
}

}  // namespace

Sound CaperTune() {
  const Sound vibes = Perform(kTiptoe.tune, Vibraphone);
  const std::array leads{
      vibes.Gain(0.42f),
      Perform(kTiptoe.tune, Harmonica).Gain(0.32f),
      Perform(kDaydream.tune, Harmonica).Gain(0.3f).Add(Chords(kDaydream, Vibraphone, {0}, 1.6f), 0, 0.1f),
      vibes.Gain(0.36f).Add(Perform(kTiptoe.tune, Harmonica, -12), 0, 0.22f),
  };
  const Sound tiptoe = RhythmSection(kTiptoe);
  // Runs parallel to `leads` and must keep its length and order, since the loop below indexes both
  // with `i`.
  const std::array backings{tiptoe, tiptoe, RhythmSection(kDaydream), tiptoe};

  Sound tune;
  for (size_t i = 0; i < leads.size(); ++i) {
    // Only the lead gets reverb; the backing stays dry.
    tune.Add(leads[i].Reverb(1.1f, 0.2f) + backings[i], static_cast<float>(i) * kSectionSeconds);
  }
  return tune.Looped(leads.size() * kSectionSeconds).Normalized(0.85f);
}

}  // namespace quillory::sounds
