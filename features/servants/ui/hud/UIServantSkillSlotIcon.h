#pragma once

#include <cstdint>

#include "combat/ui/hud/UISkillIcon.h"
#include "engine/core/Ref.h"
#include "features/servants/ui/hud/ServantSkillSlotIconContext.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class IUISkillIconListener;

// The skill button of a summoned servant on the skill HUD: the servant's
// active skill, its portrait in element-coloured frames and a disabled
// overlay while the skill cannot be used. A tap (or the servant skill key)
// is handed to the HUD as a skill selection.
class UIServantSkillSlotIcon : public UISkillIcon {
 public:
  static UIServantSkillSlotIcon* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _disableOverlay, _servantInformation, _otherSlot;
  engine::Ref<engine::Image> _skillColor, _servantColor, _servantPortrait;

  void SetListener(IUISkillIconListener* listener) { _listener = listener; }
  void SetData(int key) override;
  void SetSummonThumbnail(std::int32_t actorKey);
  void OnClickEvent() override;
  void OnEnableSlot() override;
  void OnDisableSlot() override;
  void Reset() override;
  ServantSkillSlotIconContext& Context() { return _context; }
  void SetContext(const ServantSkillSlotIconContext& context) { _context = context; }
  std::int32_t ActorKey() const { return _actor_key; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  IUISkillIconListener* _listener = nullptr;
  std::int32_t _actor_key = 0;
  ServantSkillSlotIconContext _context;
};
