/*
 * Lays out a servant's skills as a row of reused icons and keeps one of them selected. Set
 * collects the filled slots, selects the first skill and then binds the icons; taps come back
 * through SelectSkill, which moves the frame and raises the selection callback. That callback and
 * the red dot switch must be given before Set to count for it.
 */
#include "features/servants/ui/UIViewSkillList.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "features/servants/model/DataSkillBasic.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/ui/UIViewSkillIcon.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr float kIconSize = 80.0f, kIconGap = 10.0f;
}  // namespace

UIViewSkillList* UIViewSkillList::BuildTemplate(engine::SceneObject& root) {
  auto* list = root.AddComponent<UIViewSkillList>();
  list->_cellRoot = UiParts::Rect(root.transform(), "CellRoot");
  engine::RectLayout::Fill().Place(list->_cellRoot.Get());
  return list;
}

// A servant without a filled slot returns early, leaving the icons and the selection as they were.
UIViewSkillList* UIViewSkillList::Set(std::int32_t actorKey, std::function<void(UIViewSkillIcon&)> onSetIcon) {
  _actorKey = actorKey;
  _onSetIcon = std::move(onSetIcon);
  // An empty skill slot (no skill key) has no icon.
  std::vector<Skill> skills;
  for (const Skill& skill : Data::Servant::Main::GetSkillsByActorKey(actorKey)) {
    if (skill && skill->SkillKey != 0) skills.push_back(skill);
  }
  if (skills.empty()) return this;
  _skills = std::move(skills);
  // Raises the selection callback while the icons still carry their former skills, so the callback
  // cannot rely on SelectIcon() yet.
  SelectSkill(_skills.front());
  // Surplus icons are hidden, not destroyed: going from four skills to two hides icons 2 and 3 for
  // later use.
  for (std::size_t i = 0; i < _icons.size(); ++i) {
    if (UIViewSkillIcon* icon = _icons[i].Get()) icon->sceneObject()->SetActive(i < _skills.size());
  }
  for (std::size_t i = 0; i < _skills.size(); ++i) {
    UIViewSkillIcon* icon = Icon(i);
    if (!icon) continue;
    // Has to come before Set, which works out the red dot from this flag.
    icon->SetEnableRedDot(_isEnableRedDot);
    icon->Set(_actorKey, _skills[i]);
    // The handler keeps its own copy of the skill, so it does not depend on _skills, which the
    // next Set replaces.
    const Skill skill = _skills[i];
    engine::Ref<UIViewSkillList> self(this);
    icon->SetOnClick([self, skill] {
      if (UIViewSkillList* row = self.Get()) row->SelectSkill(skill);
    });
    icon->SetSelect(_selectSkill && skill && skill->SkillKey == _selectSkill->SkillKey);
    if (_onSetIcon) _onSetIcon(*icon);
  }
  return this;
}

UIViewSkillIcon* UIViewSkillList::Icon(std::size_t index) {
  while (_icons.size() <= index) {
    engine::SceneObject* parent = _cellRoot.Get() ? _cellRoot.Get() : sceneObject();
    engine::SceneObject* object = UiParts::Rect(parent->transform(), "UIViewSkillIcon" + std::to_string(_icons.size()));
    const float x = static_cast<float>(_icons.size()) * (kIconSize + kIconGap);
    // Icons are placed by their centre from the left edge: icon 2 starts at 2 * 90 = 180 and is
    // centred at 220.
    engine::RectLayout::At({0.0f, 0.5f}, {x + kIconSize / 2, 0}, {kIconSize, kIconSize}).Place(object);
    _icons.emplace_back(UIViewSkillIcon::BuildTemplate(*object));
  }
  UIViewSkillIcon* icon = _icons[index].Get();
  if (icon) icon->sceneObject()->SetActive(true);
  return icon;
}

// A null skill clears the selection but leaves the frames alone and raises no callback. Selecting
// the current skill again does raise it.
void UIViewSkillList::SelectSkill(const Skill& skill) {
  _selectSkill = skill;
  if (!skill) return;
  for (const auto& ref : _icons) {
    if (UIViewSkillIcon* icon = ref.Get()) icon->SetSelect(icon->SkillKey() == skill->SkillKey);
  }
  if (_onSelect) _onSelect(skill);
}

UIViewSkillList* UIViewSkillList::SetOnSelect(std::function<void(const Skill&)> onSelect) {
  _onSelect = std::move(onSelect);
  return this;
}

UIViewSkillList* UIViewSkillList::SetEnableRedDot(bool enable) {
  _isEnableRedDot = enable;
  return this;
}

UIViewSkillIcon* UIViewSkillList::SelectIcon() const {
  if (!_selectSkill) return nullptr;
  for (const auto& ref : _icons) {
    UIViewSkillIcon* icon = ref.Get();
    // A hidden icon still holds the key of the skill it last showed, so only active ones may
    // match.
    if (icon && icon->sceneObject()->activeSelf() && icon->SkillKey() == _selectSkill->SkillKey) return icon;
  }
  return nullptr;
}

std::vector<UIViewSkillIcon*> UIViewSkillList::Icons() const {
  std::vector<UIViewSkillIcon*> shown;
  for (const auto& ref : _icons) {
    UIViewSkillIcon* icon = ref.Get();
    if (icon && icon->sceneObject()->activeSelf()) shown.push_back(icon);
  }
  return shown;
}
