#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace quillory {

/// The voices of every audio source, on OpenAL.
class Mixer {
 public:
  enum class Role { Main, OneShot };

  /// Raised for every sound that starts, heard or not.
  Event<const AudioClip&, float> onSoundStarted;

  Mixer();
  ~Mixer();

  void Open(AudioOutput output);
  void Start(const AudioSource& source, const AudioClipPtr& clip, Role role);
  void Stop(const AudioSource& source);
  void SetPaused(bool paused);
  /// Follows the sources' volumes, starts what has been synthesised and frees what has ended.
  void Tick();

  /// The next `seconds` of the loopback output, mono at AudioClip::kSampleRate.
  std::vector<float> Render(float seconds);

 private:
  /// Clips are synthesised on a thread, so that music does not hold up the frame that starts it.
  struct Buffer {
    std::future<std::vector<float>> samples;
    unsigned name = 0;
  };
  struct Voice {
    Ref<const AudioSource> source;  ///< Emptied to end the voice.
    AudioClipPtr clip;
    Role role;
    unsigned name = 0;  ///< 0 until the clip is ready.
  };

  /// False when the voice has ended.
  bool Update(Voice& voice);
  /// 0 while the clip is being synthesised.
  unsigned BufferOf(const AudioClipPtr& clip);

  struct Device;
  std::unique_ptr<Device> device;  ///< Empty while there is nothing to play on.
  bool isLoopback = false;
  bool isPaused = false;
  std::map<AudioClipPtr, Buffer> buffers;
  std::vector<Voice> voices;
  RandomStream pitches;
};

}  // namespace quillory
