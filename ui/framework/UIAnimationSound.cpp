#include "ui/framework/UIAnimationSound.h"

#include "ui/framework/UIFrameworkServices.h"

namespace UI::AnimationEvent {

void UIAnimationSound::OnPlay() { UIFrameworkServices::Play2dShot(_soundPath); }

void UIAnimationSound::OnPlayByPath(const std::string& path) {
  _soundPath = path;
  OnPlay();
}

}  // namespace UI::AnimationEvent
