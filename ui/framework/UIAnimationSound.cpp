/*
 * Plays the sound at the stored path; playing by path replaces that path first, so later plain
 * plays repeat it.
 */
#include "ui/framework/UIAnimationSound.h"

#include "services/PlatformFace.h"

namespace UI::AnimationEvent {

void UIAnimationSound::OnPlay() { PlatformFace::PlayIfPresent(_soundPath); }

void UIAnimationSound::OnPlayByPath(const std::string& path) {
  _soundPath = path;
  OnPlay();
}

}  // namespace UI::AnimationEvent
