/*
 * Keeps one word of reason bits per play layer and mutes the layer in the audio manager while a
 * bit of ALL is missing, so one reason cannot unmute what another still holds silent.
 */
#include "platform/MirelAudioPlayLayerActiveControl.h"

namespace {

// Checks first, so that a change here does not create the manager; callers must handle null.
MirelAudioManager* Audio() {
  return MirelAudioManager::IsCheckInstance() ? MirelAudioManager::Instance() : nullptr;
}

}  // namespace

// Resets the words only; mutes already sent stay until the next Set.
void MirelAudioPlayLayerActiveControl::Init() {
  _bgmMuteSetType = ALL;
  _seMuteSetType = ALL;
  _cutSceneMuteSetType = ALL;
}

void MirelAudioPlayLayerActiveControl::SetActive(bool active, AudioPlayLayerActiveSetType activeType,
                                                 std::initializer_list<PlayLayer> playLayers) {
  for (PlayLayer layer : playLayers) Set(layer, activeType, active);
}

int MirelAudioPlayLayerActiveControl::Word(PlayLayer layer) const {
  switch (layer) {
    case PlayLayer::MainBGM:
      return _bgmMuteSetType;
    case PlayLayer::MainSE:
      return _seMuteSetType;
    case PlayLayer::CutScene:
      return _cutSceneMuteSetType;
    default:
      return 0;
  }
}

void MirelAudioPlayLayerActiveControl::Set(PlayLayer playLayer, AudioPlayLayerActiveSetType activeType, bool value) {
  int* word = nullptr;
  switch (playLayer) {
    case PlayLayer::MainBGM:
      word = &_bgmMuteSetType;
      break;
    case PlayLayer::MainSE:
      word = &_seMuteSetType;
      break;
    case PlayLayer::CutScene:
      word = &_cutSceneMuteSetType;
      break;
    default:
      break;
  }
  MirelAudioManager* audio = Audio();
  if (!word) {
    if (audio) audio->SetBGMLayerMute(playLayer, true);
    return;
  }
  *word = value ? (*word | activeType) : (*word & ~activeType);
  // Sent on each call, even if the word did not change; without a manager only the word remembers
  // it.
  if (audio) audio->SetBGMLayerMute(playLayer, (*word & ALL) != ALL);
}
