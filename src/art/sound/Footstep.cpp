/*
 * Layers a low thump, a scuff, a second scuff 0.055 s later and a little grit, then adds a short
 * echo and sets the peak to 0.6.
 */
#include "art/sound/Footstep.h"

#include "art/sound/Synth.h"

namespace quillory::sounds {

Sound Footstep() {
  Sound step = Tone(Wave::Sine, {150, 75}, 0.09f).Struck(0.02f).Gain(0.6f);
  step.Add(Noise(0.08f, 3).BandPass({700, 350}, 1.2f).Struck(0.018f), 0, 2);
  step.Add(Noise(0.1f, 4).BandPass({1500, 900}, 1.2f).Struck(0.022f, 0.01f), 0.055f, 0.6f);
  step.Add(Crackle(300, 0.1f).BandPass(2800, 1).Struck(0.04f), 0.04f, 0.2f);
  return step.HighPass(50).Reverb(0.25f, 0.1f).Normalized(0.6f);
}

}  // namespace quillory::sounds
