// WAV writer.
#include "app/tools/synth/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/tools/synth/signal.h"

namespace synth {

namespace {
// Builds the whole WAV file in memory, a fixed header followed by the samples. Numbers go out low
// byte first through shifts, so the result does not depend on the host's byte order.
void put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
}  // namespace

std::string wav_bytes(const Buffer& buffer) {
  const uint32_t data_size = static_cast<uint32_t>(buffer.size()) * 2;
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36.
  put32(out, 36 + data_size);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  put32(out, kRate * 2);  // bytes per second
  put16(out, 2);          // bytes per frame
  put16(out, 16);         // bits per sample
  out += "data";
  put32(out, data_size);
  for (float x : buffer.samples()) {
    // Clamping first keeps the result within -32767..32767, so the narrowing below cannot
    // overflow.
    const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    put16(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffff);
  }
  return out;
}

}  // namespace synth
