#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

class GameSkillData;

// The skill an item grants (or a set bonus's skill): its kind, name and
// level, icon, description and cool-down.
class UIItemTooltipSkillItem : public UIItemTooltipBaseItem {
 public:
  static engine::SceneObject* Build(engine::Transform* parent, const char* name = "UIItemTooltipSkillItem");

  void SetData(const KVNFCopyClass::InvenItem* item) override;
  void SetData(int skillKey, int level);
  void Set(const GameSkillData& skillData);

  engine::Ref<engine::Text> SkillTitle;
  engine::Ref<engine::Image> SkillIcon;
  engine::Ref<engine::Text> SkillName;
  engine::Ref<engine::Text> SkillDesc;
  engine::Ref<engine::Text> SkillCooltime;
  engine::Ref<engine::SceneObject> SkillCooltimeObj;

 protected:
  void OnDestroy() override;

 private:
  void Fill(int skillKey, const std::string& orbKey);
  void LoadIcon(const GameSkillData& skillData);
  void ReleaseIcon();

  // The icon load asked for last; an earlier one landing later goes back.
  int _iconRequest = 0;
};
