/*
 * Keeps the state of a tab strip (names, selected index, notices and locks) and shows it through a
 * recycling list. The cells hold no lasting state: UpdateTabs fills each one from the strip
 * whenever the list binds it, and a change is stored first and then pushed out by a refresh.
 * InitTab may come before or after the list exists; in the first case the start routine picks up
 * the stored settings. A press on a tab goes from the cell to SetActiveTab, which refreshes the
 * list and then calls the owner.
 */
#include "ui/widgets/tabs/UIScrollViewTab.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

UIScrollViewTab* UIScrollViewTab::Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "TabStrip");
  engine::RectTransform* frame = engine::RectTransform::Of(root);
  frame->SetSizeDelta(size);
  frame->SetAnchoredPosition(position);
  // Kept asleep until the template and scroll area are assigned, because Awake hides the template
  // and has to find it set.
  root->SetActive(false);
  engine::ScrollRect* scroll = RecyclingRows::ScrollOver(*root, RecyclingRows::Axis::Across);
  engine::RectTransform* rect = scroll->content();
  // Anchored and pivoted at the middle of the left edge, so a wider content grows to the right and
  // the first tab keeps its place.
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetPivot({0, 0.5f});
  engine::SceneObject* cell = UiParts::Rect(rect->transform(), "Cell");
  UIScrollRectTabItem::BuildTemplate(*cell);
  auto* strip = root->AddComponent<UIScrollViewTab>();
  strip->_uiviewTabItem = cell->GetComponent<UIScrollRectTabItem>();
  strip->_scrollRectTab = scroll;
  root->SetActive(true);
  return strip;
}

UIScrollViewTab::UIScrollViewTab() = default;
UIScrollViewTab::~UIScrollViewTab() = default;

void UIScrollViewTab::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (_uiviewTabItem) _uiviewTabItem->sceneObject()->SetActive(false);
}

void UIScrollViewTab::Start() { StartRoutine(StartRoutineBody()); }

// Works over two frames: the list is made, and a stored start tab selected, at the end of the
// first; the cells are sized and filled at the end of the next.
engine::Routine UIScrollViewTab::StartRoutineBody() {
  co_await engine::EndOfFrame();
  InitControlExtra();
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  InitTabScroll();
}

void UIScrollViewTab::InitControlExtra() {
  if (_isInitScrollView) return;
  if (!_scrollRectTab) _scrollRectTab = sceneObject()->GetComponent<engine::ScrollRect>();
  engine::ScrollRect* scroll = _scrollRectTab.Get();
  UIScrollRectTabItem* templ = _uiviewTabItem.Get();
  if (!scroll || !templ) return;
  // Set once both parts are found, so a call that lacks one of them does not count as done.
  _isInitScrollView = true;
  engine::Ref<UIScrollViewTab> self(this);
  _scrollView = RecyclingRows::Horizontal<UIScrollRectTabItem>(
      scroll, templ,
      [self](int index, UIScrollRectTabItem* cell) {
        if (self) self->UpdateTabs(index, cell);
      },
      _spacing);
  // Catches up with an InitTab that came before the list existed.
  if (_isInitTab) SetActiveTab(_initIndex, _initWithoutNotify);
}

// Replaces the names, locks and callbacks, but keeps the notice marks. Null keys are logged and
// leave the earlier tabs as they were; a null lock array means that no tab is locked.
void UIScrollViewTab::InitTab(const std::vector<std::string>* tabStringKeys, std::function<void(int)> tabClickCallback,
                              int initIndex, bool initWithoutNotify, const std::vector<int>* initLockTabIndexArray,
                              std::function<void(int)> lockTabClickCallback) {
  InitControl();
  if (!tabStringKeys) {
    engine::Log::Error("UIScrollViewTab", "The Tab String Keys is NULL");
    return;
  }
  _initIndex = initIndex;
  _initWithoutNotify = initWithoutNotify;
  _isInitTab = true;
  // Makes SetActiveTab treat the start tab as a change even if the same index was selected before.
  _selectedIndex = -1;
  _tabNames.clear();
  // The texts are looked up here and stored, so the caller's keys are not needed after the call.
  for (const std::string& key : *tabStringKeys) _tabNames.push_back(StringsFace::Text(key));
  _lockTabIndexHash.clear();
  if (initLockTabIndexArray) _lockTabIndexHash.insert(initLockTabIndexArray->begin(), initLockTabIndexArray->end());
  EventActiveTab = std::move(tabClickCallback);
  EventLockTab = std::move(lockTabClickCallback);
  if (_scrollView) {
    _scrollView->MakeList(0, 0);
    InitTabScroll();
    SetActiveTab(initIndex, initWithoutNotify);
  }
}

// Up to five tabs share the content's width, each giving up one and a half spacings. With a width
// of 1000, a spacing of 12 and four tabs: (1000 - 24) / 4 - 12 = 232. No tabs at all also takes
// the fixed width, which avoids a division by zero.
float UIScrollViewTab::CellWidth() const {
  if (_tabCount > 5 || _tabCount < 1) return MIN_ITEM_WIDTH;
  engine::ScrollRect* scroll = _scrollRectTab.Get();
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  const float w = content ? content->rect().width : 0.0f;
  const float n = static_cast<float>(_tabCount);
  return (w - 0.5f * _spacing * n) / n - _spacing;
}

void UIScrollViewTab::InitTabScroll() {
  // Comes first, since CellWidth reads this count.
  _tabCount = static_cast<int>(_tabNames.size());
  engine::ScrollRect* scroll = _scrollRectTab.Get();
  if (!_scrollView || !_uiviewTabItem) {
    if (scroll) scroll->SetHorizontal(_tabCount > 5);
    return;
  }
  engine::RectTransform* templ = engine::RectTransform::Of(_uiviewTabItem->sceneObject());
  engine::Vector2 size = templ->sizeDelta();
  size.x = CellWidth();
  templ->SetSizeDelta(size);
  _scrollView->ResizeItem(size);
  // With nothing selected the index is -1, so the list starts at tab 0.
  _scrollView->MakeList(_tabCount, std::max(_selectedIndex, 0));
  _scrollView->ResizeViewPort();
  if (scroll) scroll->SetHorizontal(_tabCount > 5);
}

void UIScrollViewTab::UpdateTabs(int index, UIScrollRectTabItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_tabNames.size())) return;
  const bool notice = std::find(_noticeIndexList.begin(), _noticeIndexList.end(), index) != _noticeIndexList.end();
  engine::Ref<UIScrollViewTab> self(this);
  cell->SetTab(
      index, _tabNames[static_cast<std::size_t>(index)], index == _selectedIndex, notice,
      [self](int i) {
        if (self) self->SetActiveTab(i, false);
      },
      [self](int i) {
        if (self && self->EventLockTab) self->EventLockTab(i);
      });
  // Set on each binding, locked or not, because a recycled cell may still carry the lock of
  // another tab.
  cell->SetLock(_lockTabIndexHash.count(index) > 0);
}

void UIScrollViewTab::RefreshList() {
  if (_scrollView) _scrollView->Refresh();
}

// Selecting the current tab again does nothing. Locks are not looked at here, so code can select a
// locked tab that a press cannot.
void UIScrollViewTab::SetActiveTab(int index, bool isWithoutNotify) {
  if (index == _selectedIndex) return;
  _selectedIndex = index;
  // Refreshed before the callback, so the owner finds the strip already showing the new selection.
  RefreshList();
  if (!isWithoutNotify && EventActiveTab) EventActiveTab(index);
}

void UIScrollViewTab::SetActiveNotice(int index, bool isActive) {
  auto it = std::find(_noticeIndexList.begin(), _noticeIndexList.end(), index);
  // Added if absent, so one removal is enough however often the mark was set.
  if (isActive && it == _noticeIndexList.end()) _noticeIndexList.push_back(index);
  if (!isActive && it != _noticeIndexList.end()) _noticeIndexList.erase(it);
  RefreshList();
}

void UIScrollViewTab::SetAllLockTabCondition(const std::vector<int>* lockTabIndexList) {
  _lockTabIndexHash.clear();
  if (lockTabIndexList) _lockTabIndexHash.insert(lockTabIndexList->begin(), lockTabIndexList->end());
  RefreshList();
}

// Finds the cell now showing a tab, or null when the tab is out of view or the list is not made
// yet.
UIScrollRectTabItem* UIScrollViewTab::ShownCell(int index) const {
  if (!_scrollView) return nullptr;
  for (UIScrollRectTabItem* cell : _scrollView->GetPhysicsArray())
    if (cell && cell->Index() == index && cell->sceneObject()->activeInHierarchy()) return cell;
  return nullptr;
}

// Changes just the one cell if it is on show; otherwise UpdateTabs reads the stored lock when the
// tab is next bound.
void UIScrollViewTab::AddLockTabCondition(int index) {
  _lockTabIndexHash.insert(index);
  if (UIScrollRectTabItem* cell = ShownCell(index)) cell->SetLock(true);
}

void UIScrollViewTab::RemoveLockTabCondition(int index) {
  _lockTabIndexHash.erase(index);
  if (UIScrollRectTabItem* cell = ShownCell(index)) cell->SetLock(false);
}
