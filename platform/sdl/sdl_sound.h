#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/assets.h"
#include "platform/sdl/channel_choice.h"
#include "runtime/sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace sdl {

// Sound through SDL2_mixer. Effects play on a fixed set of mixer channels, each remembering the
// priority of what it plays, so a full table gives way by the rule of choose_channel. A looping
// sound is the music: it streams on the mixer's music track, one at a time; a new loop replaces
// the old one, and asking again for the loop already playing leaves it playing undisturbed. Sounds load from the asset folder on first use; a missing file plays as
// silence (logged once).
//
// With no sound device the mixer cannot open; the audio subsystem is then restarted with SDL's
// dummy driver, so the game runs the same and only nothing is heard. If even that fails, every
// call is a no-op.
class SdlSound final : public rt::Sound {
 public:
  static constexpr int kChannels = 8;

  explicit SdlSound(AssetPaths assets);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void play(std::string_view name, int priority, bool loop) override;
  void stop_all() override;

  bool open() const { return open_; }
  // The audio driver in use ("pulseaudio", "alsa", "dummy", ...), empty when closed.
  std::string driver() const;

 private:
  struct ChunkDeleter { void operator()(Mix_Chunk* c) const; };
  struct MusicDeleter { void operator()(Mix_Music* m) const; };

  Mix_Chunk* chunk(std::string_view name);
  bool try_open();

  AssetPaths assets_;
  bool open_ = false;
  std::vector<ChannelState> channels_;
  std::uint64_t plays_ = 0;
  std::string music_playing_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> chunks_;
  std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>, std::less<>> music_;
};

}  // namespace sdl
