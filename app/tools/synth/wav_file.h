// WAV files of the synthesiser: 16-bit PCM, mono.
#pragma once

#include <string>

namespace synth {

class Buffer;

// The buffer as a WAV file's bytes (samples clipped to -1..1).
std::string wav_bytes(const Buffer& buffer);

}  // namespace synth
