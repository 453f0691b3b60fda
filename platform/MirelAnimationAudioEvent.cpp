/*
 * Passes sound names from animation clips to the audio manager, doing nothing while no manager
 * exists.
 */
#include "platform/MirelAnimationAudioEvent.h"

#include "engine/core/Transform.h"
#include "platform/MirelAudioManager.h"

void MirelAnimationAudioEvent::OnSound(const std::string& param) {
  if (!MirelAudioManager::IsCheckInstance() || !transform()) return;
  MirelAudioManager::Instance()->Play3dEvent(param, transform()->position());
}

void MirelAnimationAudioEvent::OnStopSound(const std::string& param) {
  if (!MirelAudioManager::IsCheckInstance()) return;
  // Reaches all listed instances of the event, including those other objects started.
  MirelAudioManager::Instance()->StopEvent(param, sdk::audio::StopMode::AllowFadeOut);
}
