#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/minigames/arcade/ArcadeAudioChannel.h"
#include "features/minigames/arcade/ESOUNDOPTION.h"
#include "features/minigames/arcade/EVIBRATE.h"

class ArcadeResources;

// Plays a game pack's numbered clips 0 to 12 ("{id}/sounds/{n}") on up to 12
// channels placed on the pack's sound position.
class CSOUND {
 public:
  static constexpr int kClips = 13;

  // One clip: its number, its length (none when the pack lacks it) and the
  // least milliseconds between two rate-limited starts.
  struct ClipEx {
    std::int32_t sid = 0;
    std::optional<float> clip;
    std::int32_t interval = 0;
  };
  // Seconds of a running clock.
  using Clock = std::function<double()>;

  explicit CSOUND(Clock clock = {});

  void Init(const void* soundPosition, ArcadeResources& resources, const std::string& packId);
  void SndPlay(int sid, bool loop, int nchannel);
  void SndOneChannelPlay(int sid, bool loop, int nchannel);
  void SndStop(int sid);
  bool IsPlay(int sid) const { return FindChannelBySID(sid) >= 0; }
  int GetFreeChannel();
  int FindChannelBySID(int sid) const;
  void Vibrate(EVIBRATE) {}
  void SetSnd(int, const void*, int) {}
  void IPCLOCK() {}
  void IPCUNLOCK() {}

  const std::vector<ArcadeAudioChannel>& audios() const { return audios_; }
  const ClipEx& clip(int sid) const { return clips_[sid]; }
  const void* soundPosition() const { return _goSoundPosition; }
  // The clock's present time in seconds (what channels play against).
  double Now() const { return clock_(); }

 private:
  static bool ValidSid(int sid) { return sid >= 0 && sid < kClips; }
  double NowMs() const { return clock_() * 1000.0; }

  Clock clock_;
  std::vector<ArcadeAudioChannel> audios_;
  std::array<ClipEx, kClips> clips_{};
  std::vector<double> timeStamp_;
  const void* _goSoundPosition = nullptr;
};
