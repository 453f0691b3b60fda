/*
 * Builds the filter window's groups from a fixed table and answers whether a servant's values pass
 * the current choice. Refresh walks the table, skips ignored types and gives each remaining one a
 * pooled group. A group reports its selection through a callback that stores the group's shared
 * list in _selectFilter and then fires Changed. Contains reads those lists, so observers can run
 * their test again from within Changed.
 */
#include "features/servants/ui/slots/UIServantFilter.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

using UI::Servant::UIViewFilterGroup;

namespace {
// Groups are stacked with a gap of 8, so each starts 118 below the one before.
constexpr float kGroupHeight = 110.0f;

// Turns value and icon name pairs into value and path pairs, keeping their order: "fire" becomes
// the folder, then the icon name, then ".png".
UIViewFilterGroup::Values Icons(const char* folder, std::initializer_list<std::pair<const char*, const char*>> values) {
  UIViewFilterGroup::Values list;
  for (const auto& [value, icon] : values) list.emplace_back(value, std::string(folder) + icon + ".png");
  return list;
}
}  // namespace

// Built on the first call and shared by all windows. It is a list, not a map, because its order is
// the order of the groups on screen and of the toggles within them.
const UIServantFilter::Table& UIServantFilter::_filterTable() {
  static const Table table = {
      {Attribute,
       {"smUI_filter_element",
        Icons("UI/Mirel2/RuntimeLoad/", {{"fire", "ingame_attribute_fire_icon"}, {"water", "ingame_attribute_water_icon"},
                                         {"wind", "ingame_attribute_wind_icon"}, {"light", "ingame_attribute_light_icon"},
                                         {"dark", "ingame_attribute_dark_icon"}, {"none", "ingame_attribute_nothing_icon"}})}},
      {Rank,
       {"smUI_filter_rarity",
        Icons("UI/Mirel/Inventory/", {{"normal", "inventory_slot_grade_01"}, {"magic", "inventory_slot_grade_02"},
                                      {"unique", "inventory_slot_grade_03"}, {"hero", "inventory_slot_grade_04"},
                                      {"legend", "inventory_slot_grade_05"}, {"mythic", "inventory_slot_grade_06"}})}},
      {FightType,
       {"smUI_filter_type",
        Icons("UI/Mirel/Enchant/", {{"attack", "qb_enchant_filter_pop_icon_02"}, {"defense", "qb_enchant_filter_pop_icon_03"},
                                    {"support", "qb_enchant_filter_pop_icon_04"}})}},
      {DistanceType,
       {"smUI_filter_range",
        Icons("UI/Mirel/Enchant/", {{"melee", "qb_enchant_filter_pop_icon_05"}, {"ranged", "qb_enchant_filter_pop_icon_06"}})}},
  };
  return table;
}

void UIServantFilter::BuildTemplate(engine::SceneObject& root) {
  UITheme::Paint(root, UITheme::kGround);
  auto* view = root.AddComponent<UIServantFilter>();
  view->_root = UiParts::Rect(root.transform(), "Root");
  engine::RectLayout::Fill(10).Place(view->_root.Get());
  view->_closeButton = UITheme::Captioned(UiParts::Button(root.transform(), "CloseButton", UITheme::kButton));
  engine::RectLayout::At({1, 1}, {-6, -6}, {50, 50}).Place(view->_closeButton.Get());
  UiParts::SetText(UiParts::CaptionOf(view->_closeButton.Get()), "X");
}

void UIServantFilter::Awake() {
  BaseUIView::Awake();
  // The button's listener holds a Ref, not a bare pointer, and checks it on each click, so a click
  // after the window has gone does nothing.
  engine::Ref<UIServantFilter> self(this);
  if (engine::Button* close = _closeButton.Get()) {
    close->onClick.Add([self] {
      if (UIServantFilter* filter = self.Get()) filter->OnClickClose();
    });
  }
  Refresh();
}

void UIServantFilter::OnClickClose() {
  // Cleared before Changed fires, so that observers calling Contains from their handlers already
  // see each type as unrestricted.
  _selectFilter.clear();
  Changed.Invoke();
  Close();
}

UIServantFilter* UIServantFilter::SetViewCloseButton(bool show) {
  if (engine::Button* close = _closeButton.Get()) close->sceneObject()->SetActive(show);
  return this;
}

void UIServantFilter::SetIgnoreFilterGroup(std::vector<std::string> types) {
  _ignoreViewTypes = std::move(types);
  Refresh();
}

// Returns the group for a position, reusing the pooled one if it still exists and building it
// otherwise. The index is both the storage slot and the place in the stack, so a reused group
// needs no new layout.
UIViewFilterGroup* UIServantFilter::TakeGroup(int index) {
  if (index < static_cast<int>(_poolStorage.size())) {
    if (UIViewFilterGroup* group = _poolStorage[static_cast<std::size_t>(index)].Get()) {
      group->sceneObject()->SetActive(true);
      return group;
    }
  }
  engine::SceneObject* parent = _root.Get() ? _root.Get() : sceneObject();
  engine::SceneObject* object = UiParts::Panel(parent->transform(), "UIViewFilterGroup" + std::to_string(index), UITheme::kField)->sceneObject();
  // Anchored to the parent's top edge, so offsets grow downwards: index 2 sits at -2 * 118 = -236.
  engine::RectLayout{{0, 1}, {1, 1}, {0.5f, 1}, {0, -index * (kGroupHeight + 8)}, {0, kGroupHeight},
      std::nullopt}.Place(object);
  UIViewFilterGroup* group = UIViewFilterGroup::BuildTemplate(*object);
  if (index >= static_cast<int>(_poolStorage.size())) _poolStorage.resize(static_cast<std::size_t>(index) + 1);
  _poolStorage[static_cast<std::size_t>(index)] = group;
  return group;
}

void UIServantFilter::Refresh() {
  // All groups are hidden first, because a longer ignore list needs fewer of them and the surplus
  // must not stay visible.
  for (const auto& pooled : _poolStorage) {
    if (UIViewFilterGroup* group = pooled.Get()) group->sceneObject()->SetActive(false);
  }
  _shown = 0;
  engine::Ref<UIServantFilter> self(this);
  for (const auto& [type, filters] : _filterTable()) {
    if (std::find(_ignoreViewTypes.begin(), _ignoreViewTypes.end(), type) != _ignoreViewTypes.end()) continue;
    // The count is raised only for types that are shown, so an ignored one leaves no gap: without
    // "attribute", "rank" takes index 0.
    TakeGroup(_shown++)->Set(type, filters, [self](const std::string& filterType, const UIViewFilterGroup::Selection& selected) {
      UIServantFilter* filter = self.Get();
      if (!filter) return;
      // The group's own list: its later changes show here too.
      filter->_selectFilter[filterType] = selected;
      filter->Changed.Invoke();
    });
  }
}

std::vector<UIViewFilterGroup*> UIServantFilter::Groups() const {
  std::vector<UIViewFilterGroup*> groups;
  // Only the first _shown slots are in use; the pool can be longer, with hidden groups from an
  // earlier Refresh behind them.
  for (int i = 0; i < _shown && i < static_cast<int>(_poolStorage.size()); ++i) {
    if (UIViewFilterGroup* group = _poolStorage[static_cast<std::size_t>(i)].Get()) groups.push_back(group);
  }
  return groups;
}

const std::vector<std::string>& UIServantFilter::GetSelectFilter(const std::string& type) {
  // Looking up a type inserts it, so a type nobody has chosen from gets an empty list and the
  // returned reference has something to refer to. Don't keep that reference: OnClickClose lets go
  // of the lists.
  UIViewFilterGroup::Selection& selected = _selectFilter[type];
  if (!selected) selected = std::make_shared<std::vector<std::string>>();
  return *selected;
}

bool UIServantFilter::Contains(const std::string& type, const std::string& value) {
  const std::vector<std::string>& selected = GetSelectFilter(type);
  // With only "fire" chosen for the attribute, "water" fails, while any fight type passes because
  // its list is empty.
  return selected.empty() || std::find(selected.begin(), selected.end(), value) != selected.end();
}

// Each pair has to pass, and the first failure ends the test. An empty list of pairs passes.
bool UIServantFilter::Contains(const std::vector<std::pair<std::string, std::string>>& pairs) {
  for (const auto& [type, value] : pairs) {
    if (!Contains(type, value)) return false;
  }
  return true;
}
