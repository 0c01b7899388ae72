#pragma once

#include "engine/sound/audio_clip.h"

namespace kb {

// The clip as a 16-bit PCM file.
Bytes EncodeWav(const AudioClip& clip);

}  // namespace kb
