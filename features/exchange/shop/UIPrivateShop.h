#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "features/exchange/shop/ShopInventorySubTabs.h"
#include "features/exchange/shop/UIPrivateShopNumpad.h"
#include "features/exchange/shop/UIPrivateShopSellPanel.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "services/ChangeAction.h"
#include "services/InvenType.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class ShowUIContentsParam;
class UICatagoryTab;
class UIPrivateShopCalcPanel;
namespace KVNF {
class ItemIdAmountParam;
class sc_management_item_change_res;
class sc_management_item_list_res;
}  // namespace KVNF
namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class RawImage;
class RectTransform;
class ScrollRect;
class SceneObject;
class ToggleGroup;
}  // namespace engine

// The private shop screen, a content of the contents top bar. Pushed
// without arguments it is the player's own shop (My): register items from
// the inventories into the shop's slots, open it in person or with a
// ticket, stop it, and collect the proceeds of sold items. Pushed with the
// instance id of a shop's actor it is that shop (Other): its goods with
// their prices, bought through the numpad. It sends every private-shop
// request (one action record each), receives their answers, the shop's
// item list and the shop change pushes, and hosts the sell and calculation
// panels; items move into and out of the shop with item-change requests.
// A change push is acted on only when it names the shown shop (Other) or
// the player's own (My). Main thread only.
class UIPrivateShop : public KVUI::UITemplateBehaviour<UIPrivateShop>,
                      public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents,
                      public MirelNetworkLifetime {
 public:
  enum class ShopMode : int { My = 0, Other = 1 };
  enum class CatagoryType : int { Sell = 0, Calculate = 1 };
  enum class ShopRequestType : int { SellMyself = 0, SellNFC = 1, Stop = 2 };
  using ItemPtr = UISellListItem::ItemPtr;
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateShop/UIPrivateShop";
  static constexpr const char* kBuilder = "UIPrivateShop";
  // Actions of the private-shop request.
  static constexpr int kOpenMyself = 1, kStop = 2, kBuy = 3, kCollect = 4, kItemInfo = 5, kTicket = 6, kOpenTicket = 7;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UIPrivateShop>& NetworkMethods();
  // The message key of a refused private-shop action; none for results
  // without a message.
  static const char* ResultMessageKey(int result);

  UIPrivateShop();
  ~UIPrivateShop() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void OnRefresh() override { UpdatePrivateShopItemListUI(); }

  void ShowRegisterWnd(const ItemPtr& invenItem, UIPrivateShopNumpad::NumpadMode mode, std::function<void()> onCloseEvent);
  void OnClickChangeSell(ShopRequestType type, const std::string& msg);
  void SendItemSlotActionReq(Define::Inventory::ChangeAction action, const KVNFCopyClass::InvenItem* itemData, const KVNF::ItemIdAmountParam* param,
                             int invenType, int itemInvenType);
  void SendPrivateShopItemActionReq(int action, std::int64_t value, std::int64_t aid, std::int64_t itemid,
                                    std::int64_t price, int itemKey, const std::vector<std::int64_t>* itemIds,
                                    int invenType, const std::string& msg);
  void UpdatePrivateShopItemListUI();
  void UpdateInventoryItemListUI();
  void ClosedPrivateShop();
  void SetActiveCatagoryTab(int index, bool isActive);
  void OnChangeChannelButton(bool show);
  // True when the player may change channel here: asked to show, in a
  // capsule that allows it, with the content open and no shop of one's own.
  static bool ChannelChangeCondition();
  // Opens the channel list window.
  void OnClickChannelList();
  // The twin tooltip of the item being registered, that item on its right
  // side, at the tooltip anchor.
  void OnClickRegisterItemInfoButton();
  // Runs the callback (when set) at the end of the frame.
  void WaitForEndOfFrameCallback(std::function<void()> callback);
  void OnChangeprivateShopCatagoryTab(int index);
  void OnValueChangedUpperCategoryTab(int index);
  // What may go into the shop: items of no actor, tradeable, unlocked and
  // not wholly equipped.
  static std::vector<ItemPtr> FilterInPrivateShop(std::vector<ItemPtr> filteredList);
  // Equipped, with no equipped count or the whole stack equipped.
  static bool IsEquippedInPrivateShop(const KVNFCopyClass::InvenItem& item);

  void On_sc_privateshop_item_action_res(AGENTTYPE agent, std::int64_t context,
                                         const KVNF::sc_privateshop_item_action_res& msg);
  void On_sc_privateshop_item_list_res(AGENTTYPE agent, std::int64_t context,
                                       const KVNF::sc_privateshop_item_list_res& msg);
  void On_sc_privateshop_item_update_push(AGENTTYPE agent, std::int64_t context,
                                          const KVNF::sc_privateshop_item_update_push& msg);
  void OnMyShopReqInit(const KVNF::sc_management_item_list_res& res);
  void OnChangeItemInven(const KVNF::sc_management_item_change_res& res);

  // ---- read by the shop's panels and the tooltip control ----
  CatagoryType GetCatagoryType() const { return _catagoryType; }
  ShopMode GetShopMode() const { return _shopMode; }
  UIPrivateShopSellPanel::SellStatus GetSellStatus() const;
  const std::vector<ItemPtr>& GetShopItemList() const { return _lstPrivateShopInvenItem; }
  std::int64_t GetOtherActor() const { return _otherActor; }
  int CurInvenType() const { return _curInvenType; }
  UIPrivateShopNumpad* Numpad() const { return _uiPrivateShopNumpad.Get(); }

  std::string SellTitleText;
  // Layout widths; the first widens the middle area beside the inventory.
  std::array<float, 2> MiddleSizeOffset{440.0f, 0.0f};

  engine::Ref<engine::SceneObject> _inventoryPanel;
  // The items' inventory list control (built through the items' face) and
  // the toggle group of its icons.
  engine::Ref<engine::SceneObject> _inventoryControl;
  engine::Ref<engine::ToggleGroup> _toggleGroup;
  engine::Ref<UICatagoryTab> _upperInvenTab;
  engine::Ref<UICatagoryTab> _catagoryTab;
  engine::Ref<engine::SceneObject> _middleArea;
  engine::Ref<UIPrivateShopSellPanel> _sellPanel;
  engine::Ref<UIPrivateShopCalcPanel> _calcPanel;
  // The game behind the screen, blurred; the point the tooltips open at.
  engine::Ref<engine::RawImage> _blurBackground;
  engine::Ref<engine::RectTransform> _tooltipAnchor;
  // Opens the channel list; shown with the channel change condition.
  engine::Ref<engine::Button> _channelListButton;

 protected:
  void Awake() override { InitControl(); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void SwitchPrivateShopPanel(CatagoryType tabType);
  void SendUIInteractionPush(int eventType);
  void HideNumpad();
  void OpenNumpad(const KVNF::sc_privateshop_item_action_res& msg);
  void OnRegisterItemApply(std::int64_t itemCount, std::int64_t itemEachPrice);
  void OnPurchaseItemApply(std::int64_t itemTotalCount, std::int64_t itemEachPrice);
  void OnActionDone(const KVNF::sc_privateshop_item_action_res& msg);
  bool IsAboutShownShop(const KVNF::sc_privateshop_item_update_push& msg) const;
  void SetUpInventory();
  void ShowInventory(bool shown);
  engine::Routine EndOfFrame(std::function<void()> callback);
  engine::Vector3 TooltipAnchorPosition() const;
  static float RemainSeconds(const google::protobuf::RepeatedPtrField<KVNF::PayPrivateStoreItem>& list);

  bool _isInit = false;
  bool _isRelease = false;
  ShopMode _shopMode = ShopMode::My;
  CatagoryType _catagoryType = CatagoryType::Sell;
  std::int64_t _otherActor = 0;
  std::vector<ItemPtr> _lstPrivateShopInvenItem;
  ItemPtr _curRegisterInvenItem;
  UIPrivateShopNumpad::NumpadMode _numpadMode = UIPrivateShopNumpad::NumpadMode::Sell;
  int _curInvenType = Define::Inventory::kCharInven;
  engine::Ref<UIPrivateShopNumpad> _uiPrivateShopNumpad;
  std::function<void()> _OnClosePrivateShopNumpad;
  std::vector<int> _changeHandles;
};
