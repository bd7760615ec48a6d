/*
 * Plays one-shot effects on a fixed set of mixer channels and looping sounds as music, loading
 * each by name on first use. The constructor opens the mixer, and play() and stop_all() do nothing
 * unless that worked. For an effect, play() refreshes channels_ from the mixer, lets
 * choose_channel() pick a slot, then records the new priority and play number there.
 */
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace sdl {

void SdlSound::ChunkDeleter::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
void SdlSound::MusicDeleter::operator()(Mix_Music* m) const { Mix_FreeMusic(m); }

SdlSound::SdlSound(AssetPaths assets) : assets_(std::move(assets)), channels_(kChannels) {
  if (!try_open()) {
    SDL_Log("Sound: %s; using the silent audio driver", SDL_GetError());
    // SDL reads the driver hint when audio starts, so the subsystem is shut down before the second
    // attempt. Override priority also beats an environment variable.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!try_open()) SDL_Log("Sound: off (%s)", SDL_GetError());
  }
}

bool SdlSound::try_open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
  Mix_AllocateChannels(kChannels);
  open_ = true;
  return true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Sounds must be freed while the mixer is still open, hence before Mix_CloseAudio().
  chunks_.clear();
  music_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlSound::driver() const {
  const char* d = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return d ? d : "";
}

Mix_Chunk* SdlSound::chunk(std::string_view name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.get();
  Mix_Chunk* c = nullptr;
  if (auto path = assets_.sound(name); !path.empty()) c = Mix_LoadWAV(path.string().c_str());
  if (!c) SDL_Log("Sound: cannot load \"%.*s\"", static_cast<int>(name.size()), name.data());
  // A failed load is remembered too (as null), so it is tried and reported once.
  chunks_.emplace(std::string(name), c);
  return c;
}

void SdlSound::play(std::string_view name, int priority, bool loop) {
  if (!open_) return;
  if (loop) {
    auto it = music_.find(name);
    if (it == music_.end()) {
      Mix_Music* m = nullptr;
      if (auto path = assets_.sound(name); !path.empty()) m = Mix_LoadMUS(path.string().c_str());
      if (!m) SDL_Log("Sound: cannot load \"%.*s\"", static_cast<int>(name.size()), name.data());
      it = music_.emplace(std::string(name), m).first;
    }
    if (!it->second) return;
    // The name alone is not enough, since it stays set if the music ends by itself.
    if (Mix_PlayingMusic() && music_playing_ == name) return;
    if (Mix_PlayMusic(it->second.get(), -1) == 0) music_playing_ = name;
    return;
  }
  Mix_Chunk* c = chunk(name);
  if (!c) return;
  // Effects end without notice, so the mixer is asked which channels are still busy.
  for (int i = 0; i < kChannels; ++i) channels_[i].playing = Mix_Playing(i) != 0;
  int ch = choose_channel(channels_, priority);
  // A negative choice means no channel gives way, and the new sound is dropped.
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  if (Mix_PlayChannel(ch, c, 0) < 0) return;
  channels_[ch] = {true, priority, ++plays_};
}

void SdlSound::stop_all() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  music_playing_.clear();
  for (auto& c : channels_) c.playing = false;
}

}  // namespace sdl
