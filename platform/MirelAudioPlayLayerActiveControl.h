#pragma once

#include <initializer_list>

#include "platform/MirelAudioManager.h"
#include "util/Default.h"

// The play-layer switch: a layer is heard only while every reason allows it
// (the general one and the cut-scene timeline's); each change mutes or
// unmutes the layer's buses through the sound manager.
class MirelAudioPlayLayerActiveControl : public Default<MirelAudioPlayLayerActiveControl> {
 public:
  enum AudioPlayLayerActiveSetType : int { DEFAULT = 4, CUTSCENE_TIMELINE = 8, ALL = 12 };
  using PlayLayer = MirelAudioManager::PlayLayer;

  // Full permission on every layer.
  void Init();
  void SetActive(bool active, AudioPlayLayerActiveSetType activeType, std::initializer_list<PlayLayer> playLayers);
  int Word(PlayLayer layer) const;

 private:
  void Set(PlayLayer playLayer, AudioPlayLayerActiveSetType activeType, bool value);

  int _bgmMuteSetType = 0;
  int _seMuteSetType = 0;
  int _cutSceneMuteSetType = 0;
};
