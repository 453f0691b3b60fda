/*
 * Lays out a category view's frame, keeps a copy of the entries it is given and binds list rows to
 * them by index. MakeFrame names the titles and the viewport, and AdoptParts finds them again by
 * those names. SetRankingInfo replaces the copy and refills the list, whose row callback hands
 * each entry to the derived view's SetRankingItem. Scroll positions and ScrollTo both end in the
 * paging check, which asks the window for more entries.
 */
#include "features/rankings/ui/UIRankingCategoryView.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingItem.h"
#include "features/rankings/ui/UIRankingList.h"
#include "services/ChatFace.h"
#include "services/UIFrameworkFace.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/ScrollViewDragDetector.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

engine::SceneObject* UIRankingCategoryView::MakeFrame(engine::Transform* parent, const char* name,
                                                      const std::vector<const char*>& titles) {
  engine::SceneObject* frame = UiParts::Rect(parent, name, {900, 620}, {0, -60});
  engine::Transform* t = frame->transform();
  // Titles stand 170 apart from x = -380, so the third one, "_title2", lands at -40. The index in
  // the name is what AdoptParts searches for.
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::string title = "_title" + std::to_string(i);
    engine::RichTextLabel* label =
        UiParts::RichLabel(t, title.c_str(), {160, 30}, {-380.0f + 170 * static_cast<float>(i), 235}, 18);
    UiParts::Write(label, titles[i]);
  }
  UiParts::Rect(t, "_viewport", {900, 380}, {0, 20});
  return frame;
}

// An index without a title leaves _nameCaption unset, while the viewport must exist because it is
// used without a check.
void UIRankingCategoryView::AdoptParts(engine::SceneObject& frame, int nameTitle) {
  engine::Transform* t = frame.transform();
  _viewport = t->Find("_viewport")->sceneObject();
  if (engine::Transform* name = t->Find("_title" + std::to_string(nameTitle))) {
    _nameCaption = name->sceneObject()->GetComponent<engine::RichTextLabel>();
  }
}

// The list's scroll reaches the paging check; a drag blocks paging until
// it ends.
void UIRankingCategoryView::Awake() {
  UICommonLoopListView* list = _uiRankingScrollView.Get();
  engine::ScrollRect* scroll = list ? list->_scrollRect.Get() : nullptr;
  if (!scroll) return;
  // The handlers hold a Ref and look the view up on each call, so an event arriving after the view
  // is gone does nothing.
  engine::Ref<UIRankingCategoryView> self(this);
  scroll->onValueChanged.Add([self](engine::Vector2 position) {
    if (UIRankingCategoryView* view = self.Get()) view->OnScrollChanged(position.y);
  });
  // Dragging is reported by a separate detector on the scroll's object. _refreshBlock starts out
  // true, so the paging check lets nothing through until a first drag has ended.
  auto* detector = scroll->sceneObject()->AddComponent<UI::Common::ScrollViewDragDetector>();
  detector->_OnBeginDrag = [self](engine::PointerEventData&) {
    if (UIRankingCategoryView* view = self.Get()) view->OnBeginDrag();
  };
  detector->_OnEndDrag = [self](engine::PointerEventData&) {
    if (UIRankingCategoryView* view = self.Get()) view->OnEndDrag();
  };
}

// The key is stored first because SetRankingItem in a derived view may read it through
// SelectedRankKey. The player's own row gets null when there is no manager, so every
// SetRankingItem must accept a null entry.
void UIRankingCategoryView::SetRankingInfo(int rankKey, const std::vector<KVNF::RankingInfo>* rankData) {
  _selectedRankKey = rankKey;
  const RankingManager* manager = RankingManager::Get();
  if (UIRankingItem* mine = _myRow.Get()) SetRankingItem(manager ? manager->GetMyRankingData(rankKey) : nullptr, *mine);
  UiParts::Show(_viewport.Get(), true);
  // Null data leaves an empty list. The old entries are cleared before the copy, so rankData must
  // not point at this view's own Entries().
  _list.clear();
  if (rankData) _list = *rankData;
  FillRows();
}

void UIRankingCategoryView::Hide() {
  if (sceneObject()) sceneObject()->SetActive(false);
}

void UIRankingCategoryView::FillRows() {
  engine::Ref<UIRankingCategoryView> self(this);
  UICommonLoopListView::Show(_uiRankingScrollView.Get(), static_cast<int>(_list.size()),
                      [self](engine::RecyclingListItem* item, int index) {
                        UIRankingCategoryView* view = self.Get();
                        auto* row = item ? item->sceneObject()->GetComponent<UIRankingItem>() : nullptr;
                        // The callback reads the list as it is at the time of the call, not as it
                        // was when FillRows ran, so the index is checked against the current size.
                        if (view && row && index >= 0 && index < static_cast<int>(view->_list.size()))
                          view->SetRankingItem(&view->_list[static_cast<std::size_t>(index)], *row);
                      });
}

UIRankingItem* UIRankingCategoryView::Row(int i) const {
  const UICommonLoopListView* list = _uiRankingScrollView.Get();
  engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  engine::RecyclingListItem* item =
      view && i >= 0 && i < static_cast<int>(_list.size()) ? view->GetShownItemByItemIndex(i) : nullptr;
  return item ? item->sceneObject()->GetComponent<UIRankingItem>() : nullptr;
}

// With 30 entries, a request for 40 is clamped to 29. Entry 23 already counts as the end, since 23
// + 7 reaches 30, while 22 does not. The inner max keeps the clamp's upper bound at 0 for an empty
// list, as std::clamp needs bounds in order.
void UIRankingCategoryView::ScrollTo(int firstEntry) {
  const int count = static_cast<int>(_list.size());
  const int first = std::clamp(firstEntry, 0, std::max(0, count - 1));
  UICommonLoopListView* list = _uiRankingScrollView.Get();
  if (engine::RecyclingListView* view = list ? list->ListView() : nullptr) view->MovePanelToItemIndex(first);
  OnValueChangedRankingScrollRect(first + kRows >= count);
}

// Fewer than 30 entries means no full page was received, so no further request goes out. The
// answer comes back through SetRankingInfo with the whole list.
void UIRankingCategoryView::OnValueChangedRankingScrollRect(bool atEnd) {
  if (_list.size() < static_cast<std::size_t>(PAGE_COUNT) || !atEnd || _refreshBlock) return;
  if (UIRankingList* window = UIRankingList::GetRankingListPanel()) {
    UIRankingList::HoldAtItsEnd(_uiRankingScrollView.Get());
    window->SendRankListReq(_selectedRankKey, window->GetSeason(), 0);
  }
}

void UIRankingCategoryView::ShowUserSummary(const KVNF::RankingInfo& info) {
  if (info.has_user_save()) return ShowSavedUserSummary(info);
  ShowLiveUserSummary(info);
}

void UIRankingCategoryView::ShowLiveUserSummary(const KVNF::RankingInfo& info) {
  // Character id first, then account id: 12 and 345 give "12@345".
  const std::string guid = std::to_string(info.user_info().char_id()) + "@" + std::to_string(info.user_info().aid());
  ChatFace::Get().ShowUserInfoPopup(guid, info.name());
}

void UIRankingCategoryView::ShowSavedUserSummary(const KVNF::RankingInfo& info) {
  ChatFace::Get().ShowSavedUserInfoPopup(info.user_save().slotinfo(), info.name(), info.user_info().aid());
}

void UIRankingCategoryView::OnCloseFriendSimpleInfoPopup(bool isWhisper) {
  if (!isWhisper || !UIContentsTopbar::IsContentsShow()) return;
  UIFrameworkFace::Get().HideAll();
  UIContentsTopbar::Hide(false, true);
}
