/*
 * Builds one filter group and keeps its chosen values in step with its toggles. Set stores the
 * values and shows a pooled toggle for each; a press then goes through OnItemToggled or
 * OnAllToggled, which edit the shared _selectValue list and call Raise to hand that list to the
 * caller's callback. Item presses carry an index into _filters, so pool slots, shown toggles and
 * values have to keep the same order.
 */
#include "features/servants/ui/slots/UIViewFilterGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/slots/UIViewFilterItem.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace UI::Servant {

namespace {
constexpr float kItemSize = 56.0f;
}  // namespace

using Core::UI::View::Element::ElementToggle;

UIViewFilterGroup* UIViewFilterGroup::BuildTemplate(engine::SceneObject& root) {
  auto* group = root.AddComponent<UIViewFilterGroup>();
  group->_titleText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "TitleText"));
  engine::RectLayout{{0, 1}, {0.6f, 1}, {0, 1}, {10, 0}, {-10, 30}, std::nullopt}.Place(group->_titleText.Get());
  engine::SceneObject* all = UiParts::Panel(root.transform(), "AllToggle", UITheme::kCard)->sceneObject();
  engine::RectLayout{{0.6f, 1}, {1, 1}, {1, 1}, {-10, 0}, {-10, 30}, std::nullopt}.Place(all);
  UiParts::SetText(UITheme::Typed(UiParts::MarkupLabel(all->transform(), "Text")), "ALL");
  group->_allToggle = all->AddComponent<ElementToggle>();
  engine::SceneObject* toggles = UiParts::Rect(root.transform(), "ToggleGroup");
  engine::RectLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -18}, {-20, -40}, std::nullopt}.Place(toggles);
  group->_toggleGroup = toggles;
  engine::Ref<UIViewFilterGroup> self(group);
  group->_allToggle->OnToggleClick.Add([self](bool isOn) {
    EngineEventExtensions::Play(UISoundType::ButtonClick);
    if (UIViewFilterGroup* g = self.Get()) g->OnAllToggled(isOn);
  });
  return group;
}

// Returns the toggle for a value index, reusing the pooled one while it still exists and building
// it otherwise, so a destroyed item is replaced in its own slot.
UIViewFilterItem* UIViewFilterGroup::TakeItem(int index) {
  if (index < static_cast<int>(_poolStorage.size())) {
    if (UIViewFilterItem* item = _poolStorage[static_cast<std::size_t>(index)].Get()) {
      item->sceneObject()->SetActive(true);
      return item;
    }
  }
  engine::SceneObject* parent = _toggleGroup.Get() ? _toggleGroup.Get() : sceneObject();
  engine::SceneObject* object = UiParts::Rect(parent->transform(), "UIViewFilterItem" + std::to_string(index));
  // Items are placed in a row 62 units apart, 56 of size plus a gap of 6, so index 2 lands at x =
  // 124.
  engine::RectLayout::At({0, 0.5f}, {index * (kItemSize + 6), 0}, {kItemSize, kItemSize}).Place(object);
  UIViewFilterItem* item = UIViewFilterItem::BuildTemplate(*object);
  engine::Ref<UIViewFilterGroup> self(this);
  // The listener holds the index, not the value: a reused item then answers for whatever _filters
  // has there after a later Set. It is added only on building, so reuse does not stack listeners.
  item->_toggle->OnToggleClick.Add([self, index](bool isOn) {
    EngineEventExtensions::Play(UISoundType::ButtonClick);
    if (UIViewFilterGroup* group = self.Get()) group->OnItemToggled(index, isOn);
  });
  if (index >= static_cast<int>(_poolStorage.size())) _poolStorage.resize(static_cast<std::size_t>(index) + 1);
  _poolStorage[static_cast<std::size_t>(index)] = item;
  return item;
}

UIViewFilterGroup* UIViewFilterGroup::Set(const std::string& filterType, const Filters& filters, OnChange onChange) {
  _filterType = filterType;
  _filters = filters;
  _OnChange = std::move(onChange);
  UiParts::SetText(_titleText.Get(), StringsFace::Text(filters.first));
  // Pooled items are hidden first, since a shorter list would otherwise leave old toggles visible:
  // going from 5 values to 3 leaves items 3 and 4 hidden.
  for (const auto& pooled : _poolStorage) {
    if (UIViewFilterItem* item = pooled.Get()) item->sceneObject()->SetActive(false);
  }
  _shown = static_cast<int>(filters.second.size());
  for (int i = 0; i < _shown; ++i) {
    const auto& [value, icon] = filters.second[static_cast<std::size_t>(i)];
    TakeItem(i)->Set(value, icon);
  }
  return this;
}

std::vector<UIViewFilterItem*> UIViewFilterGroup::Items() const {
  std::vector<UIViewFilterItem*> items;
  for (int i = 0; i < _shown && i < static_cast<int>(_poolStorage.size()); ++i) {
    if (UIViewFilterItem* item = _poolStorage[static_cast<std::size_t>(i)].Get()) items.push_back(item);
  }
  return items;
}

void UIViewFilterGroup::OnItemToggled(int index, bool isOn) {
  if (index < 0 || index >= static_cast<int>(_filters.second.size())) return;
  const std::string& value = _filters.second[static_cast<std::size_t>(index)].first;
  std::vector<std::string>& selected = *_selectValue;
  if (isOn) {
    selected.push_back(value);
  } else {
    selected.erase(std::remove(selected.begin(), selected.end(), value), selected.end());
  }
  // The all-toggle mirrors the selection: with 3 values it is on at 3 chosen and off at 2.
  if (ElementToggle* all = _allToggle.Get()) all->SetToggle(selected.size() == _filters.second.size(), false);
  Raise();
}

void UIViewFilterGroup::OnAllToggled(bool isOn) {
  std::vector<std::string>& selected = *_selectValue;
  if (isOn) {
    for (const auto& [value, icon] : _filters.second) {
      // Values already chosen keep their place and the missing ones are appended: with A, B, C and
      // only C chosen, the list becomes C, A, B.
      if (std::find(selected.begin(), selected.end(), value) == selected.end()) selected.push_back(value);
    }
  } else {
    selected.clear();
  }
  Raise();
  for (UIViewFilterItem* item : Items()) item->_toggle->SetToggle(isOn, true);
}

void UIViewFilterGroup::Raise() {
  // The callback gets the shared list itself, not a copy, so a receiver that keeps the pointer
  // sees later choices too.
  if (_OnChange) _OnChange(_filterType, _selectValue);
}

}  // namespace UI::Servant
