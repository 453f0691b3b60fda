/*
 * Fills a horizontal list of recycled cells with one tab per name and remembers which one is
 * selected. Init rebuilds the names and resets the selection; the list then calls
 * UpdateTabItemListener to dress a cell for an index, and a click on that cell comes back through
 * OnPick to the change callback. Init may run before or after StartUp has made the list: whichever
 * comes second gives the list its count. Names and selection live in the strip, not in the cells,
 * so a cell can be dressed again for another index.
 */
#include "features/collections/book/UIPictorialTab.h"

#include <algorithm>

#include "data/rows/GamePictorialGroupData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

UIPictorialTab* UIPictorialTab::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "ScrollRectTabList", {1000, 64}, {140, 290});
  auto* strip = root->AddComponent<UIPictorialTab>();
  engine::Transform* content = nullptr;
  strip->_scrollRect = UiParts::ListArea(root->transform(), "ScrollRect", {1000, 64}, {0, 0}, UiParts::Flow::Right,
                                         &content, UiParts::ViewportFit::Stretched);
  engine::SceneObject* cell = UIPictorialTabItem::Build(content);
  // This cell is only the pattern handed to the recycling list, so it is switched off and does not
  // show as a tab of its own.
  cell->SetActive(false);
  strip->_itemObj = cell;
  return strip;
}

void UIPictorialTab::Awake() { StartRoutine(StartUp()); }

engine::Routine UIPictorialTab::StartUp() {
  co_await engine::EndOfFrame();
  if (_uiTabScrollView || !_scrollRect || !_itemObj) co_return;
  engine::Ref<UIPictorialTab> self(this);
  _uiTabScrollView = RecyclingRows::Horizontal<UIPictorialTabItem>(
      _scrollRect.Get(), _itemObj.Get(),
      [self](int index, UIPictorialTabItem* cell) {
        if (UIPictorialTab* strip = self.Get()) strip->UpdateTabItemListener(index, cell);
      },
      {.measureCorners = true});
  // Picks up the names of an Init that ran before the list existed. Without one the count is 0.
  _uiTabScrollView->MakeList(static_cast<int>(_tabList.size()));
}

void UIPictorialTab::Init(int filterKey) {
  filterKey_ = filterKey;
  _tabList.clear();
  _selectedTabIndex = 0;
  if (filterKey == PictorialGroupTabs::kMonsterFilter) {
    auto regions = GameWorldmapInfoData::FindAll(NullableString("ttower"));
    std::stable_sort(regions.begin(), regions.end(),
                     [](const auto& a, const auto& b) { return a && b && a->order < b->order; });
    for (const auto& region : regions) {
      if (region) _tabList.push_back(region->name.str());
    }
  } else {
    _tabList = PictorialGroupTabs::TabsOf(filterKey);
  }
  if (_uiTabScrollView) _uiTabScrollView->MakeList(static_cast<int>(_tabList.size()));
}

std::string UIPictorialTab::GetSelectedTab() const {
  // ClearTabList leaves the index as it was, so after it even index 0 is out of range and the
  // answer is kEmpty.
  if (_selectedTabIndex < 0 || _selectedTabIndex >= static_cast<int>(_tabList.size())) return kEmpty;
  return _tabList[static_cast<std::size_t>(_selectedTabIndex)];
}

void UIPictorialTab::UpdateTabItemListener(int index, UIPictorialTabItem* cell) {
  // ClearTabList does not tell the list, which may therefore still ask for an index past the
  // names.
  if (!cell || index < 0 || index >= static_cast<int>(_tabList.size())) return;
  const std::string& tab = _tabList[static_cast<std::size_t>(index)];
  cell->SetShape(UIPictorialTabItem::ShapeType::Center);
  cell->SetTabName(tab);
  if (filterKey_ == PictorialGroupTabs::kMonsterFilter) cell->SetData(StringsFace::Text(tab));
  // A row of the group table has the last word: its label replaces the one a monster tab has just
  // been given from its region name.
  if (const auto row = GamePictorialGroupData::FindByTab(NullableString(tab))) {
    cell->SetData(StringsFace::Text(row->tab_string.str()));
  }
  cell->SetSelected(index == _selectedTabIndex);
  engine::Ref<UIPictorialTab> self(this);
  cell->SetOnClickListener([self, index] {
    if (UIPictorialTab* strip = self.Get()) strip->OnPick(index);
  });
}

void UIPictorialTab::OnPick(int index) {
  // The old cell is unmarked while _selectedTabIndex still points to it. Picking the selected tab
  // again switches its look off and on, so it ends up selected.
  if (UIPictorialTabItem* previous = Cell(_selectedTabIndex)) previous->SetSelected(false);
  if (UIPictorialTabItem* cell = Cell(index)) cell->SetSelected(true);
  // Stored before the callback runs, so a GetSelectedTab call made inside it already returns the
  // new tab.
  _selectedTabIndex = index;
  if (_onValueChangedListener && index < static_cast<int>(_tabList.size())) {
    _onValueChangedListener(_tabList[static_cast<std::size_t>(index)]);
  }
}

template <class F>
void UIPictorialTab::ForEachBound(F&& f) {
  if (!_uiTabScrollView) return;
  for (UIPictorialTabItem* cell : _uiTabScrollView->GetPhysicsArray()) {
    // Inactive cells are passed over, since they may still carry the name of an earlier tab.
    if (cell && cell->sceneObject()->activeSelf()) f(*cell);
  }
}

void UIPictorialTab::SetNoti(int key, int category) {
  ForEachBound([&](UIPictorialTabItem& cell) { cell.SetNoti(key, category); });
}

void UIPictorialTab::SetAllOffNoti() {
  ForEachBound([](UIPictorialTabItem& cell) { cell.SetOffNoti(); });
}
