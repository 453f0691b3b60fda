#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}
class UIExchangeContentBase;
class UIScrollViewTab;

// The full-screen exchange window under the contents top bar: four tab
// contents (search, sell, settlement, settlement record) on a tab strip,
// the three selling tabs locked while the selling content is not open for
// the player. Openers pass nothing (Search), a tab index, or the index 0
// and an item to search for. It tells the server when it opens and closes.
// The banner opens only an https address. Main thread only.
class UIExchangePanel : public KVUI::UITemplateBehaviour<UIExchangePanel>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/ExChange/UIExchangePanel";
  static constexpr const char* kBuilder = "UIExchangePanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  enum class ExchangeTabType : int { Search = 0, Sell = 1, Settlement = 2, Record_Settlement = 3 };

  // The panel's template: the tab strip and the four contents in tab order
  // (search, sell, settlement, settlement record).
  static UIExchangePanel* BuildTemplate(engine::SceneObject& root);
  // The tab whose name (or number) is the text; 0 when it does not parse.
  static int GetTabIndexByTabString(const std::string& tabStr);
  // Whether the banner may open the address: https only.
  static bool IsAllowedBannerUrl(const std::string& url);

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void OnRefresh() override;
  void OnClickTab(int index, bool isRefresh);
  void OnClickBanner();
  void ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& invenItem, std::function<void()> onCloseEvent);
  bool IsShow() const;
  int CurTabIndex() const { return _tabIndex; }
  engine::SceneObject* ToolTipTarget() const { return _toolTipTarget.Get(); }
  UIExchangeContentBase* Content(int index) const;

  engine::Ref<UIScrollViewTab> _uiviewTab;
  std::vector<engine::Ref<UIExchangeContentBase>> _uiviewContents;
  engine::Ref<engine::Button> _buttonBanner;
  engine::Ref<engine::SceneObject> _toolTipTarget;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitControl();
  std::vector<int> LockedTabs() const;
  void ListenContentConditions();
  void StopListeningContentConditions();

  bool _isInit = false;
  const std::vector<std::string> _tabNameKeys = {"unionRanking_ui_41", "comn_sale", "privateStore_ui_03",
                                                 "exchange_payout_history"};
  const std::vector<int> _tabLockConditionIndexArray = {1, 2, 3};
  std::string _contentConditionMsg;
  int _tabIndex = -1;
  int _prevTabIndex = -1;
  int _tabCount = 0;
  std::unique_ptr<KVNFCopyClass::InvenItem> _searchInvenItem;
  std::string URL_BANNER;
  int conditionListener_ = 0;
};
