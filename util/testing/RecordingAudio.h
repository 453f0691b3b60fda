#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/MirelAudioService.h"

namespace util_test {

// A sound manager that records the event paths it is asked to play, and is
// installed while it lives.
class RecordingAudio : public MirelAudioService {
 public:
  RecordingAudio() { MirelAudioService::Install(this); }
  ~RecordingAudio() override { MirelAudioService::Install(nullptr); }
  bool IsCheckInstance() override { return true; }
  void Play2dShot(std::string_view path) override { played.emplace_back(path); }
  bool Has(std::string_view path) const {
    for (const std::string& p : played) {
      if (p == path) return true;
    }
    return false;
  }

  std::vector<std::string> played;
};

}  // namespace util_test
