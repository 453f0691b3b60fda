/*
 * Translates a mask of sound-layer bits into on/off calls to the platform, either when a clip
 * starts or directly through ApplyMask.
 */
#include "input/cutscene/AudioActiveControlPlayableBehaviour.h"

#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "services/PlatformFace.h"

void AudioActiveControlPlayableBehaviour::ApplyMask(int mask, bool forceMainBgm) {
  PlatformFace& platform = PlatformFace::Get();
  constexpr int kType = PlatformFace::AUDIO_LAYER_CUTSCENE_TIMELINE;
  // All three layers are written, so a missing bit switches its layer off: mask 20 leaves MainBGM
  // and CutScene on and MainSE off. forceMainBgm overrides the music bit alone.
  platform.SetAudioPlayLayerActive(forceMainBgm || (mask & AudioActiveControlType::MainBGM) != 0, kType,
                                   PlatformFace::MainBGM);
  platform.SetAudioPlayLayerActive((mask & AudioActiveControlType::MainSE) != 0, kType, PlatformFace::MainSE);
  platform.SetAudioPlayLayerActive((mask & AudioActiveControlType::CutScene) != 0, kType, PlatformFace::CutScene);
}

void AudioActiveControlPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  ApplyMask(audioMuteControlType, false);
  if (keepActiveAudio) MirelVirtualCameraTimeLine::getDefault()->SetOnStopSetType(audioMuteControlType);
}
