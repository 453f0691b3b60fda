#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class SceneObject;
}
class UICashShopPageConditionBoard;
class UICashShopPageContents;

// The cash shop screen, a main content of the contents top bar: it asks
// the cash shop manager for the active pages, shows the asked page (one
// argument naming an active page) or the first active one, asks for its
// products and shows them through the page host by the page's type. Its
// products' slots open the purchase popups through it. Leaving the screen
// closes its popups and empties the manager's lists. Main thread only.
class UICashShopPanel : public KVUI::UITemplateBehaviour<UICashShopPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UICashShopPanel";
  static constexpr const char* kBuilder = "UICashShopPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static UICashShopPanel* BuildTemplate(engine::SceneObject& root);
  // The page type of a page: the type beside it in the tab rows; 0 when
  // no tab row lists it.
  static int PageTypeOf(int page);

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;

  void SendProductList(int page);
  void ShowPageList(int page);
  void RefreshPage();
  int CurrentPage() const { return _currentPage; }
  engine::EventToken AddOnRefreshEvent(std::function<void()> callback);
  void RemoveRefreshEvent(engine::EventToken token) { refreshEvent_.Remove(token); }

  // The product popups the slots open.
  void ShowCashItemPopup(int uid);
  void ShowDailyFreePopup(int groupKey);
  void ShowAdFreePopup(int uid);
  void ShowDailyFreeInfoPopup(const MirelCashShopManager::CashShopItem& item);

  engine::Ref<UICashShopPageContents> pageContents;
  engine::Ref<UICashShopPageConditionBoard> conditionBoard;

 protected:
  void OnDisable() override;

 private:
  void OnActivationPages(int askedPage, bool asked);

  int _currentPage = 0;
  engine::Event<> refreshEvent_;
};
