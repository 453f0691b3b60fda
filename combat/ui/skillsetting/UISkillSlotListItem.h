#pragma once

#include <string>

#include "combat/ui/skillsetting/UISkillListItem.h"

namespace engine {
class Transform;
}

// An equip slot of the skill screen: a skill list item drawn full or empty
// that opens by the content level of its slot number.
class UISkillSlotListItem : public UISkillListItem {
 public:
  static constexpr const char* kSlotContent = "charSkillSlot";

  engine::Ref<engine::RichTextLabel> acSlotNumberText;
  engine::Ref<engine::RichTextLabel> acLevel;
  engine::Ref<engine::SceneObject> on;
  engine::Ref<engine::SceneObject> off;

  // A slot item under the parent with the children it looks up.
  static UISkillSlotListItem* Build(engine::Transform* parent, const std::string& name);

  // Drawn as a filled (true) or an empty slot.
  void SetItemActive(bool value);
  // Unlocks the item once the content of its slot number is open, else
  // locks it; an open item stays open.
  void SetOpenLevel();
  bool IsOpenContentsMap() const { return _isOpenState; }
  bool ItemActive() const;

 protected:
  bool IsSlotItem() const override { return true; }

 private:
  bool _isOpenState = false;
};
