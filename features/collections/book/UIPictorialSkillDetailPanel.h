#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The selected book skill: its name, description, current and next
// effect, the points (and second item) the next level costs, and the
// upgrade button, drawn disabled while the character or the book level is
// short of the next level. The upgrade button runs the action given with Set,
// which answers an upgrade that is not allowed with its messages.
class UIPictorialSkillDetailPanel : public engine::Behaviour {
 public:
  static UIPictorialSkillDetailPanel* Build(engine::Transform* parent);

  engine::Ref<engine::Image> _thumbnail;
  engine::Ref<engine::RichTextLabel> _nameText, _descText, _curEffectName, _nextEffectName, _curLevelText, _curEffect;
  engine::Ref<engine::Image> _pointIcon, _secondIcon;
  engine::Ref<engine::RichTextLabel> _pointAmount, _secondAmount;
  engine::Ref<engine::SceneObject> _secondBg, _deco, _nextPanel;
  engine::Ref<engine::RichTextLabel> _nextLevelText, _nextEffect, _needLevelText, _upgradeText;
  engine::Ref<engine::Button> _upgradeButton;
  engine::Ref<engine::SceneObject> _disabledOverlay, _disabledImage, _activeImage, _redDot;

  // Shows the skill at `level`; `onUpgrade` is what the upgrade button does
  // for this skill.
  void Set(int skillKey, int level, std::function<void()> onUpgrade);
  void OnClickUpgrade();
  bool IsSkillOpen() const { return _isSkillOpen; }

 protected:
  void Awake() override;
  // Gives the pictures it shows back.
  void OnDestroy() override;

 private:
  void SetNextLevel(int skillKey, int level);
  void SetLastLevel();

  std::function<void()> _onClickUpgradeButton;
  bool _isSkillOpen = false;
  int _pictorialRequireLevel = 0;
  int _skillKey = 0;
  int _level = 0;
};
