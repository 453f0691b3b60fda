#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/timeline/ClipBehaviour.h"
#include "input/cutscene/MirelFMODEventTrack.h"

class MirelSoundClip;

// An event clip of a cut scene's sound track: from its start to its stop
// it plays its sound event at the main camera, with the float parameters
// of its template; the parameters named in `parameterLinks` follow the
// template's values (the cut scene writes "klass" there for the local
// player's class before it plays).
class FMODEventPlayableBehaviour final : public engine::ClipBehaviour {
 public:
  static constexpr std::string_view kAssetType = "FMODEventPlayable";

  std::string eventName;
  // The template's float parameters, and the names its automation links.
  std::map<std::string, float> parameters;
  std::vector<std::string> parameterLinks;
  std::shared_ptr<MirelFMODEventTrack> track;

  ~FMODEventPlayableBehaviour() override;
  void OnClipStart(const Frame& frame) override;
  void OnClipStop(const Frame& frame) override;
  void OnGraphStop() override;
  bool IsSounding() const { return clip_ != nullptr; }

 private:
  void Release();
  std::shared_ptr<MirelSoundClip> clip_;
};
