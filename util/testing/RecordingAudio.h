#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "util/MirelAudioService.h"

namespace util_test {

// A sound manager that is installed while it lives and records what it is
// asked to do: the one-shot event paths in `played`, the layer calls in
// order in `calls` ("PlayBGMLayer(0,event:/bgm/_none_)", "StopBGMLayer(1)",
// "SetBGMLayerParameter(1,Hour,12)"), what plays on each layer in `playing`
// and the last value of each layer parameter in `parameters`. `present`
// says whether an audio manager exists; calls are recorded either way, so
// a test also sees a call made without one.
class RecordingAudio : public MirelAudioService {
 public:
  RecordingAudio() { MirelAudioService::Install(this); }
  ~RecordingAudio() override { MirelAudioService::Install(nullptr); }
  RecordingAudio(const RecordingAudio&) = delete;
  RecordingAudio& operator=(const RecordingAudio&) = delete;

  bool IsCheckInstance() override { return present; }
  void Play2dShot(std::string_view path) override { played.emplace_back(path); }
  void PlayBGMLayer(int layer, std::string_view eventName) override {
    calls.push_back(fmt::format("PlayBGMLayer({},{})", layer, eventName));
    playing[layer] = std::string(eventName);
  }
  void StopBGMLayer(int layer) override {
    calls.push_back(fmt::format("StopBGMLayer({})", layer));
    playing.erase(layer);
  }
  void SetBGMLayerParameter(int layer, std::string_view name, float value) override {
    calls.push_back(fmt::format("SetBGMLayerParameter({},{},{})", layer, name, value));
    parameters[{layer, std::string(name)}] = value;
  }

  // Whether the one-shot was played.
  bool Has(std::string_view path) const {
    for (const std::string& p : played) {
      if (p == path) return true;
    }
    return false;
  }
  // Whether the layer call was made (as written in `calls`).
  bool Called(std::string_view call) const {
    for (const std::string& c : calls) {
      if (c == call) return true;
    }
    return false;
  }
  // The event playing on the layer, empty when none.
  std::string Playing(int layer) const {
    auto it = playing.find(layer);
    return it == playing.end() ? std::string() : it->second;
  }

  bool present = true;
  std::vector<std::string> played;
  std::vector<std::string> calls;
  std::map<int, std::string> playing;
  std::map<std::pair<int, std::string>, float> parameters;
};

}  // namespace util_test
