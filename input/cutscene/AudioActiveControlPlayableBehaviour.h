#pragma once

#include "engine/timeline/ClipBehaviour.h"

// A cut-scene clip that chooses which sound layers the cut scene lets
// through when the playhead enters it: the main music (MainBGM), the main
// effects (MainSE) and the cut scene's own layer (CutScene); with
// keepActiveAudio the choice also holds after the cut scene stops.
class AudioActiveControlPlayableBehaviour : public engine::ClipBehaviour {
 public:
  static constexpr const char* kAssetType = "AudioActiveControlPlayableAsset";
  // AudioActiveControlPlayableAsset.AudioActiveControlType bits.
  struct AudioActiveControlType {
    static constexpr int MainBGM = 4, MainSE = 8, CutScene = 16, ALL = 28;
  };

  AudioActiveControlPlayableBehaviour(int audioActiveType, bool keepActiveAudio)
      : audioMuteControlType(audioActiveType), keepActiveAudio(keepActiveAudio) {}

  void OnClipStart(const Frame& frame) override;

  // Sets the cut-scene permission of the three layers from a mask.
  static void ApplyMask(int mask, bool forceMainBgm);

  int audioMuteControlType = 0;
  bool keepActiveAudio = false;
};
