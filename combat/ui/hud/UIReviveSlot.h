#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class GameSkillSlot;

// The revive slot of the skill HUD: the revive skill's remaining uses (or
// unlimited uses), its cool-down gauge and a tooltip. The cool-down writes
// its end back into the shared slot record.
class UIReviveSlot : public engine::Behaviour {
 public:
  static constexpr const char* kTooltipKey = "ingameUI_AEDttip";

  engine::Ref<engine::Image> _coolTimeGauge;
  engine::Ref<engine::SceneObject> _unlimitedImage;
  engine::Ref<engine::RichTextLabel> _countText;
  engine::Ref<engine::Button> _countButton;
  engine::Ref<engine::SceneObject> _tooltip;
  engine::Ref<engine::RichTextLabel> _tooltipText;
  engine::Ref<engine::Button> _tooltipCloseButton;

  void SetData(std::shared_ptr<GameSkillSlot> slot);
  void SetCoolTime();
  void ShowTooltip();
  void HideTooltip();

  const std::shared_ptr<GameSkillSlot>& Slot() const { return _slot; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<GameSkillSlot> _slot;
  bool _bound = false;
};
