#pragma once

#include <string>
#include <vector>

namespace sdk::audio {

enum class PlaybackState { Playing, Sustaining, Stopped, Starting, Stopping };
enum class StopMode { AllowFadeOut, Immediate };
enum class LoadingState { Unloading, Unloaded, Loading, Loaded, Error };

// One event a bank holds, as the stand-in is told about it.
struct EventInfo {
  std::string path;  // "event:/bgm/field_01"
  std::string id = {};  // "{...}", made from the path when empty
  std::string bus = "bus:/";
  float lengthSeconds = 0.0f;  // 0: plays until stopped
  bool is3D = false;
  bool isOneshot = false;
  std::vector<std::string> parameters = {};
};

// What a bank holds: its events and the buses they play on.
struct BankInfo {
  std::string name;  // "Master", "BGM"
  std::vector<EventInfo> events;
  std::vector<std::string> buses;
};

}  // namespace sdk::audio
