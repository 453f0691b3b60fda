#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Data::Skill {
class DataSkillBasic;
}

class UIViewSkillIcon;

// A row of one servant's skill icons with one selected skill: setting it
// for a servant selects its first skill (raising the selection callback)
// and then rebuilds the icons, one per filled skill slot; each bound icon is handed to the set
// callback (the management window marks the unlearned ones).
class UIViewSkillList : public engine::Behaviour {
 public:
  using Skill = std::shared_ptr<const Data::Skill::DataSkillBasic>;

  static UIViewSkillList* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _cellRoot;

  UIViewSkillList* Set(std::int32_t actorKey, std::function<void(UIViewSkillIcon&)> onSetIcon);
  void SelectSkill(const Skill& skill);
  UIViewSkillList* SetOnSelect(std::function<void(const Skill&)> onSelect);
  UIViewSkillList* SetEnableRedDot(bool enable);
  // The bound icon of the selected skill; none when no icon shows it.
  UIViewSkillIcon* SelectIcon() const;
  std::vector<UIViewSkillIcon*> Icons() const;
  const Skill& SelectedSkill() const { return _selectSkill; }

 private:
  UIViewSkillIcon* Icon(std::size_t index);

  std::vector<engine::Ref<UIViewSkillIcon>> _icons;
  std::vector<Skill> _skills;
  std::int32_t _actorKey = 0;
  Skill _selectSkill;
  std::function<void(const Skill&)> _onSelect;
  std::function<void(UIViewSkillIcon&)> _onSetIcon;
  bool _isEnableRedDot = true;
};
