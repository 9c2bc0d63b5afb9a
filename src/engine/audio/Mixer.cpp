/*
 * Plays the sounds of every AudioSource through OpenAL, or merely announces them when no device is
 * open. Start adds a voice that has no OpenAL source yet; on each Tick, Update gives it one once
 * BufferOf has the clip ready, then follows volume and pause and tells when the sound is over. A
 * voice is cut short by emptying its `source`, and the next Tick frees it; Start, Stop and
 * SetPaused call Tick themselves to take effect at once.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include "engine/app/Log.h"

namespace quillory {
namespace {

/// More one-shots than this at once are dropped.
constexpr size_t kMostVoices = 48;

constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      AudioClip::kSampleRate,
                                      0};

/// The sound libraries complain on the standard error about every device that they try, and have no switch for it.
class MutedErrors {
 public:
  MutedErrors() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedErrors(const MutedErrors&) = delete;
  ~MutedErrors() {
    dup2(kept, STDERR_FILENO);
    close(kept);
  }

 private:
  // Member initialisers run before the constructor's body, so this copies the real standard error
  // before it is replaced.
  const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

ALCdevice* OpenSpeakers() {
  const MutedErrors muted;
  return alcOpenDevice(nullptr);
}

}  // namespace

struct Mixer::Device {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> output{nullptr, alcCloseDevice};
  // Declared after `output` so that it is destroyed first: a device can only be closed once its
  // contexts are gone.
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

Mixer::Mixer() = default;

Mixer::~Mixer() {
  if (!device) return;
  // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still uses. A
  // voice still waiting for its clip has no source, hence the count of 0.
  for (const Voice& voice : voices) alDeleteSources(voice.name ? 1 : 0, &voice.name);
  for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
  alcMakeContextCurrent(nullptr);
}

void Mixer::Open(AudioOutput output) {
  if (output == AudioOutput::Silent) return;
  isLoopback = output == AudioOutput::Loopback;
  Device opened;
  opened.output.reset(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers());
  if (opened.output)
    opened.context.reset(alcCreateContext(opened.output.get(), isLoopback ? kLoopbackFormat : nullptr));
  if (!opened.context) return Log::Info("There is no audio device; the game plays in silence");
  alcMakeContextCurrent(opened.context.get());
  device = std::make_unique<Device>(std::move(opened));
}

void Mixer::Start(const AudioSource& source, const AudioClipPtr& clip, Role role) {
  onSoundStarted.Raise(*clip, source.isMuted ? 0 : source.volume);
  // The limit counts main voices too but turns away only one-shots, so music can still start when
  // 48 are sounding.
  if (!device || (role == Role::OneShot && voices.size() >= kMostVoices)) return;
  for (Voice& voice : voices) {
    // Ends the source's former main sound before the new voice joins the list; its one-shots play
    // on.
    if (role == Role::Main && voice.role == Role::Main && voice.source == &source) voice.source = nullptr;
  }
  voices.push_back({source, clip, role});
  Tick();
}

void Mixer::Stop(const AudioSource& source) {
  for (Voice& voice : voices) {
    if (voice.source == &source) voice.source = nullptr;
  }
  Tick();
}

void Mixer::SetPaused(bool paused) {
  isPaused = paused;
  Tick();
}

void Mixer::Tick() {
  std::erase_if(voices, [this](Voice& voice) {
    if (Update(voice)) return false;
    if (voice.name) alDeleteSources(1, &voice.name);
    return true;
  });
}

std::vector<float> Mixer::Render(float seconds) {
  // Half a second gives 16000 samples, which stay at zero when there is no loopback device.
  std::vector<float> samples(RoundToInt(seconds * AudioClip::kSampleRate));
  if (isLoopback && device)
    alcRenderSamplesSOFT(device->output.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

bool Mixer::Update(Voice& voice) {
  if (!voice.source) return false;
  const AudioSource& source = *voice.source;
  if (!voice.name) {
    const unsigned buffer = BufferOf(voice.clip);
    // Still being synthesised: the voice is kept and tried again on the next Tick.
    if (!buffer) return true;
    alGenSources(1, &voice.name);
    alSourcei(voice.name, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.name, AL_LOOPING, voice.role == Role::Main && source.isLooping ? AL_TRUE : AL_FALSE);
    // Drawn once for each voice: a spread of 0.06 gives a pitch between 0.94 and 1.06.
    if (voice.role == Role::OneShot) alSourcef(voice.name, AL_PITCH, 1 + pitches.Range(-1.f, 1.f) * source.pitchSpread);
  }
  alSourcef(voice.name, AL_GAIN, source.isMuted ? 0 : Clamp01(source.volume));

  ALint state = AL_STOPPED;
  alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
  // A new source is in the initial state, not stopped, so it gets past this and is started below,
  // or waits there while the mixer is paused.
  if (state == AL_STOPPED) return false;
  if (isPaused && state == AL_PLAYING) alSourcePause(voice.name);
  if (!isPaused && state != AL_PLAYING) alSourcePlay(voice.name);
  return true;
}

unsigned Mixer::BufferOf(const AudioClipPtr& clip) {
  const auto [entry, isNew] = buffers.try_emplace(clip);
  Buffer& buffer = entry->second;
  // Each clip is synthesised once, however many voices share it, and its buffer is kept until the
  // mixer ends.
  if (isNew) buffer.samples = std::async(std::launch::async, clip->synthesise);
  if (buffer.name) return buffer.name;
  // Speakers never wait for the thread, but loopback goes on to block in `get`, so that what it
  // renders does not depend on how fast the clip was made.
  if (!isLoopback && buffer.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;

  std::vector<int16_t> samples;
  for (const float sample : buffer.samples.get()) {
    // Clamped first, since a value beyond the range of int16_t has no defined conversion: 1.5
    // becomes 32767 and 0.5 becomes 16383.
    samples.push_back(static_cast<int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
  }
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
               AudioClip::kSampleRate);
  return buffer.name;
}

}  // namespace quillory
