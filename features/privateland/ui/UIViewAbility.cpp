/*
 * Builds the ability tab in code and fills its two lists from one server answer. Set copies the
 * stat and object records into _stats and _objects, sorts the objects, creates the lists on first
 * use and then gives each its row count. The lists call back with an index, and UpdateStat or
 * UpdateObject reads the record at that index, so both vectors must be final before MakeList runs.
 * After OnDestroy the tab takes no more data.
 */
#include "features/privateland/ui/UIViewAbility.h"

#include <algorithm>
#include <string>

#include "data/rows/GameStateViewData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewAbilityItem.h"
#include "services/StringsFace.h"
#include "ui/hud/target/UIDetailStatusListItem.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

namespace {

constexpr int kStatDesign = 3;

// Centres at x -300 and 300 with a width of 560 make the two lists span -580 to -20 and 20 to 580,
// leaving a gap of 40 between them.
engine::ScrollRect* Scroll(engine::Transform* parent, const char* name, engine::Vector2 centre) {
  return RecyclingRows::ScrollOver(*UiParts::Rect(parent, name, {560, 480}, centre), RecyclingRows::Axis::Down);
}

}  // namespace

UIViewAbility* UIViewAbility::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewAbility", {1200, 600}, {0, -20});
  auto* view = root->AddComponent<UIViewAbility>();
  view->_description = UiParts::RichLabel(root->transform(), "_description", {1100, 40}, {0, 270}, UITheme::kFontBody);
  view->_statScroll = Scroll(root->transform(), "_statScroll", {-300, -20});
  view->_statTemplate = UIDetailStatusListItem::Build(view->_statScroll->content());
  view->_objectScroll = Scroll(root->transform(), "_objectScroll", {300, -20});
  view->_objectTemplate = UIViewAbilityItem::Build(view->_objectScroll->content());
  return view;
}

// The templates are patterns for the list rows and not rows with data, so both stay hidden.
void UIViewAbility::Awake() {
  UiParts::Show(_statTemplate.Get(), false);
  UiParts::Show(_objectTemplate.Get(), false);
  UiParts::Write(_description.Get(), "housing_config_61");
}

// The flag makes a later Set return early; without it an answer arriving late would have MakeLists
// build the lists again.
void UIViewAbility::OnDestroy() {
  _destroyed = true;
  _statList.reset();
  _objectList.reset();
}

// Sorts in place and keeps the server's order among equals. Objects given as (properties, count)
// of (0, 9), (1, 2), (2, 5) come out as (2, 5), (1, 2), (0, 9): the number of properties doesn't
// matter beyond having one.
void UIViewAbility::SortPlacementObjects(std::vector<KVNF::Housing_info_items_stat>& stats) {
  std::stable_sort(stats.begin(), stats.end(), [](const auto& a, const auto& b) {
    const bool aHas = a.propertys_size() > 0;
    const bool bHas = b.propertys_size() > 0;
    if (aHas != bHas) return aHas;
    return a.item_use_count() > b.item_use_count();
  });
}

// Both numbers go through the same pattern, so value and limit share one format. If they come out
// as 5 and 20, the label reads 5 / 20 with the slash and the 20 in green.
std::string UIViewAbility::TotalValueText(const KVNF::TextItem& stat, const NullableString& pattern) {
  return GameStringData::InsertValueAtPatternString(pattern, stat.fvalue(), true) + " <color=#13A100FF>/ " +
         GameStringData::InsertValueAtPatternString(pattern, stat.limit_fvalue(), true) + "</color>";
}

// Each list is created once and kept for later answers. The callbacks hold a Ref to the tab and
// test it on each call, because a row may be asked for when the tab is gone.
void UIViewAbility::MakeLists() {
  engine::Ref<UIViewAbility> self(this);
  if (!_statList && _statScroll && _statTemplate) {
    _statList = RecyclingRows::Vertical<UIDetailStatusListItem>(
        _statScroll.Get(), _statTemplate->GetComponent<UIDetailStatusListItem>(),
        [self](int i, UIDetailStatusListItem* row) {
          if (UIViewAbility* view = self.Get()) view->UpdateStat(i, row);
        });
  }
  if (!_objectList && _objectScroll && _objectTemplate) {
    _objectList = RecyclingRows::Vertical<UIViewAbilityItem>(
        _objectScroll.Get(), _objectTemplate->GetComponent<UIViewAbilityItem>(),
        [self](int i, UIViewAbilityItem* row) {
          if (UIViewAbility* view = self.Get()) view->UpdateObject(i, row);
        });
  }
}

// An answer without a stats tab leaves the current rows as they are.
void UIViewAbility::Set(const KVNF::sc_housing_info_res& info) {
  if (_destroyed || !info.has_stats_tab()) return;
  const KVNF::Housing_info_stats_info& tab = info.stats_tab();
  _stats.assign(tab.pcstat().detail_stat().begin(), tab.pcstat().detail_stat().end());
  _objects.assign(tab.item_stats().begin(), tab.item_stats().end());
  // Sorting comes before MakeList because a row's index is a position in the sorted vector.
  SortPlacementObjects(_objects);
  MakeLists();
  if (_statList) _statList->MakeList(static_cast<int>(_stats.size()), 0);
  if (_objectList) _objectList->MakeList(static_cast<int>(_objects.size()), 0);
}

// Null until the first Set has created the list, and again after OnDestroy.
UIViewAbilityItem* UIViewAbility::ObjectRow(int index) { return _objectList ? _objectList->Get(index) : nullptr; }

UIDetailStatusListItem* UIViewAbility::StatRow(int index) { return _statList ? _statList->Get(index) : nullptr; }

// The row index is the position in _stats, so a switched-off stat can't simply be skipped here:
// the row count was already fixed from the vector's size.
void UIViewAbility::UpdateStat(int index, UIDetailStatusListItem* row) {
  if (!row || index < 0 || index >= static_cast<int>(_stats.size())) return;
  const KVNF::TextItem& stat = _stats[static_cast<std::size_t>(index)];
  const auto view = GameStateViewData::Find_Single(stat.string_id());
  // A stat whose view is switched off keeps its place, unfilled.
  if (!view || view->viewOnOff != 1) {
    row->Clear();
    return;
  }
  row->SetData(StringsFace::Text(view->stateNameString.str()), TotalValueText(stat, view->stateNumString), nullptr,
               kStatDesign, false);
}

void UIViewAbility::UpdateObject(int index, UIViewAbilityItem* row) {
  if (!row || index < 0 || index >= static_cast<int>(_objects.size())) return;
  row->SetData(_objects[static_cast<std::size_t>(index)]);
}

}  // namespace UI::PrivateLand
