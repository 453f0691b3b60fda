#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"
#include "util/MirelTimerEvent.h"

namespace engine {
class GridLayoutGroup;
class Outline;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine
class GameShopCompositionData;
class GameShopItemData;
class UIShopProductListItem;

// The shop of an NPC: goods sold for in-game currencies, in the tabs of the
// shop's composition row, with purchase limits, opening conditions,
// limited-time goods and an optional season. The NPC interaction menu opens
// it on the contents top bar with the shop type, the season type, the NPC's
// instance id and the tab to show first (1-based; 0 the first). The panel
// asks the server which goods of the shown tab are on sale, lists one row
// per good (the rows buy), counts down limited-time goods and the season
// and asks again when a countdown ends. One instance, released when it
// hides. Main thread only.
class UIInGameShopPanel : public KVUI::UITemplateBehaviour<UIInGameShopPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InGameShop/UIInGameShopPanel";
  static constexpr const char* kBuilder = "UIInGameShopPanel";
  static constexpr int kTabSlots = 6;
  static constexpr float kRequestLockSeconds = 2.0f;
  static constexpr const char* TIMER_SEASON_HASH = "INGAME_SHOP_SEASON_TIMER";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  struct TabSlot {
    engine::Ref<engine::SceneObject> object, checkImage, uncheckImage;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::RichTextLabel> caption;
    // The caption's outline: on while the tab is not selected.
    engine::Ref<engine::Outline> outline;
  };

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;

  void SendShopCheckItemListRequest(bool isForce);
  void OnShopCheckItemListResoponse(const KVNF::sc_shop_check_item_list_res& res);
  void OnRewardItemInfo(const KVNF::sc_reward_info_res& res);
  // Every reward answer of the client reaches the panel while it is enabled.
  static const MirelNetworkMethodTable<UIInGameShopPanel>& NetworkMethods();
  void On_sc_reward_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_reward_info_res& res);
  void BuildShopItemList();
  void OnUpdateListItem(int index, UIShopProductListItem& target);
  void RefreshSelectItem(UIShopProductListItem* selectedItem, bool isShowToolTip);
  void OnSuccessedItemPurchase(const KVNF::sc_shop_purchase_res& res);
  void SetItemTimerUpdate(std::int64_t targetTime, const MirelTimerEvent::UpdateEvent::Handle& onUpdate);
  void RemoveItemTimerUpdate(std::int64_t targetTime, const MirelTimerEvent::UpdateEvent::Handle& onUpdate);
  void RemoveAllItemTimer();
  // Shows tab slot index (0-based) as a click on its toggle does.
  void SelectTab(int index);

  int CurrentSelectedTab() const { return currentSelectedTab_; }
  std::int64_t ActorInstanceID() const { return actorInstanceID_; }
  const std::vector<KVNF::Shop_item>& ShopItems() const { return shopItemDataList_; }
  // The rows that show a good, in list order (only the rows of the
  // recycling list's cells in view exist).
  std::vector<UIShopProductListItem*> Rows() const;
  UICommonScrollView<UIShopProductListItem>* List() const { return _list.get(); }
  bool IsRequestLocked() const { return isItemListRequestLock_; }
  const std::string& SeasonText() const;

  engine::Ref<engine::SceneObject> viewWindow, seasonPanel, tooltipAnchor;
  // The view window slides in from the start anchor to the target anchor
  // when the shop opens.
  engine::Ref<engine::SceneObject> slideStartAnchor, slideTargetAnchor;
  static constexpr float kSlideDelay = 0.4f, kSlideSeconds = 0.4f;
  // The top bar runs the panel's hide event this long after the hiding.
  static constexpr float kHideEventSeconds = 0.4f;
  bool IsSliding() const;
  engine::Ref<engine::RichTextLabel> titleLabel, seasonTimeLabel;
  engine::Ref<engine::ScrollRect> listArea;
  engine::Ref<UIShopProductListItem> rowTemplate;
  std::array<TabSlot, kTabSlots> categoryTabs;
  // Lays the tabs out: the shop's tabs share the tab panel's width.
  engine::Ref<engine::GridLayoutGroup> tabGrid;
  // One tab is on at a time, and a tap on the shown tab keeps it on; at most
  // one row of the list is on, and none may be.
  engine::Ref<engine::ToggleGroup> tabToggleGroup, listToggleGroup;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartSlide();
  // Makes the recycling list over the list area once.
  void MakeList();
  // Fills the list with the listed goods, scrolled to the start.
  void FillList();
  engine::TweenHandle slide_;
  void BuildShopCategoryTab();
  void OnTabToggle(int index, bool isOn);
  void OnItemTimerFinished();
  void OnSeasonUpdate(float cur, float target);
  void OnSeasonFinished();
  void SendRewardInfo(const std::vector<int>& keys);
  void ReleaseRows();
  void SendInteraction(int eventType);
  // The closing's own work, run by the top bar after the hide delay.
  void OnHideEvent();
  void ShowTooltip(UIShopProductListItem& row);
  const KVNF::Shop_item* FindShopItem(std::int64_t uid) const;

  std::string param_shopType_;
  int param_seasonType_ = 0;
  int param_forceTabShow_ = 0;
  std::int64_t actorInstanceID_ = -1;
  std::shared_ptr<GameShopCompositionData> composition_;
  int currentSelectedTab_ = -1;
  std::int64_t currentSelectedItemUID_ = -1;
  std::vector<KVNF::Shop_item> shopItemDataList_;
  std::vector<std::shared_ptr<GameShopItemData>> m_lstShopItemData_;
  std::map<int, KVNF::RewardInfo> rewardInfoDic_;
  std::map<std::int64_t, std::string> itemTimerEventDic_;
  std::unique_ptr<UICommonScrollView<UIShopProductListItem>> _list;
  std::string currentShopKey_;
  int currentSeasonNum_ = 0;
  bool isIncludeItemInfo_ = false;
  bool isItemListRequestLock_ = false;
  bool isRequestDeferred_ = false;
  bool textsRead_ = false;
  // Counts the showings: a hide event of an earlier showing does nothing.
  int showCount_ = 0;
  bool listening_ = false;
  std::string STR_SEASON_END_;
  std::string seasonText_;
};
