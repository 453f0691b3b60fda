#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPanelGroupInfo.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class RawImage;
class RichTextLabel;
class SceneObject;
}  // namespace engine
namespace UI::Common::Guide {
class UIGuideButton;
}
class UICashShopPageConditionBoard;
class UICashShopPageContents;
class UICashShopPanel_Control;
class UIScrollViewTab;

// The cash shop screen, a main content of the contents top bar. It asks
// the cash shop manager for the active pages, makes one tab per tab row
// (its group: the row's active pages with their types) and a left list of
// the selected group's pages, opens the asked page (one argument naming an
// active page) or the first active one, asks for its products and has the
// page host show them by the page's type. Tabs and pages carry red dots of
// the shop's notices. Its products' slots open the purchase popups through
// it. Leaving the screen closes its popups, empties the manager's lists and
// releases the screen. Main thread only.
class UICashShopPanel : public KVUI::UITemplateBehaviour<UICashShopPanel>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  using GroupInfo = UICashShopPanelGroupInfo;
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UICashShopPanel";
  static constexpr const char* kBuilder = "UICashShopPanel";
  static constexpr int kAdKeyPurchaseItem = 3;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static UICashShopPanel* BuildTemplate(engine::SceneObject& root);
  // The page type of a page: the type beside it in the tab rows; 0 when
  // no tab row lists it.
  static int PageTypeOf(int page);
  // The groups by tab key and the tab keys by tab index, rebuilt with
  // every answer of active pages.
  static const std::map<int, GroupInfo>& CategoryGroups() { return _categoryGroupDic; }
  static const std::map<int, int>& CategoryIndexes() { return _categoryIndexDic; }

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  // After a reconnection: red dots again and the shown page's products.
  void OnRefresh() override;
  void NoticeUpdate();
  bool IsShow() const;

  void SendProductList(int page);
  void RefreshNoticeGroupTab();
  void RefreshPage();
  // The page of the selected tab and left-list cell; 0 without one.
  int CurrentPage() const;
  int CurrentCategoryIndex() const { return currentCategoryIndex; }
  void OnValueChangedCategoryTab(int index);
  engine::EventToken AddOnRefreshEvent(std::function<void()> callback);
  void RemoveRefreshEvent(engine::EventToken token) { _onRefreshEvent.Remove(token); }

  // The product popups the slots open.
  void ShowCashItemPopup(int uid);
  void ShowDailyFreePopup(int groupKey);
  void ShowAdFreePopup(int uid);
  void ShowDailyFreeInfoPopup(const MirelCashShopManager::CashShopItem& item);

  engine::Ref<engine::RawImage> background;
  engine::Ref<engine::SceneObject> backdrop;
  // The screen's root: whatever still tweens it stops when the screen hides.
  engine::Ref<engine::SceneObject> root;
  engine::Ref<UIScrollViewTab> tabStrip;
  engine::Ref<UICashShopPanel_Control> control;
  engine::Ref<UI::Common::Guide::UIGuideButton> probGuideButton;
  engine::Ref<engine::RichTextLabel> probLabel;
  engine::Ref<UICashShopPageContents> pageContents;
  engine::Ref<UICashShopPageConditionBoard> conditionBoard;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitOnce();
  void OnActivationPages();
  void MakeTabDicData();
  void InitCategoryTab(int initIndex);

  static std::map<int, GroupInfo> _categoryGroupDic;
  static std::map<int, int> _categoryIndexDic;

  std::vector<std::any> _paramArray;
  int _curPage = -1;
  int currentCategoryIndex = -1;
  bool _isInit = false;
  engine::Event<> _onRefreshEvent;
  engine::EventToken _noticeToken{};
  bool _subscribed = false;
};
