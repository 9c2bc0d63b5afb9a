#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quillory {

class AudioSource;
class Label;

/// A label that types its text letter by letter, with a tick, each time it is enabled. Rich-text tags and what they
/// enclose appear at once, so that a coloured word never shows half-tagged.
class TextTypeWriter : public Component {
 public:
  std::string str;
  float startDelay = 1;       ///< Real seconds before the first letter.
  float typingSpeed = 0.05f;  ///< Real seconds a letter; 0 types the whole text in one frame.
  Link<Label> objectiveText;
  Link<AudioSource> audioSource;
  AudioClipPtr tickSound;
  Event<> onStartObjective;
  Event<> onEndObjective;

  bool skip = false;  ///< Inside a tag.
  int skipIndex = 0;  ///< Tag marks seen; kept from one typing to the next.

  /// Stops a typing under way first.
  void TypeText(std::string text, float endDelay);

 private:
  void OnEnable() override;

  Routine Type(std::string text, float endDelay);
  Routine Tick();

  RoutineSlot typing;
  RoutineSlot ticking;
};

}  // namespace quillory
