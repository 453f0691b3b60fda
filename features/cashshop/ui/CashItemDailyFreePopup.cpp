/*
 * Lists the free offers a player can still take and claims the one that is clicked. Show filters
 * the offers into _cashShopItemList and keeps the close callback, while Start builds the row list
 * a little later from whatever Show has stored by then. A row's click comes back to
 * OnClickDailyFreeItem as an index into that same list, which either sends the claim or starts an
 * advert, and the server's answer arrives in OnFinished. Closing goes through Hide, which reports
 * _isNeedRefresh to the opener before the popup is released or switched off.
 */
#include "features/cashshop/ui/CashItemDailyFreePopup.h"

#include "core/MirelHelper.h"
#include "data/rows/GameCashShopData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/CashItemDailyFreePopupItem.h"
#include "services/CashShopFace.h"
#include "services/ChatFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {
// The post box's tab of bought items.
constexpr int kDailyFreePostBoxTab = 1;
constexpr int kPurchaseItemAd = static_cast<int>(MirelCashShopManager::AD_KEY::PURCHASE_ITEM);

// Used for the template row and, through the clone option in MakeList, for the copies, so both get
// the same layout. Anchors and pivot sit at the top centre, which puts the row's top edge 10 units
// below the top of the scroll content.
CashItemDailyFreePopupItem* MakeEntry(engine::Transform* parent) {
  CashItemDailyFreePopupItem* entry = CashItemDailyFreePopupItem::Build(parent);
  if (engine::RectTransform* rect = engine::RectTransform::Of(entry->sceneObject())) {
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -10});
  }
  return entry;
}

}  // namespace

// The component is added before its references are filled in. Awake does nothing while closeButton
// is null, so a call that comes that early leaves _isInit false and does not use up the one-time
// setup.
void CashItemDailyFreePopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<CashItemDailyFreePopup>();
  engine::Image* dim = UiParts::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f));
  popup->backgroundButton = dim->sceneObject()->AddComponent<engine::Button>();
  engine::Transform* w =
      UiParts::Panel(root.transform(), "Window", {620, 460}, {0, 0}, UITheme::SlatePanel(0.18f))->transform();
  popup->titleLabel = UiParts::RichLabel(w, "Title", {560, 44}, {0, 200}, 28);
  popup->closeButton =
      UiParts::CaptionButton(w, "CloseButton", {44, 44}, {280, 205}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->scrollArea = UiParts::ScrollArea(w, "ScrollArea", {560, 300}, {0, -10});
  popup->scrollArea->SetHorizontal(false);
  popup->entryTemplate = MakeEntry(popup->scrollArea->content());
  popup->descLabel = UiParts::RichLabel(w, "Desc", {560, 40}, {0, -195}, 18);
  popup->tooltipAnchor = UiParts::Rect(w, "TooltipAnchor", {10, 10}, {-420, 0});
}

void CashItemDailyFreePopup::Awake() {
  if (_isInit || !closeButton) return;
  _isInit = true;
  // The template serves only as the source for rows and must not appear as an offer itself.
  if (entryTemplate) entryTemplate->sceneObject()->SetActive(false);
  UiParts::SetText(titleLabel.Get(), StringsFace::Text("dailyfree_item_name"));
  UiParts::SetText(descLabel.Get(), StringsFace::Text("dailyfree_popup1_desc3"));
  // The handlers below are kept by buttons and by the manager, so they hold a Ref and test it
  // instead of capturing a bare this.
  const engine::Ref<CashItemDailyFreePopup> self(this);
  for (engine::Button* button : {closeButton.Get(), backgroundButton.Get()}) {
    if (button) {
      EngineEventExtensions::AddListener(button->onClick, [self] { if (self) self->Hide(); },
                                         UISoundType::ButtonClick);
    }
  }
  if (MirelCashShopManager* manager = MirelCashShopManager::Get()) {
    closeToken_ = manager->EventClosePurchasePopups().Add([self] { if (self) self->Hide(); });
  }
}

// The list is built at the end of the next frame. A Show that comes sooner finds _scrollView still
// null and only stores its offers, which MakeList then picks up.
void CashItemDailyFreePopup::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    MakeList();
  });
}

// The scroll view is made once, and later calls only set the row count again. Without a Show
// before it the count is 0.
void CashItemDailyFreePopup::MakeList() {
  if (!_scrollView && scrollArea && entryTemplate) {
    const engine::Ref<CashItemDailyFreePopup> self(this);
    _scrollView = RecyclingRows::Vertical<CashItemDailyFreePopupItem>(
        scrollArea.Get(), entryTemplate->sceneObject(),
        [self](int index, CashItemDailyFreePopupItem* entry) {
          // Hide empties _cashShopItemList without rebuilding the rows, so a row may still ask for
          // an index that no longer exists.
          if (!self || !entry || index < 0 || index >= static_cast<int>(self->_cashShopItemList.size())) return;
          const MirelCashShopManager::CashShopItem& offer = self->_cashShopItemList[static_cast<std::size_t>(index)];
          entry->SetData(index, offer.dailyFree_Group2 == FREE_AD_ITEM, offer,
                         [self](int i) { if (self) self->OnClickDailyFreeItem(i); });
        },
        RecyclingRows::ScrollOptions{
            .spacing = 10.0f, .clone = [](engine::Transform* parent) { return MakeEntry(parent)->sceneObject(); }});
    if (tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(tooltipAnchor->transform()->position());
  }
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_cashShopItemList.size()));
}

// Rows and clicks use positions in the filtered list, not in the caller's. With offers A, B, C and
// B already taken, C is index 1.
void CashItemDailyFreePopup::Show(const MirelCashShopManager::CashShopItemInfo& cashShopItemInfo,
                                  std::function<void(bool)> onCloseEvent) {
  sceneObject()->SetActive(true);
  // A popup closed without a click must report false, whatever happened the last time it was
  // shown.
  _isNeedRefresh = false;
  _cashShopItemList.clear();
  for (const MirelCashShopManager::CashShopItem& item : cashShopItemInfo.cashShopItemList) {
    // Offers taken or without a product row are left out.
    if (item.IsBuyAvailableItem() && GameCashShopData::Find(item.uid)) _cashShopItemList.push_back(item);
  }
  EventClose = std::move(onCloseEvent);
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_cashShopItemList.size()));
}

// Claims the offer at a position in the filtered list. An index out of range or a missing manager
// ends the call before the refresh flag is touched.
void CashItemDailyFreePopup::OnClickDailyFreeItem(int index) {
  if (index < 0 || index >= static_cast<int>(_cashShopItemList.size())) return;
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager) return;
  // Set at the click and not at the answer, so the opener is told to refresh even when the claim
  // is refused or the popup closes before the answer comes.
  _isNeedRefresh = true;
  const MirelCashShopManager::CashShopItem& offer = _cashShopItemList[static_cast<std::size_t>(index)];
  const engine::Ref<CashItemDailyFreePopup> self(this);
  auto onFinished = [self](const KVNF::sc_common_shop_purchase_res& res) {
    if (CashItemDailyFreePopup* popup = self.Get()) popup->OnFinished(res);
  };
  if (offer.dailyFree_Group2 == FREE_NORMAL_ITEM) {
    // The claim of an offer free at once carries the advert flag set, as
    // the shop's server reads it.
    manager->SendBuyProduct(offer.uid, 1, false, true, onFinished);
  } else if (offer.dailyFree_Group2 == FREE_AD_ITEM) {
    // No purchase request is sent from here. The handler is registered before the advert starts so
    // that it is in place when the purchase answer arrives; the advert's own callback is ignored.
    manager->SetOnReceivedBuyProduct(onFinished);
    CashShopFace::Get().ShowAds(kPurchaseItemAd, offer.uid, [](bool) {});
  }
}

// Only a success with bag status 0 yields a text and so a message box. Status 1 shows the delayed
// item message instead, and that case, like a failure, closes the popup at once.
void CashItemDailyFreePopup::OnFinished(const KVNF::sc_common_shop_purchase_res& res) {
  const bool success = res.result() == 0;
  std::string text;
  if (success) {
    const int bagStatus = GameCashShopData::GetRewardBagStatus(res.uid());
    if (bagStatus == 0) text = StringsFace::Text("cash_ui_receiveSuccess");
    if (bagStatus == 1) MirelHelper::PopDelayedItemMessage();
  }
  if (text.empty()) {
    Hide();
    return;
  }
  const engine::Ref<CashItemDailyFreePopup> self(this);
  // Copied out because res is only a reference and the box's buttons run after this method has
  // returned.
  const int uid = res.uid();
  // Either button closes the window: the claimed product's red dot goes.
  const auto clearNotice = [uid] {
    // The row is looked up when the button is pressed, as the notice is cleared by shop page and
    // uid together.
    const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(uid);
    MirelNoticeManager* notices = MirelNoticeManager::getDefault();
    if (row && notices) notices->SetNoticeCashShopByUID(false, row->page, std::vector<int>{uid});
  };
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(text)
      ->SetPositiveAction([self, clearNotice] {
        clearNotice();
        if (self) self->Hide();
      })
      ->SetNeutralAction(
          [self, clearNotice] {
            // Only Hide needs the popup. If it is already gone, the notice is still cleared and
            // the post box still opens.
            clearNotice();
            if (self) self->Hide();
            ChatFace::Get().OpenPostBoxPanelOnTab(kDailyFreePostBoxTab);
          },
          StringsFace::Text("btn_action17"));
  UIPopupManager::Show(box);
}

void CashItemDailyFreePopup::Hide() {
  _cashShopItemList.clear();
  if (tooltipAnchor) TooltipsFace::Get().ClearTooltipPosition();
  // The callback is moved out and the member emptied before the call, so a callback that calls
  // Hide again cannot be run twice.
  std::function<void(bool)> onClose = std::move(EventClose);
  EventClose = nullptr;
  // Runs ahead of Close because Close may release the popup, and _isNeedRefresh has to be read
  // before that.
  if (onClose) onClose(_isNeedRefresh);
  Close();
}

void CashItemDailyFreePopup::Close() {
  if (MirelCashShopManager* manager = MirelCashShopManager::Get()) manager->EventClosePurchasePopups().Remove(closeToken_);
  // The shared default instance is released, while an instance made in another way is only
  // switched off and stays with its owner.
  if (GetDefault() == this) {
    ReleaseDefault();
  } else {
    sceneObject()->SetActive(false);
  }
}
