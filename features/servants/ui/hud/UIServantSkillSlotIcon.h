#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/servants/ui/hud/ServantSkillSlotIconContext.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// The skill button of a summoned servant on the skill HUD: the servant's
// active skill, its portrait in element-coloured frames and a disabled
// overlay while the skill cannot be used. It stands on the skill HUD's
// generic skill button (the thumbnail, the button, the notice mark and the
// cool time), which the combat face adds to the same object. A tap (or the
// servant skill key) is handed to the HUD as a skill selection.
class UIServantSkillSlotIcon : public engine::Behaviour {
 public:
  static UIServantSkillSlotIcon* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> skilThumnailImg, noticeImage;
  engine::Ref<engine::Button> skillButton;
  engine::Ref<engine::SceneObject> _disableOverlay, _servantInformation, _otherSlot;
  engine::Ref<engine::Image> _skillColor, _servantColor, _servantPortrait;

  void SetData(int key);
  void SetSummonThumbnail(std::int32_t actorKey);
  void OnClickEvent();
  void OnEnableSlot();
  void OnDisableSlot();
  void Reset();
  ServantSkillSlotIconContext& Context() { return _context; }
  void SetContext(const ServantSkillSlotIconContext& context) { _context = context; }
  std::int32_t ActorKey() const { return _actor_key; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::int32_t _actor_key = 0;
  ServantSkillSlotIconContext _context;
};
