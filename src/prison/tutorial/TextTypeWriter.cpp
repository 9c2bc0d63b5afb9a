#include "prison/tutorial/TextTypeWriter.h"

#include "engine/audio/AudioSource.h"
#include "engine/text/Label.h"

namespace quillory {

namespace {
constexpr float kTickInterval = 0.2f;  // Real seconds between ticks.
constexpr float kEndDelay = 0.5f;      // Real seconds from the last letter to the end event.
}  // namespace

void TextTypeWriter::OnEnable() {
  skip = false;
  TypeText(str, kEndDelay);
}

void TextTypeWriter::TypeText(std::string text, float endDelay) {
  // A new typing stops the running one first, its ticks too.
  ticking.Stop();
  audioSource->isMuted = true;
  typing.Restart(*this, Type(std::move(text), endDelay));
}

Routine TextTypeWriter::Type(std::string text, float endDelay) {
  objectiveText->SetText("");
  onStartObjective.Raise();
  co_await RealSeconds(startDelay);

  audioSource->isMuted = false;
  ticking.Restart(*this, Tick());
  std::string shown;
  for (const char letter : text) {
    shown += letter;
    objectiveText->SetText(shown);
    if (letter == '<') {
      skip = true;
      ++skipIndex;
    }
    if (letter == '>') {
      ++skipIndex;
      continue;
    }
    // Past an opening and a closing tag, the letter after them ends the run.
    if (skipIndex > 3) {
      skip = false;
      skipIndex = 0;
    } else if (skip) {
      continue;
    }
    co_await RealSeconds(typingSpeed);
  }
  ticking.Stop();
  audioSource->isMuted = true;
  co_await RealSeconds(endDelay);
  onEndObjective.Raise();
}

Routine TextTypeWriter::Tick() {
  while (true) {
    audioSource->PlayOneShot(tickSound);
    co_await RealSeconds(kTickInterval);
  }
}

}  // namespace quillory
