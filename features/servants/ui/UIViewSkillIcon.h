#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Data::Skill {
class DataSkillBasic;
}

// One servant skill's icon: its element and picture, a lock while the
// servant has not learned it, the selection frame and a red dot while the
// skill may level up (unless red dots are switched off); a tap raises the
// click callback.
class UIViewSkillIcon : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a servant skill by (its skill key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_servant_skill_icon";
  static UIViewSkillIcon* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _imageAttribute, _imageIcon;
  engine::Ref<engine::SceneObject> _lockMark, _selectFrame, _redDot;
  engine::Ref<engine::Button> _buttonClick;

  void Set(std::int32_t actorKey, std::shared_ptr<const Data::Skill::DataSkillBasic> skill);
  void SetIsLearned(bool learned);
  void SetSelect(bool selected);
  void SetEnableRedDot(bool enable) { _isEnableRedDot = enable; }
  void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
  // The skill's key; 0 without a skill.
  std::int32_t SkillKey() const;
  // The skill key for an integer key; -1 for any other kind.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;
  void RefreshRedDot();
  bool IsRedDot() const;
  bool IsLocked() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int32_t _actorKey = 0;
  std::shared_ptr<const Data::Skill::DataSkillBasic> _skill;
  std::function<void()> _onClick;
  bool _isEnableRedDot = true;
  int _noticeToken = 0;
};
