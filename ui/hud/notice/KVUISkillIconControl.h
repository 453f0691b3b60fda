#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

// A small skill icon: its sprite, loaded by name, and an optional button
// whose click it can raise.
class KVUISkillIconControl : public engine::Behaviour {
 public:
  void SetSkillIcon(const std::string& iconName);
  void SetButton(engine::Button* btn);
  // The image of the current icon (the engine's sprite keeps it); none without one.
  engine::Sprite* GetSkillIconTexture() const;
  void DoButtonClick();

  engine::Ref<engine::Image> _imageSkillIcon;
  engine::Ref<engine::Button> _btnSkill;
  int skillKey = 0;

 protected:
  void OnDestroy() override;

 private:
  void ReleaseSprite();

  std::string _requested;
};
