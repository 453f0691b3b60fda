#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

class UICashShopPageConditionBoard;
class UICashShopPageContents;
class UICashShopPanel;
class UILeftIndexItem;
class UILeftIndexList;
struct UICashShopPanelGroupInfo;

// The page side of the cash shop screen: the selected tab group, its left
// list of active pages, the condition board and the page host. A tab opens
// on the page the screen was opened with when its group holds it, on its
// first page otherwise; a page click shows the page's resource bar and asks
// for its products. Main thread only.
class UICashShopPanel_Control : public UIWindow {
 public:
  void Show(int key, int page);
  void ShowPageList(int page);
  void NoticeUpdate();
  void SetActiveConditionBoard(int page);
  // The selected page and its type; 0 without a selected group or page.
  int CurrentPage();
  int CurrentPageType();
  int SelectedIndex() const { return _selectedIndex; }
  int SelectedTopTabKey() const { return _selectedTopTabKey; }
  // A click on the left list's cell of that index.
  void OnClickIndex(int index);

  engine::Ref<UICashShopPanel> _panel;
  engine::Ref<UILeftIndexList> _uiLeftIndexList;
  engine::Ref<UICashShopPageContents> _panelPageContents;
  engine::Ref<UICashShopPageConditionBoard> _panelConditionBoard;

 private:
  static const UICashShopPanelGroupInfo* GroupOf(int key);
  const UICashShopPanelGroupInfo* CurGroup() const { return GroupOf(_selectedTopTabKey); }
  void UpdateIndexItem(int index, UILeftIndexItem* cell);
  void ChangePage();

  int _curpageType = 0;
  int _selectedIndex = -1;
  int _selectedTopTabKey = -1;
};
