#pragma once

namespace quillory {

enum class AudioOutput {
  Silent,
  Speakers,  ///< Silent when the machine has none.
  Loopback,  ///< Nothing is heard until Mixer::Render asks for it.
};

}  // namespace quillory
