/*
 * Turns a tab key and a page into a selection, fills the left list with the group's pages and has
 * the panel ask for the selected page's products. The selection is kept as a key and an index; the
 * page is looked up in the panel's CategoryGroups() when needed. Show and OnClickIndex set the
 * selection before ChangePage acts on it. ShowPageList is a separate entry that fills the
 * condition board and the page contents.
 */
#include "features/cashshop/ui/UICashShopPanel_Control.h"

#include "data/rows/GameCashCategoryData.h"
#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UICashShopPanelGroupInfo.h"
#include "features/cashshop/ui/UILeftIndexItem.h"
#include "features/cashshop/ui/UILeftIndexList.h"
#include "services/StringsFace.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

const UICashShopPanelGroupInfo* UICashShopPanel_Control::GroupOf(int key) {
  const auto& groups = UICashShopPanel::CategoryGroups();
  const auto it = groups.find(key);
  return it == groups.end() ? nullptr : &it->second;
}

// PageAt checks the range, so the initial index -1, or an index past the end of a group, gives 0
// instead of reading outside the list.
int UICashShopPanel_Control::CurrentPage() {
  const UICashShopPanelGroupInfo* group = CurGroup();
  return group ? group->PageAt(_selectedIndex) : 0;
}

int UICashShopPanel_Control::CurrentPageType() {
  const UICashShopPanelGroupInfo* group = CurGroup();
  return group ? group->PageTypeAt(_selectedIndex) : 0;
}

void UICashShopPanel_Control::Show(int key, int page) {
  sceneObject()->SetActive(true);
  const UICashShopPanelGroupInfo* group = GroupOf(key);
  // An unknown key keeps the earlier selection and list, though the object is already active.
  if (!group) return;
  _selectedTopTabKey = key;
  // With pages 3, 4 and 6, page 6 gives index 2; page 5 is not found, and max turns its -1 into 0.
  // An empty group also gets 0, which CurrentPage answers with page 0.
  _selectedIndex = page == -1 ? 0 : std::max(group->IndexOf(page), 0);
  _curpageType = group->PageTypeAt(_selectedIndex);
  const engine::Ref<UICashShopPanel_Control> self(this);
  if (UILeftIndexList* list = _uiLeftIndexList.Get()) {
    list->MakeList(static_cast<int>(group->PageList.size()), [self](int index, UILeftIndexItem* cell) {
      if (self) self->UpdateIndexItem(index, cell);
    });
  }
  ChangePage();
}

void UICashShopPanel_Control::UpdateIndexItem(int index, UILeftIndexItem* cell) {
  const UICashShopPanelGroupInfo* group = CurGroup();
  if (!cell || !_panel || !group) return;
  const int page = group->PageAt(index);
  const std::shared_ptr<GameCashCategoryData> row = GameCashCategoryData::Find(page);
  // A page without a row or a name keeps the label its cell already has.
  if (row && !row->pageName.str().empty()) cell->SetData(index, StringsFace::TextByCache(row->pageName.str()));
  else cell->SetData(index, cell->Label());
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  cell->SetNotice(notices && notices->GetNoticeStateByCashShopPage({page}));
  // Selection is read from _selectedIndex, so that must be set before the list is made or
  // refreshed.
  cell->SetSelected(index == _selectedIndex);
  const engine::Ref<UICashShopPanel_Control> self(this);
  cell->SetOnClickIndexButtonListener([self](int i) {
    if (self) self->OnClickIndex(i);
  });
}

void UICashShopPanel_Control::OnClickIndex(int index) {
  _selectedIndex = index;
  _curpageType = CurrentPageType();
  if (UILeftIndexList* list = _uiLeftIndexList.Get()) list->TurnOffAllButton();
  ChangePage();
}

void UICashShopPanel_Control::ChangePage() {
  UICashShopPanel* panel = _panel.Get();
  if (!panel) return;
  const int page = CurrentPage();
  if (page == 0) {
    // A tab none of whose pages is active shows no page.
    if (UICashShopPageContents* contents = _panelPageContents.Get()) contents->Hide();
    SetActiveConditionBoard(-1);
    return;
  }
  const std::shared_ptr<GameCashCategoryData> row = GameCashCategoryData::Find(page);
  // Only the resource bar depends on the row and the top bar; the products are asked for without
  // them too.
  if (UIContentsTopbar* topbar = UIContentsTopbar::GetDefault(); topbar && row) {
    topbar->ShowResourceBar_key(row->pageResource);
  }
  panel->SendProductList(page);
}

// Leaves _selectedIndex alone, so the page shown here can differ from CurrentPage().
void UICashShopPanel_Control::ShowPageList(int page) {
  const UICashShopPanelGroupInfo* group = CurGroup();
  const int index = group ? group->IndexOf(page) : -1;
  // A page outside the selected group keeps the type its tab row gives it.
  _curpageType = index >= 0 ? group->PageTypeAt(index) : UICashShopPanel::PageTypeOf(page);
  SetActiveConditionBoard(page);
  if (UICashShopPageContents* contents = _panelPageContents.Get()) contents->Show(_curpageType, page);
}

void UICashShopPanel_Control::NoticeUpdate() {
  if (UILeftIndexList* list = _uiLeftIndexList.Get()) list->RefreshList();
}

void UICashShopPanel_Control::SetActiveConditionBoard(int page) {
  if (UICashShopPageConditionBoard* board = _panelConditionBoard.Get()) board->SetData(page);
}
