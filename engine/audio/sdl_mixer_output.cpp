// SDL2 mixer output.
#include "engine/audio/sdl_mixer_output.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {
// Plays each voice on an SDL mixer channel, decoding a clip on first use and keeping its chunk by
// clip name. start takes a free channel and records it with the chunk; the other voice calls find
// it again through channel_of. If the device or the mixer did not open, start returns at once, so
// no voice is recorded and the other calls do nothing.
constexpr int kChannels = 32;
}

SdlMixerOutput::SdlMixerOutput(Log& log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.warning(std::string("audio: no audio device, playing silently: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_.warning(std::string("audio: cannot open the mixer, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  opened_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  log_.debug(std::string("audio: mixer open on the \"") + (driver ? driver : "?") + "\" driver");
}

SdlMixerOutput::~SdlMixerOutput() {
  if (!opened_) return;
  // Channels halt before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [name, decoded] : chunks_) {
    if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerOutput::chunk_for(const AudioClip& clip) {
  auto it = chunks_.find(clip.name);
  // The data pointer must match as well as the name, so a clip with the same name but new data is
  // decoded again. A null chunk is returned from here too, so a failed decode is not retried.
  if (it != chunks_.end() && it->second.data == clip.data.data()) return it->second.chunk;
  if (it != chunks_.end() && it->second.chunk) {
    Mix_HaltChannel(-1);  // a replaced clip: nothing may still play the old chunk
    voices_.clear();
    Mix_FreeChunk(it->second.chunk);
  }
  Mix_Chunk* chunk = nullptr;
  if (clip.has_sound()) {
    SDL_RWops* rw = SDL_RWFromConstMem(clip.data.data(), static_cast<int>(clip.data.size()));
    // The 1 hands rw over to the loader, which closes it even when decoding fails.
    chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk && reported_.insert(clip.name).second) {
      log_.warning("audio: cannot decode clip \"" + clip.name + "\": " + Mix_GetError());
    }
  }
  chunks_[clip.name] = {clip.data.data(), chunk};
  return chunk;
}

int SdlMixerOutput::channel_of(int voice) const {
  auto it = voices_.find(voice);
  // A different chunk on the channel means it was given to another sound; -1 keeps this voice from
  // stopping or changing that one.
  if (it == voices_.end() || Mix_GetChunk(it->second.channel) != it->second.chunk) return -1;
  return it->second.channel;
}

void SdlMixerOutput::start(int voice, const AudioClip& clip, bool loop, float volume) {
  if (!opened_) return;
  // Without this, a restarted voice would lose the record of its old channel, and a looping sound
  // there could no longer be stopped.
  stop(voice);
  Mix_Chunk* chunk = chunk_for(clip);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return;  // every channel busy: this voice stays silent
  // Volume 1 gives 128 and 0.5 gives 64. It is set on each start because a channel keeps the
  // volume of its previous sound.
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  voices_[voice] = {channel, chunk};
}

void SdlMixerOutput::stop(int voice) {
  // The lookup reads voices_, so it has to come before the erase.
  int channel = channel_of(voice);
  voices_.erase(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerOutput::pause(int voice) {
  if (int channel = channel_of(voice); channel >= 0) Mix_Pause(channel);
}

void SdlMixerOutput::resume(int voice) {
  if (int channel = channel_of(voice); channel >= 0) Mix_Resume(channel);
}

void SdlMixerOutput::set_volume(int voice, float volume) {
  if (int channel = channel_of(voice); channel >= 0) {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  }
}

}  // namespace eng
