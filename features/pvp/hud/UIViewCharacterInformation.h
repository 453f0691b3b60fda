#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MirelActor;

namespace engine {
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

namespace UI::HUD::Pvp {

// One fighter's block in the arena: name, level and hit-point gauge,
// followed each frame while the fighter stands in the field. An id without
// a loaded actor leaves the block empty.
class UIViewCharacterInformation : public engine::Behaviour {
 public:
  static UIViewCharacterInformation* Build(engine::Transform* parent, const char* name, float x);

  UIViewCharacterInformation* SetActor(std::int64_t instance_id);
  UIViewCharacterInformation* SetActor(MirelActor* actor);
  MirelActor* Actor() const;
  std::int64_t ShownHp() const { return _beforeHp; }
  std::int64_t ShownMaxHp() const { return _beforeMaxHp; }

  engine::Ref<engine::RichTextLabel> _nameLabel, _levelLabel, _hpLabel;
  engine::Ref<engine::Slider> _hpGauge;

 protected:
  void Update() override;

 private:
  void ShowHp(std::int64_t hp, std::int64_t maxHp);

  engine::Ref<MirelActor> _actor;
  std::int64_t _actorId = 0;
  std::int64_t _beforeHp = -1;
  std::int64_t _beforeMaxHp = -1;
};

}  // namespace UI::HUD::Pvp
