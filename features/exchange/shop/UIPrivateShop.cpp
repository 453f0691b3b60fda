/*
 * Runs the private shop screen in two modes: the player's own shop, with an inventory to register
 * items from and a second tab for the calc panel, and another actor's shop to buy from. OnShow
 * picks the mode, requests the items and draws; item lists and inventory changes then lead to
 * UpdatePrivateShopItemListUI, which redraws for the current mode and tab. Selling and buying take
 * two requests: ShowRegisterWnd asks for the item's info, that answer opens the numpad, and the
 * confirmed count and price go out in the second. Callbacks that may outlive the screen hold a Ref
 * and check it.
 */
#include "features/exchange/shop/UIPrivateShop.h"

#include <algorithm>
#include <map>
#include <utility>

#include "actor/MirelControlActor.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "features/exchange/shop/PrivateShops.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "features/exchange/shop/UIPrivateShopCalcPanel.h"
#include "features/exchange/shop/UIPrivateShopCashItemPopup.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "ui/hud/field/UILocationNavigation.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/menu/HudMenuParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "world/capsule/MirelCapsuleManager.h"

using Define::Inventory::kCalcInven;
using Define::Inventory::kCharInven;
using Define::Inventory::kHousingInven;
using Define::Inventory::kRawMaterialInven;
using Define::Inventory::kShopInven;

namespace {

// The first two are badge numbers tested by the inventory filter; the other three are an action
// and two results read in OnChangeItemInven.
constexpr int kBadgeLock = 2;
constexpr int kBadgeNotTradeable = 6;
constexpr int kIncreaseCapacity = 1;
constexpr int kResultFull = 5;
constexpr int kResultGold = 4;

void Notice(const std::string& key) { UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text(key)); }

std::shared_ptr<KVNFCopyClass::InvenItem> CopyOf(const KVNF::InvenItem& record) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(record);
  return copy;
}

}  // namespace

void UIPrivateShop::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* shop = root.AddComponent<UIPrivateShop>();
  engine::Transform* t = root.transform();
  engine::SceneObject* blur = UiParts::Rect(t, "blurBackground", {1280, 720});
  shop->_blurBackground = blur->AddComponent<engine::RawImage>();
  shop->_blurBackground->SetRaycastTarget(false);
  // Stays hidden until InitControl activates it and, if there is a game camera, gives it the
  // captured picture.
  blur->SetActive(false);
  // The shop's lists and, for the own shop, the inventory beside them: one
  // row, centred, that follows the middle area's width.
  engine::SceneObject* body = UiParts::Rect(t, "body", {1280, 620}, {0, -30});
  auto* row = body->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(20.0f);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The group only positions its children and leaves their sizes alone. SwitchPrivateShopPanel
  // sets the middle area's width itself, and a group that controlled widths would overwrite it.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  engine::SceneObject* middle = UiParts::Rect(body->transform(), "middleArea", {800, 620});
  shop->_middleArea = middle;
  // The category strip stands on the middle area's top edge.
  shop->_catagoryTab = HudMenuParts::Tabs("catagoryTab", middle->transform(), 2, 200);
  if (const auto above = engine::RectLayout::Parse("0.5 1 0.5 1 0.5 0 0 4 400 40")) {
    above->ApplyTo(*engine::RectTransform::Of(shop->_catagoryTab->sceneObject()));
  }
  shop->_sellPanel = UIPrivateShopSellPanel::Build(middle->transform())->GetComponent<UIPrivateShopSellPanel>();
  // The sell panel gets a way back to the shop; the calc panel is built without one.
  shop->_sellPanel->_uiPrivateShop = shop;
  shop->_calcPanel = UIPrivateShopCalcPanel::Build(middle->transform())->GetComponent<UIPrivateShopCalcPanel>();
  engine::SceneObject* inventory = UiParts::Rect(body->transform(), "inventoryPanel", {440, 620});
  shop->_inventoryPanel = inventory;
  shop->_upperInvenTab = HudMenuParts::Tabs("upperInvenTab", inventory->transform(), 3, 140);
  engine::RectLayout::At({0.5f, 1.0f}, {0, 0}, {420, 40}).Place(shop->_upperInvenTab->sceneObject());
  shop->_inventoryControl = ItemsFace::Get().BuildInventoryControl(inventory->transform(), "UIInventoryControl");
  // Under the upper tabs.
  ShopUiParts::PlaceInventoryControl(shop->_inventoryControl.Get(), {0, -30});
  shop->_toggleGroup = root.AddComponent<engine::ToggleGroup>();
  shop->_tooltipAnchor = engine::RectTransform::Of(UiParts::Rect(t, "tooltipAnchor", {10, 10}, {-200, 0}));
  // Top left, beside the category strip.
  shop->_channelListButton = UiParts::Button(t, "channelListButton", {180, 40}, {-530, 302}, UITheme::kNavyPanel);
  UiParts::Write(UiParts::RichLabel(shop->_channelListButton->transform(), "channelListText", {180, 40}, {0, 0}, 20),
                 "privateStore_ui_55");
  // Hidden until OnShow or OnChangeChannelButton finds that the player may change channel.
  shop->_channelListButton->sceneObject()->SetActive(false);
}

const MirelNetworkMethodTable<UIPrivateShop>& UIPrivateShop::NetworkMethods() {
  static const MirelNetworkMethodTable<UIPrivateShop> table = {
      MIREL_NETWORK_METHOD(UIPrivateShop, On_sc_privateshop_item_action_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIPrivateShop, On_sc_privateshop_item_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIPrivateShop, On_sc_privateshop_item_update_push, AGENTTYPE::FIELD, false),
  };
  return table;
}

// Gives the text key for a refusal code, or null for a code without a text, in which case the
// caller shows nothing. Codes 5 and 10 share one message.
const char* UIPrivateShop::ResultMessageKey(int result) {
  static const std::map<int, const char*> keys = {
      {1, "privateStore_server01"}, {2, "privateStore_server02"}, {3, "privateStore_server03"},
      {4, "privateStore_server04"}, {5, "privateStore_server05"}, {6, "privateStore_server06"},
      {8, "item_bagOver_cancel"},   {10, "privateStore_server05"}, {524291, "privateStore_ui_56"},
  };
  const auto it = keys.find(result);
  return it == keys.end() ? nullptr : it->second;
}

UIPrivateShop::UIPrivateShop() = default;
UIPrivateShop::~UIPrivateShop() = default;

void UIPrivateShop::InitControl() {
  // Start, OnShow and each list update call this, whichever comes first; the flag keeps the
  // listeners and network methods from being registered again.
  if (_isInit) return;
  _isInit = true;
  if (engine::RawImage* blur = _blurBackground.Get()) {
    blur->sceneObject()->SetActive(true);
    InputCameraFace& camera = InputCameraFace::Get();
    // The background is captured once, at the first setup, and only if the game camera has a
    // position.
    if (camera.GameCameraPosition()) blur->SetTexture(camera.CaptureBlurBackGroundImage());
  }
  MirelNetwork::AssignMethod(this);
  EngineEventExtensions::AddListener(
      _channelListButton.Get(), [this] { OnClickChannelList(); }, UISoundType::ButtonClick);
  UiParts::Show(_inventoryPanel.Get(), false);
  SetUpInventory();
  const engine::Ref<UIPrivateShop> self(this);
  if (UICatagoryTab* tabs = _catagoryTab.Get()) {
    // The strip stays hidden until OnShow has set the tabs that fit the mode: one for another's
    // shop, two for the own.
    tabs->sceneObject()->SetActive(false);
    tabs->SetTabNamesKey({"privateStore_ui_02", "privateStore_ui_03"})
        ->SetValueChangedEvent([self](int index) {
          if (UIPrivateShop* shop = self.Get()) shop->OnChangeprivateShopCatagoryTab(index);
        })
        ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1));
  }
  if (UICatagoryTab* tabs = _upperInvenTab.Get()) {
    // The order of these names must match the two arrays in OnValueChangedUpperCategoryTab, which
    // turn the tab's index into an inventory and a bag.
    tabs->SetTabNamesKey({"invenUI_inventory", "invenUI_material", "invenUI_furniture"})
        ->SetValueChangedEvent([self](int index) {
          if (UIPrivateShop* shop = self.Get()) shop->OnValueChangedUpperCategoryTab(index);
        })
        ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1))
        ->SetToggleOnIndex(0)
        ->Apply();
  }
}

void UIPrivateShop::SetUpInventory() {
  engine::SceneObject* control = _inventoryControl.Get();
  if (!control) return;
  ItemsFace& items = ItemsFace::Get();
  InventoryControlSetup setup;
  setup.type = InventoryControlType::PrivateShop;
  setup.bagType = InventoryBagType::Inventory;
  setup.toggleGroup = _toggleGroup.Get();
  setup.isActiveSortButton = false;
  // The control applies this filter to its items, so what cannot be sold does not appear beside
  // the shop.
  setup.filter = FilterInPrivateShop;
  items.SetUpInventoryControl(*control, std::move(setup));
  items.SetInventoryControlSubTabs(*control, ShopInventorySubTabs::TypesOf(kCharInven), true, kCharInven);
  items.SetInventoryControlTooltipPosition(*control, {0, 0, 0});
}

void UIPrivateShop::ShowInventory(bool shown) {
  if (engine::SceneObject* control = _inventoryControl.Get()) ItemsFace::Get().ShowInventoryControl(*control, shown);
}

void UIPrivateShop::Start() {
  InitControl();
  const engine::Ref<UIPrivateShop> self(this);
  // The tooltip anchor is read at the end of the frame and replaces the zero position given in
  // SetUpInventory. The shop may be gone by then, hence the check of the Ref.
  WaitForEndOfFrameCallback([self] {
    if (UIPrivateShop* shop = self.Get()) {
      shop->UpdateInventoryItemListUI();
      const engine::Vector3 anchor = shop->TooltipAnchorPosition();
      if (engine::SceneObject* control = shop->_inventoryControl.Get())
        ItemsFace::Get().SetInventoryControlTooltipPosition(*control, anchor);
      TooltipsFace::Get().SetTooltipPosition(anchor);
    }
  });
}

void UIPrivateShop::WaitForEndOfFrameCallback(std::function<void()> callback) {
  StartRoutine(EndOfFrame(std::move(callback)));
}

// The callback is taken by value so that the coroutine keeps its own copy; a reference would
// dangle once the caller has returned and the routine resumes.
engine::Routine UIPrivateShop::EndOfFrame(std::function<void()> callback) {
  co_await engine::EndOfFrame();
  if (callback) callback();
}

engine::Vector3 UIPrivateShop::TooltipAnchorPosition() const {
  const engine::RectTransform* anchor = _tooltipAnchor.Get();
  return anchor ? anchor->position() : engine::Vector3(0, 0, 0);
}

void UIPrivateShop::OnClickRegisterItemInfoButton() {
  // Without a chosen item there is nothing to describe; ShowRegisterWnd sets it.
  if (!_curRegisterInvenItem) return;
  ItemIconTooltipRequest request;
  request.item = _curRegisterInvenItem;
  TooltipsFace::Get().ShowTwinTooltipAt(request, TooltipAnchorPosition(), {});
}

void UIPrivateShop::OnEnable() {
  ItemsFace& items = ItemsFace::Get();
  const engine::Ref<UIPrivateShop> self(this);
  // The embedded inventory list follows its own bag's changes; the shop's
  // two inventories are its own lists.
  _changeHandles.push_back(items.AddChangedItemEvent(kShopInven, [self] {
    // A change redraws only while the tab that shows this inventory is open; switching to the
    // other tab redraws it anyway.
    if (UIPrivateShop* shop = self.Get(); shop && shop->_catagoryType == CatagoryType::Sell) shop->UpdatePrivateShopItemListUI();
  }));
  _changeHandles.push_back(items.AddChangedItemEvent(kCalcInven, [self] {
    if (UIPrivateShop* shop = self.Get(); shop && shop->_catagoryType == CatagoryType::Calculate)
      shop->UpdatePrivateShopItemListUI();
  }));
}

void UIPrivateShop::OnDisable() {
  // Each enable adds two handlers, so they are removed here; otherwise hiding and showing the
  // screen would double the redraws.
  for (int handle : _changeHandles) ItemsFace::Get().RemoveChangedItemEvent(handle);
  _changeHandles.clear();
}

void UIPrivateShop::OnDestroy() {
  if (_isRelease) return;
  _isRelease = true;
  // Pairs with AssignMethod in InitControl, so that no network message is delivered to a destroyed
  // shop.
  MirelNetwork::RemoveMethod(this);
}

// ---- show and hide ----

void UIPrivateShop::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& paramArray) {
  InitControl();
  if (!paramArray.empty()) {
    // The pointer form of any_cast gives null unless the value is exactly an int64. A plain int of
    // 5 would therefore read as actor 0 and open the player's own shop, so callers must pass an
    // int64.
    const std::int64_t* actor = std::any_cast<std::int64_t>(&paramArray.front());
    _otherActor = actor ? *actor : 0;
  }
  // Actor 0 stands for the own shop. The mode must be set before the calls below, since the
  // panels, the requests and the interaction tag depend on it.
  _shopMode = _otherActor != 0 ? ShopMode::Other : ShopMode::My;
  const bool mine = _shopMode == ShopMode::My;
  UiParts::Show(_inventoryPanel.Get(), mine);
  UiParts::Show(_channelListButton.Get(), mine && ChannelChangeCondition());
  SetActiveCatagoryTab(1, mine);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("privateStore_ui_01"));
  ShowInventory(true);
  UICatagoryTab* tabs = _catagoryTab.Get();
  if (!mine) {
    // The answer comes to On_sc_privateshop_item_list_res, which fills the list and draws again;
    // until then the panel shows what it already has.
    MirelNetworkFieldServer::SendPrivateShopItemListReq(_otherActor);
    if (tabs) {
      tabs->SetTabNamesKey({"privateStore_ui_02"})->SetToggleOnIndex(0)->Apply();
      tabs->SetToggleInteractable(0, true);
      tabs->sceneObject()->SetActive(true);
    }
    if (UIPrivateShopSellPanel* sell = _sellPanel.Get()) {
      // Without the inventory beside it the shop's list reaches the right edge.
      if (engine::RectTransform* rect = engine::RectTransform::Of(sell->sceneObject()))
        rect->SetOffsetMax({0.0f, rect->offsetMax().y});
      // Another actor's shop is shown as open, with no remaining time of its own.
      sell->SetSellStatus(1);
      sell->SetSellRemainTime(0);
    }
  } else {
    if (ItemsFace::Get().HasItemQueryManager()) {
      KVNF::cs_management_item_list_req req;
      req.set_privatestore(true);
      req.add_query()->set_inven_type(kShopInven);
      const engine::Ref<UIPrivateShop> self(this);
      // The receiver's id travels as the request's context, which leads the answer back to this
      // callback. The callback holds a Ref because the screen may be closed before the answer
      // arrives.
      req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_list_res>(
          [self](const KVNF::sc_management_item_list_res& res) {
            if (UIPrivateShop* shop = self.Get()) shop->OnMyShopReqInit(res);
          },
          0));
      MirelNetwork::Send(AGENTTYPE::FIELD, req);
    }
    if (tabs) {
      tabs->SetTabNamesKey({"privateStore_ui_02", "privateStore_ui_03"})
          ->SetStartToggleOnWithoutNotify(true)
          ->SetToggleOnIndex(0)
          ->Apply();
      tabs->SetToggleInteractable(0, true);
      tabs->sceneObject()->SetActive(true);
    }
  }
  // The screen opens on the Sell tab whatever was shown last, and is drawn here without waiting
  // for a tab event.
  _catagoryType = CatagoryType::Sell;
  UpdatePrivateShopItemListUI();
  TooltipsFace::Get().SetTooltipPosition(TooltipAnchorPosition());
  SendUIInteractionPush(0);
}

void UIPrivateShop::OnHide(ShowUIContentsParam* /*param*/) {
  // The numpad and the inventory are put away first and the instance is released last, because the
  // steps between still use its members.
  HideNumpad();
  ShowInventory(false);
  UiParts::Show(_inventoryPanel.Get(), false);
  // Sends event type 1, where OnShow sends 0. The tag is chosen by _shopMode, so the mode must
  // still be the one the screen was opened with.
  SendUIInteractionPush(1);
  TooltipsFace::Get().HideTwinTooltip();
  ReleaseDefault();
}

void UIPrivateShop::SendUIInteractionPush(int eventType) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid(_shopMode == ShopMode::Other ? "private_store_trade" : "private_store_setup");
  push.set_event_type(eventType);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

void UIPrivateShop::OnMyShopReqInit(const KVNF::sc_management_item_list_res& res) {
  UpdatePrivateShopItemListUI();
  if (UIPrivateShopSellPanel* sell = _sellPanel.Get()) {
    sell->SetSellStatus(res.privatestore().status());
    // The duration comes in milliseconds and the panel takes seconds: 90000 becomes 90.
    sell->SetSellRemainTime(static_cast<float>(res.privatestore().duration()) * 0.001f);
  }
}

void UIPrivateShop::ClosedPrivateShop() { UIContentsTopbar::PopContent<UIPrivateShop>(); }

UIPrivateShopSellPanel::SellStatus UIPrivateShop::GetSellStatus() const {
  const UIPrivateShopSellPanel* sell = _sellPanel.Get();
  // Without a sell panel the shop counts as not yet open.
  return sell ? sell->GetSellStatus() : UIPrivateShopSellPanel::SellStatus::Ready;
}

// ---- lists and tabs ----

void UIPrivateShop::UpdatePrivateShopItemListUI() {
  InitControl();
  // The panel is switched before it is filled, so the list is set on an active panel of the right
  // width.
  SwitchPrivateShopPanel(_catagoryType);
  if (_shopMode == ShopMode::Other) {
    if (UIPrivateShopSellPanel* sell = _sellPanel.Get()) {
      // The one tab spans the shop's list.
      engine::RectTransform* strip = _catagoryTab ? engine::RectTransform::Of(_catagoryTab->sceneObject()) : nullptr;
      const engine::RectTransform* list = engine::RectTransform::Of(sell->sceneObject());
      if (strip && list) strip->SetSizeDelta({list->sizeDelta().x, strip->sizeDelta().y});
      sell->SetSellItems();
    }
    // Another's shop ends here: it has neither the calc tab nor the inventory beside it.
    return;
  }
  if (_catagoryType == CatagoryType::Calculate) {
    // The calc list stands alone, so the inventory is hidden here and shown again when the Sell
    // tab is drawn.
    UiParts::Show(_inventoryPanel.Get(), false);
    if (UIPrivateShopCalcPanel* calc = _calcPanel.Get()) calc->SetCalcItems();
    return;
  }
  if (UIPrivateShopSellPanel* sell = _sellPanel.Get()) sell->SetSellItems();
  UiParts::Show(_inventoryPanel.Get(), true);
}

// Activates the panel of the tab and sizes the middle area to it, so that the centred row takes up
// the right width. If the area or the panel is missing the size stays as it was.
void UIPrivateShop::SwitchPrivateShopPanel(CatagoryType tabType) {
  if (!_middleArea) return;
  if (UIPrivateShopSellPanel* sell = _sellPanel.Get()) sell->sceneObject()->SetActive(tabType == CatagoryType::Sell);
  if (UIPrivateShopCalcPanel* calc = _calcPanel.Get())
    calc->sceneObject()->SetActive(tabType == CatagoryType::Calculate);
  engine::Component* active = tabType == CatagoryType::Sell ? static_cast<engine::Component*>(_sellPanel.Get())
                                                            : static_cast<engine::Component*>(_calcPanel.Get());
  engine::RectTransform* middle = engine::RectTransform::Of(_middleArea.Get());
  const engine::RectTransform* panel = engine::RectTransform::Of(active);
  if (!middle || !panel) return;
  float width = panel->sizeDelta().x;
  const engine::RectTransform* inventory = engine::RectTransform::Of(_inventoryPanel.Get());
  // Only the own shop's Sell tab has the inventory beside it. There the middle area gives up the
  // inventory's width, 440 as built, and gets the fixed offset back.
  if (tabType == CatagoryType::Sell && _shopMode == ShopMode::My && inventory)
    width = width - inventory->sizeDelta().x + MiddleSizeOffset[0];
  middle->SetSizeDelta({width, middle->sizeDelta().y});
}

void UIPrivateShop::OnChangeprivateShopCatagoryTab(int index) {
  // Any index but 1 counts as Sell.
  _catagoryType = index == 1 ? CatagoryType::Calculate : CatagoryType::Sell;
  UpdatePrivateShopItemListUI();
}

void UIPrivateShop::SetActiveCatagoryTab(int index, bool isActive) {
  // The index is checked against the tabs there are, since another's shop has only one and asking
  // for tab 1 must do nothing.
  if (UICatagoryTab* tabs = _catagoryTab.Get(); tabs && index < tabs->GetTabCount())
    tabs->SetToggleInteractable(index, isActive);
}

void UIPrivateShop::OnValueChangedUpperCategoryTab(int index) {
  static constexpr int kTypes[] = {kCharInven, kRawMaterialInven, kHousingInven};
  static constexpr InventoryBagType kBags[] = {InventoryBagType::Inventory, InventoryBagType::ContentsMaterial,
                                               InventoryBagType::Housing};
  // Keeps the index inside both arrays; a fourth tab would need an entry in each of them and a
  // higher limit here.
  if (index < 0 || index > 2) return;
  // Remembered for later: the item info request and the registering move both name the inventory
  // that is shown now.
  _curInvenType = kTypes[index];
  engine::SceneObject* control = _inventoryControl.Get();
  if (!control) return;
  ItemsFace& items = ItemsFace::Get();
  items.SetInventoryControlBag(*control, kBags[index]);
  items.SetInventoryControlSubTabs(*control, ShopInventorySubTabs::TypesOf(_curInvenType), true, kCharInven);
}

// Leaves the items that may be put up for sale. Null entries, items with an owner actor, those
// with the lock or not-tradeable badge and those equipped as a whole are dropped; the rest keep
// their order.
std::vector<UIPrivateShop::ItemPtr> UIPrivateShop::FilterInPrivateShop(std::vector<ItemPtr> filteredList) {
  std::erase_if(filteredList, [](const ItemPtr& item) {
    if (!item) return true;
    const KVNF::InvenItem& r = item->record();
    if (r.owner_actorkey() != 0) return true;
    if (DEZExtensions::IsBadge(r, kBadgeNotTradeable) || DEZExtensions::IsBadge(r, kBadgeLock)) return true;
    return IsEquippedInPrivateShop(*item);
  });
  return filteredList;
}

bool UIPrivateShop::IsEquippedInPrivateShop(const KVNFCopyClass::InvenItem& item) {
  const std::int64_t equippedCount = item.record().equipped_count();
  // A stack counts as equipped only if none of it is left over: 3 equipped of 10 can still be
  // sold, 10 of 10 cannot. An equipped item with a count of 0 is taken as equipped whole.
  return item.equipped() && (equippedCount == 0 || equippedCount >= item.Count());
}

void UIPrivateShop::UpdateInventoryItemListUI() {
  if (engine::SceneObject* control = _inventoryControl.Get()) ItemsFace::Get().RefreshInventoryControl(*control);
}

// ---- register and purchase ----

void UIPrivateShop::ShowRegisterWnd(const ItemPtr& invenItem, UIPrivateShopNumpad::NumpadMode mode,
                                    std::function<void()> onCloseEvent) {
  const std::int64_t me = ActorsFace::Get().ControlActorId();
  if (me < 0 || !invenItem) return;
  // Cleared first, so that a purchase does not inherit the close callback of an earlier sale.
  _OnClosePrivateShopNumpad = nullptr;
  // The item and the mode are kept because the numpad opens only when the server has answered, and
  // OpenNumpad reads both then. A second call before the answer replaces them.
  _curRegisterInvenItem = invenItem;
  _numpadMode = mode;
  if (mode == UIPrivateShopNumpad::NumpadMode::Sell) {
    _OnClosePrivateShopNumpad = std::move(onCloseEvent);
    // The own shop is named by the player's actor id and the item by its place in the shown
    // inventory; a purchase names the other actor and passes inventory 0.
    SendPrivateShopItemActionReq(kItemInfo, 0, me, invenItem->Id(), 0, 0, nullptr, _curInvenType, "");
  } else {
    SendPrivateShopItemActionReq(kItemInfo, 0, _otherActor, invenItem->Id(), 0, 0, nullptr, 0, "");
  }
}

void UIPrivateShop::OpenNumpad(const KVNF::sc_privateshop_item_action_res& msg) {
  // An info answer without a chosen item opens nothing.
  if (!_curRegisterInvenItem) return;
  UIPrivateShopNumpad* pad = UIPrivateShopNumpad::CreateOrGetDefault();
  if (!pad) return;
  engine::Transform* padTransform = pad->sceneObject()->transform();
  // Moves the pad one place down among its siblings, so index 3 becomes 2; at index 0 it stays, as
  // there is no lower place.
  if (const int index = padTransform->GetSiblingIndex(); index > 0) padTransform->SetSiblingIndex(index - 1);
  _uiPrivateShopNumpad = pad;
  const engine::Ref<UIPrivateShop> self(this);
  if (_numpadMode == UIPrivateShopNumpad::NumpadMode::Purchase) {
    // A single item starts with a count of 1, since there is nothing to choose, and a larger stack
    // starts at 0. The price comes from the server's answer and not from the list on screen.
    pad->SetData(UIPrivateShopNumpad::NumpadMode::Purchase, _curRegisterInvenItem,
                 _curRegisterInvenItem->Count() == 1 ? 1 : 0, msg.price(),
                 [self](std::int64_t count, std::int64_t each, std::int64_t) {
                   if (UIPrivateShop* shop = self.Get()) shop->OnPurchaseItemApply(count, each);
                 },
                 nullptr);
  } else {
    // A sale starts with count and price at 0; both must be entered, as OnRegisterItemApply
    // refuses anything below 1.
    pad->SetData(UIPrivateShopNumpad::NumpadMode::Sell, _curRegisterInvenItem, 0, 0,
                 [self](std::int64_t count, std::int64_t each, std::int64_t) {
                   if (UIPrivateShop* shop = self.Get()) shop->OnRegisterItemApply(count, each);
                 },
                 _OnClosePrivateShopNumpad);
  }
}

void UIPrivateShop::HideNumpad() {
  if (UIPrivateShopNumpad* pad = _uiPrivateShopNumpad.Get()) pad->Hide();
  // Dropping the reference makes a second call do nothing.
  _uiPrivateShopNumpad = nullptr;
}

// Checks what was entered and moves the item into the shop's inventory. The three refusals return
// before the numpad is closed, so the player can correct the entry.
void UIPrivateShop::OnRegisterItemApply(std::int64_t itemCount, std::int64_t itemEachPrice) {
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasItemQueryManager() || !_curRegisterInvenItem) return;
  const auto* registered = items.GetInvenItemList(kShopInven);
  const int count = registered ? static_cast<int>(registered->size()) : 0;
  UIPrivateShopSellPanel* sell = _sellPanel.Get();
  const int slots = sell ? sell->GetOpenSlotCount() : 0;
  if (itemCount < 1) return Notice("privateStore_ui_41");
  if (itemEachPrice < 1) return Notice("privateStore_ui_42");
  // With 5 open slots, a fifth item still goes in while 4 are registered; at 5 the shop is full.
  // Without a sell panel there are 0 slots, so everything is refused.
  if (count >= slots) return Notice("privateStore_ui_43");
  if (std::function<void()> close = _OnClosePrivateShopNumpad) close();
  HideNumpad();
  const int slot = sell ? sell->GetSlotIndexPossibleRegist() : -1;
  // Valid slots start at 1; 0 or less means that no place was found, and no request is sent.
  if (slot <= 0) return;
  KVNF::ItemIdAmountParam param;
  param.set_price(itemEachPrice);
  param.set_slot(slot);
  param.set_itemids(_curRegisterInvenItem->Id());
  param.set_amount(itemCount);
  // Registering is an item change of type Move that names the shown bag and the shop's inventory.
  // The list is redrawn when the answer reaches OnChangeItemInven.
  SendItemSlotActionReq(Define::Inventory::ChangeAction::Move, _curRegisterInvenItem.get(), &param, _curInvenType, kShopInven);
}

void UIPrivateShop::OnPurchaseItemApply(std::int64_t itemTotalCount, std::int64_t itemEachPrice) {
  HideNumpad();
  if (!_curRegisterInvenItem) return;
  // Sends the count and the price of one piece, not the total.
  SendPrivateShopItemActionReq(kBuy, itemTotalCount, _otherActor, _curRegisterInvenItem->Id(), itemEachPrice, 0,
                               nullptr, 0, "");
}

void UIPrivateShop::SendItemSlotActionReq(Define::Inventory::ChangeAction action, const KVNFCopyClass::InvenItem* itemData,
                                          const KVNF::ItemIdAmountParam* param, int invenType, int itemInvenType) {
  // Without an item the request carries id 0, so an action that concerns no single item can use
  // the same path.
  ItemChangeRequest req(action, itemData ? itemData->Id() : 0, itemInvenType);
  req.invenType = invenType;
  if (param) req.itemAmounts.push_back({param->itemids(), param->amount(), param->price(), param->slot()});
  const engine::Ref<UIPrivateShop> self(this);
  ItemsFace::Get().SendItemChange(
      req,
      [self](const KVNF::sc_management_item_change_res& res) {
        if (UIPrivateShop* shop = self.Get()) shop->OnChangeItemInven(res);
      },
      true);
}

void UIPrivateShop::OnChangeItemInven(const KVNF::sc_management_item_change_res& res) {
  // A full inventory and missing gold have their own top messages; any other failure ends without
  // a message and without a redraw.
  if (res.result() == kResultFull) return HudFace::Get().OpenTopMessageByKey("UI_invenslot");
  if (res.result() == kResultGold) return HudFace::Get().OpenTopMessageByKey("comn_FailMsg_gold");
  if (res.result() != 0) return;
  UIPrivateShopSellPanel* sell = _sellPanel.Get();
  // After a capacity increase the panel's next slot count becomes the shop inventory's maximum. It
  // is set before the redraw below; a next count of 0 leaves the maximum alone.
  if (res.action() == kIncreaseCapacity && sell && sell->GetNextOpenSlotCount() > 0)
    ItemsFace::Get().SetInvenMaxCount(kShopInven, sell->GetNextOpenSlotCount());
  UpdatePrivateShopItemListUI();
}

// ---- opening and stopping ----

void UIPrivateShop::OnClickChangeSell(ShopRequestType type, const std::string& msg) {
  // A request type outside these three is sent as action 0.
  const int action = type == ShopRequestType::SellMyself ? kOpenMyself
                     : type == ShopRequestType::SellNFC  ? kOpenTicket
                     : type == ShopRequestType::Stop     ? kStop
                                                         : 0;
  SendPrivateShopItemActionReq(action, 0, 0, 0, 0, 0, nullptr, 0, msg);
}

void UIPrivateShop::SendPrivateShopItemActionReq(int action, std::int64_t value, std::int64_t aid, std::int64_t itemid,
                                                 std::int64_t price, int itemKey,
                                                 const std::vector<std::int64_t>* itemIds, int invenType,
                                                 const std::string& msg) {
  MirelNetworkFieldServer::SendPrivateShopItemActionReq(action, value, aid, itemid, price, itemKey, itemIds, invenType,
                                                        msg);
}

// Tells whether the channel button may be shown: there must be a player actor, the current capsule
// must allow the change, the location must permit private shops and the player's own shop must not
// be open.
bool UIPrivateShop::ChannelChangeCondition() {
  if (MirelControlActor::Get() == nullptr) return false;
  const CapsuleData capsule = MirelCapsuleManager::Instance()->FindCapsuleDataByCUID(
      MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID());
  return capsule.changeChannelPrivateShop && UILocationNavigation::CheckOpenPrivateShopContent() &&
         !MirelControlActor::Get()->PlayerData().IsOpenedPrivateShop;
}

void UIPrivateShop::OnChangeChannelButton(bool show) {
  // With show false the condition is not evaluated and both buttons go away.
  const bool condition = show && ChannelChangeCondition();
  // The shop's own channel list goes with the HUD's random channel button:
  // both only while the player may change channel.
  UiParts::Show(_channelListButton.Get(), condition && _shopMode == ShopMode::My);
  UIMinimapNpcTarget* minimap = UIMinimapNpcTarget::Get();
  // The HUD's minimap may not exist; then only the shop's own button is updated.
  UILocationNavigation* navigation = minimap ? minimap->LocationNavigation() : nullptr;
  if (navigation) navigation->ShowChangeChannelBtn(condition);
}

void UIPrivateShop::OnClickChannelList() { PrivateShops::OpenChannelWindow(nullptr); }

// ---- answers and pushes ----

float UIPrivateShop::RemainSeconds(const google::protobuf::RepeatedPtrField<KVNF::PayPrivateStoreItem>& list) {
  // Only the first entry counts, and its milliseconds become seconds: 1500 gives 1.5. An empty
  // list gives 0.
  return list.empty() ? 0.0f : static_cast<float>(list.Get(0).remained_time()) * 0.001f;
}

void UIPrivateShop::On_sc_privateshop_item_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                     const KVNF::sc_privateshop_item_action_res& msg) {
  // The waiting indicator stops for each answer, before the result is read, so a refusal does not
  // leave it running.
  UIFrameworkFace::Get().StopIndicator();
  if (msg.result() != 0) {
    if (const char* key = ResultMessageKey(msg.result())) Notice(key);
    return;
  }
  OnActionDone(msg);
}

// Handles an accepted action. Opening and stopping set the panel's status and time, item info
// leads to the numpad, and an action not named here is ignored.
void UIPrivateShop::OnActionDone(const KVNF::sc_privateshop_item_action_res& msg) {
  UIPrivateShopSellPanel* sell = _sellPanel.Get();
  switch (msg.action()) {
    case kOpenMyself:
    case kTicket:
      if (sell) {
        sell->SetSellStatus(1);
        sell->SetSellRemainTime(RemainSeconds(msg.remain_list()));
      }
      // With the shop open the player may not change channel, so the buttons go; stopping asks for
      // them again below.
      if (msg.action() == kOpenMyself) OnChangeChannelButton(false);
      return;
    case kStop:
      if (sell) {
        sell->SetSellStatus(0);
        sell->SetSellRemainTime(0);
      }
      OnChangeChannelButton(true);
      return;
    case kBuy:
      Notice("privateStore_ui_63");
      // The bought item is not taken off the list here; the list is asked for again and the answer
      // updates it.
      MirelNetworkFieldServer::SendPrivateShopItemListReq(_otherActor);
      return;
    case kItemInfo:
      OpenNumpad(msg);
      return;
    case kOpenTicket:
      // This action does not open the shop yet: its answer brings the list for the ticket popup,
      // along with the title the player entered.
      if (UIPrivateShopCashItemPopup* popup = UIPrivateShopCashItemPopup::CreateOrGetDefault())
        popup->ShowCashItemWnd(msg.remain_list(), SellTitleText);
      return;
    default:
      return;
  }
}

void UIPrivateShop::On_sc_privateshop_item_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                   const KVNF::sc_privateshop_item_list_res& msg) {
  // An empty time list leaves the remaining time as it is instead of setting it to 0.
  if (_shopMode == ShopMode::My && !msg.remain_list().empty()) {
    if (UIPrivateShopSellPanel* sell = _sellPanel.Get()) sell->SetSellRemainTime(RemainSeconds(msg.remain_list()));
  }
  // Brings the held list in line with the answer by item id. With 1 and 2 held and 2 and 3
  // received, 2 is updated in place, 3 is added at the end and 1 is dropped below. Updating in
  // place keeps the shared pointers valid, so a chosen item shows its new values too.
  for (const KVNF::InvenItem& record : msg.items()) {
    const auto it = std::find_if(_lstPrivateShopInvenItem.begin(), _lstPrivateShopInvenItem.end(),
                                 [&](const ItemPtr& item) { return item->Id() == record.item().id(); });
    if (it != _lstPrivateShopInvenItem.end()) {
      (*it)->CopyEx(record);
    } else {
      _lstPrivateShopInvenItem.push_back(CopyOf(record));
    }
  }
  // The answer is the whole list, so an item missing from it is gone; an empty answer empties the
  // shop.
  std::erase_if(_lstPrivateShopInvenItem, [&](const ItemPtr& item) {
    return std::none_of(msg.items().begin(), msg.items().end(),
                        [&](const KVNF::InvenItem& record) { return record.item().id() == item->Id(); });
  });
  UpdatePrivateShopItemListUI();
}

bool UIPrivateShop::IsAboutShownShop(const KVNF::sc_privateshop_item_update_push& msg) const {
  // The own shop goes by the player's actor id. Ids of 0 or less match nothing, so a push with
  // unset ids is not taken for the shown shop.
  const std::int64_t shop = _shopMode == ShopMode::Other ? _otherActor : ActorsFace::Get().ControlActorId();
  return shop > 0 && (msg.actor_aid() == shop || msg.owner_aid() == shop);
}

void UIPrivateShop::On_sc_privateshop_item_update_push(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                      const KVNF::sc_privateshop_item_update_push& msg) {
  // Pushes about other shops are dropped here, since they would otherwise close or reset the one
  // on screen.
  if (!IsAboutShownShop(msg)) return;
  if (msg.is_sold_out() == 1 && _shopMode == ShopMode::Other) {
    UIFrameworkFace::MessageBox box;
    box.text = StringsFace::Text("privateStore_notice02");
    // Captures nothing, so confirming works even if this screen has already been released.
    box.onConfirm = [] { UIContentsTopbar::PopContents(); };
    UIFrameworkFace::Get().Show(std::move(box));
  }
  // Only a closing goes on from here; other updates do not change the screen.
  if (msg.is_closed() != 1) return;
  if (_shopMode == ShopMode::My) {
    // The owner stays on the screen and sees the shop as stopped, while a visitor gets the message
    // below and leaves on confirming it.
    if (UIPrivateShopSellPanel* sell = _sellPanel.Get()) {
      sell->SetSellStatus(0);
      sell->SetSellRemainTime(0);
    }
    return;
  }
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("privateStore_notice03");
  box.onConfirm = [] { UIContentsTopbar::PopContents(); };
  UIFrameworkFace::Get().Show(std::move(box));
}
