/*
 * Shows one shop product with its contents, quantity and price, and buys it. SetData must come
 * before Show: it looks the product up, picks the item, summon or monthly layout and lets
 * UpdateMoney decide whether the purchase may go ahead without a window. Show then either opens
 * the window or, for a summon pack that can be paid for, buys at once in hidden mode. OnClickBuy
 * chooses between store, shop currency and substitute currency, and the answers meet in
 * OnResultBuyProduct. _gameShopCashData is the shared sign that a product is set; OnDisable clears
 * it, so answers that come after closing are ignored.
 */
#include "features/cashshop/ui/CashItemPackagePopup.h"

#include "features/cashshop/ui/CashShopSlotRules.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameCashShopData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/UICashItemWarningPopup.h"
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"
#include "features/cashshop/ui/UICashShopPageMonthlyItemReward.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UICashShopSlotItem.h"
#include "features/cashshop/ui/UIPackagingItemInfo.h"
#include "services/AssetsFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"
#include "util/UISoundType.h"

namespace {

// Values of GetTypeForPurchasePopup that have a layout of their own here. Any other value uses the
// item pack area but gets no reward cells.
constexpr int kItemPack = 1, kSummonPack = 2, kMonthlyPack = 4;
constexpr float kTopSeconds = 3.0f;
constexpr int kStoreMessageLayer = 6001;
constexpr int kPostBoxTab = 1;

// A null item clears the sprite and hides the image, which is how the callers empty an icon.
void SetIcon(engine::Image* image, const GameItemData* item) {
  if (!image) return;
  CashShopSlotRules::ShowLoadedSprite(
      *image, item ? AssetsFace::Get().LoadSprite(ResourcePathExtensions::GetItemIconPath(*item)) : nullptr);
  UiParts::Show(image->sceneObject(), item != nullptr);
}

// The rewards of a row, by its reward columns 1 to 10.
std::vector<std::pair<int, int>> RewardColumns(const GameCashShopData& row) {
  // The result has ten pairs, empty columns included, so column n is always found at index n - 1.
  // Dropping the empty ones here would break the match with the product record's rewards in
  // GatherRewards.
  const int keys[] = {row.rewardItem_01, row.rewardItem_02, row.rewardItem_03, row.rewardItem_04, row.rewardItem_05,
                      row.rewardItem_06, row.rewardItem_07, row.rewardItem_08, row.rewardItem_09, row.rewardItem_10};
  const int counts[] = {row.rewardCount_01, row.rewardCount_02, row.rewardCount_03, row.rewardCount_04,
                        row.rewardCount_05, row.rewardCount_06, row.rewardCount_07, row.rewardCount_08,
                        row.rewardCount_09, row.rewardCount_10};
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < 10; ++i) out.emplace_back(keys[i], counts[i]);
  return out;
}

}  // namespace

// Lays out all three pack areas in the same place (0, 90). The monthly and summon areas start
// switched off, and SetData later shows the one that fits the product.
void CashItemPackagePopup::BuildTemplate(engine::SceneObject& rootObject) {
  engine::Transform* t = rootObject.transform();
  if (engine::RectTransform* rect = engine::RectTransform::Of(&rootObject)) rect->SetSizeDelta({1280, 720});
  auto* popup = rootObject.AddComponent<CashItemPackagePopup>();
  engine::Image* dim = UiParts::Panel(t, "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f));
  popup->background = dim->sceneObject();
  popup->backgroundButton = dim->sceneObject()->AddComponent<engine::Button>();
  // A rectangle as large as the whole popup, placed outside Root so that it can stay up while the
  // window is hidden.
  popup->lockObject = UiParts::Rect(t, "Lock", {1280, 720}, {0, 0});
  engine::Image* window = UiParts::Panel(t, "Root", {620, 520}, {0, 0}, UITheme::SlatePanel(0.18f));
  popup->root = window->sceneObject();
  engine::Transform* w = window->transform();
  popup->titleLabel = UiParts::RichLabel(w, "Title", {560, 44}, {0, 225}, 28);
  popup->closeButton =
      UiParts::CaptionButton(w, "CloseButton", {44, 44}, {280, 230}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->itemPackObj = UiParts::Rect(w, "ItemPackObj", {560, 200}, {0, 90});
  engine::Transform* pack = popup->itemPackObj->transform();
  popup->itemCommentScrollView = UiParts::ListArea(pack, "ItemCommentScrollView", {270, 200}, {-140, 0},
                                                   UiParts::Flow::Down);
  popup->packagingItemInfoTemplate =
      UIPackagingItemInfo::Build(UiParts::ContentOf(popup->itemCommentScrollView.Get()), {0, 0});
  popup->packagingItemInfoTemplate->sceneObject()->SetActive(false);
  popup->packagingItemsScrollView = UiParts::ListArea(pack, "PackaginItemsScrollView", {270, 200}, {140, 0},
                                                      UiParts::Flow::Down);
  popup->slotItemTemplate = UICashShopSlotItem::Build(UiParts::ContentOf(popup->packagingItemsScrollView.Get()), {0, 0});
  popup->slotItemTemplate->sceneObject()->SetActive(false);
  popup->monthlyItemPackObj = UiParts::Rect(w, "MonthlyItemPackObj", {560, 200}, {0, 90});
  engine::Transform* monthly = popup->monthlyItemPackObj->transform();
  popup->monthlyItemInfo = UIPackagingItemInfo::Build(monthly, {0, 25});
  popup->rewardDurationDayText = UiParts::RichLabel(monthly, "RewardDurationDayText", {560, 28}, {0, -60}, 18);
  popup->monthlyImmediatelyReward = UICashShopPageMonthlyItemReward::Build(monthly, "MonthlyImmediatelyReward", {-140, -90});
  popup->monthlyDailyReward = UICashShopPageMonthlyItemReward::Build(monthly, "MonthlyDailyReward", {140, -90});
  popup->monthlyItemPackObj->SetActive(false);
  popup->summonPackObj = UiParts::Rect(w, "SummonPackObj", {560, 200}, {0, 90});
  popup->summonPackIcon = UiParts::Panel(popup->summonPackObj->transform(), "SummonPackIcon", {120, 120}, {0, 40},
                                         UITheme::SlatePanel(0.25f));
  popup->summonDescLabel = UiParts::RichLabel(popup->summonPackObj->transform(), "SummonDesc", {560, 70}, {0, -60}, 20);
  popup->summonPackObj->SetActive(false);
  popup->tooltipAnchor = UiParts::Rect(w, "TooltipAnchor", {10, 10}, {-420, 0});
  popup->buyCountControls = UiParts::Rect(w, "BuyCountControls", {560, 50}, {0, -40});
  engine::Transform* q = popup->buyCountControls->transform();
  popup->minButton =
      UiParts::CaptionButton(q, "MinButton", {70, 44}, {-230, 0}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->minusButton =
      UiParts::CaptionButton(q, "MinusButton", {70, 44}, {-150, 0}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->quantityLabel = UiParts::RichLabel(q, "Quantity", {120, 44}, {0, 0}, 24);
  popup->plusButton =
      UiParts::CaptionButton(q, "PlusButton", {70, 44}, {150, 0}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->tenPlusButton =
      UiParts::CaptionButton(q, "TenPlusButton", {70, 44}, {230, 0}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->maxButton =
      UiParts::CaptionButton(q, "MaxButton", {70, 44}, {230, 50}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->priceGroup = UiParts::Rect(w, "PriceGroup", {560, 80}, {0, -110});
  engine::Transform* p = popup->priceGroup->transform();
  popup->needCostGroup = UiParts::Rect(p, "NeedCost", {270, 80}, {-140, 0});
  popup->needCostTitle = UiParts::RichLabel(popup->needCostGroup->transform(), "Title", {270, 30}, {0, 20}, 18);
  popup->needCostIcon =
      UiParts::Panel(popup->needCostGroup->transform(), "Icon", {28, 28}, {-100, -15}, UITheme::SlatePanel(0.9f));
  popup->needCostAmount = UiParts::RichLabel(popup->needCostGroup->transform(), "Amount", {200, 30}, {20, -15}, 22);
  engine::SceneObject* own = UiParts::Rect(p, "OwnCost", {270, 80}, {140, 0});
  popup->ownCostTitle = UiParts::RichLabel(own->transform(), "Title", {270, 30}, {0, 20}, 18);
  popup->ownCostIcon = UiParts::Panel(own->transform(), "Icon", {28, 28}, {-100, -15}, UITheme::SlatePanel(0.9f));
  popup->ownCostAmount = UiParts::RichLabel(own->transform(), "Amount", {200, 30}, {20, -15}, 22);
  popup->warningLabel = UiParts::RichLabel(w, "Warning", {560, 30}, {0, -165}, 16);
  popup->cancelButton =
      UiParts::CaptionButton(w, "CancelButton", {200, 56}, {-120, -215},
                             UITheme::SlatePanel(UITheme::kButtonShade), "Text", UITheme::kFontSmall);
  popup->buyButton =
      UiParts::CaptionButton(w, "BuyButton", {200, 56}, {120, -215}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
}

// Defined in the source file, where the cell types included above are complete.
CashItemPackagePopup::~CashItemPackagePopup() = default;

void CashItemPackagePopup::Awake() { Init(); }

// Reached from both Awake and SetData, whichever comes first. While buyButton is null the template
// is not filled in yet, so the call leaves _isInit false and a later one does the work.
void CashItemPackagePopup::Init() {
  if (_isInit || !buyButton) return;
  _isInit = true;
  SetIcon(needCostIcon.Get(), nullptr);
  SetIcon(ownCostIcon.Get(), nullptr);
  if (tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(tooltipAnchor->transform()->position());
  UiParts::SetText(titleLabel.Get(), std::string());
  if (cancelButton)
    UiParts::SetText(cancelButton->sceneObject()->GetComponentInChildren<engine::RichTextLabel>(),
                     StringsFace::Text("popUp_btn_cancel"));
  UiParts::SetText(buyButton->sceneObject()->GetComponentInChildren<engine::RichTextLabel>(),
                   StringsFace::Text("cash_ui_purchase"));
  UiParts::SetText(needCostTitle.Get(), StringsFace::Text("cash_ui_price"));
  UiParts::SetText(ownCostTitle.Get(), StringsFace::Text("cash_ui_ownMoney"));
  UiParts::SetText(warningLabel.Get(), StringsFace::Text("cash_ui_agreement"));
  EngineEventExtensions::AddListener(minButton.Get(), this, &CashItemPackagePopup::OnClickMin, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(maxButton.Get(), this, &CashItemPackagePopup::OnClickMax, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(tenPlusButton.Get(), this, &CashItemPackagePopup::OnClickTenPlus, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(minusButton.Get(), this, &CashItemPackagePopup::OnClickMinus, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(plusButton.Get(), this, &CashItemPackagePopup::OnClickPlus, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(buyButton.Get(), this, &CashItemPackagePopup::OnClickBuy, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(closeButton.Get(), this, &CashItemPackagePopup::CloseAndRefresh, UISoundType::PopupClose);
  EngineEventExtensions::AddListener(backgroundButton.Get(), this, &CashItemPackagePopup::CloseAndRefresh, UISoundType::PopupClose);
  EngineEventExtensions::AddListener(cancelButton.Get(), this, &CashItemPackagePopup::CloseAndRefresh, UISoundType::ButtonCancel);
  // The lists have to exist before SetData goes on to ShowRewards, which skips any list that is
  // null.
  MakeLists();
  _isImmediatePurchase = false;
  // The window starts out hidden and appears only when Show, or a failed purchase, turns hidden
  // mode off.
  SetHiddenUIMode(true);
}

// Both lists start with no cells. Their callbacks read the current product each time a cell is
// filled, so a new product needs only another MakeList call and not new lists.
void CashItemPackagePopup::MakeLists() {
  const engine::Ref<CashItemPackagePopup> self(this);
  if (engine::ScrollRect* comments = itemCommentScrollView.Get(); comments && packagingItemInfoTemplate) {
    // This list holds one description cell at most, so scrolling is turned off both ways, and its
    // callback ignores the index.
    comments->SetVertical(false);
    comments->SetHorizontal(false);
    _ItemCommentCommonScrollView = RecyclingRows::Vertical<UIPackagingItemInfo>(
        comments, packagingItemInfoTemplate->sceneObject(),
        [self](int, UIPackagingItemInfo* cell) { if (self) self->UpdateCommentCell(cell); },
        RecyclingRows::ScrollOptions{
            .clone = [](engine::Transform* parent) { return UIPackagingItemInfo::Build(parent, {0, 0})->sceneObject(); },
            .measureCorners = true});
    _ItemCommentCommonScrollView->MakeList(0);
  }
  if (engine::ScrollRect* rewards = packagingItemsScrollView.Get(); rewards && slotItemTemplate) {
    _RewardItemCommonScrollView = RecyclingRows::Vertical<UICashShopSlotItem>(
        rewards, slotItemTemplate->sceneObject(),
        [self](int index, UICashShopSlotItem* cell) { if (self) self->UpdateRewardCell(index, cell); },
        RecyclingRows::ScrollOptions{
            .clone = [](engine::Transform* parent) { return UICashShopSlotItem::Build(parent, {0, 0})->sceneObject(); },
            .measureCorners = true});
    _RewardItemCommonScrollView->MakeList(0);
  }
}

void CashItemPackagePopup::UpdateCommentCell(UIPackagingItemInfo* cell) const {
  if (!cell || !_gameShopCashData) return;
  // The record as the shop lists it now: an empty one once it is gone.
  MirelCashShopManager::CashShopItem item;
  // A failed lookup may have written to item, so it is set back to an empty record before the cell
  // sees it.
  if (MirelCashShopManager* manager = MirelCashShopManager::Get())
    if (!manager->GetCashShopItemByUid(_gameShopCashData->uid, item)) item = MirelCashShopManager::CashShopItem{};
  cell->SetData(item, *_gameShopCashData);
}

void CashItemPackagePopup::UpdateRewardCell(int index, UICashShopSlotItem* cell) {
  // The cells can ask for an index after the vectors have been cleared. lstRewardItems and
  // lstRewardInvenItems are parallel, so the one check covers both.
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= lstRewardItems.size()) return;
  const RewardEntry& entry = lstRewardItems[static_cast<std::size_t>(index)];
  const engine::Ref<CashItemPackagePopup> self(this);
  cell->SetData(entry.key, entry.count, entry.day, lstRewardInvenItems[static_cast<std::size_t>(index)],
                [self](const KVNFCopyClass::InvenItem& item) { if (self) self->OnClickDetailInfo(item); });
}

// The vectors are emptied before the lists are rebuilt with 0 cells, so nothing from the last
// product can be drawn again.
void CashItemPackagePopup::ClearLists() {
  lstRewardItems.clear();
  lstRewardInvenItems.clear();
  if (_ItemCommentCommonScrollView) _ItemCommentCommonScrollView->MakeList(0);
  if (_RewardItemCommonScrollView) _RewardItemCommonScrollView->MakeList(0);
}

// The subscriptions last as long as the object is active, and OnDisable removes them with the
// tokens stored here.
void CashItemPackagePopup::OnEnable() {
  const engine::Ref<CashItemPackagePopup> self(this);
  if (MirelCashShopManager* manager = MirelCashShopManager::Get()) {
    productListToken_ = manager->EventChangeProductList().Add([self] {
      // A changed product list reloads the same product, which sets the chosen quantity back to 1
      // and closes the popup if the product is no longer listed. The uid is passed by value, so
      // SetData may drop the row it came from.
      if (self && self->_gameShopCashData) self->SetData(self->_gameShopCashData->uid);
    });
    closeToken_ = manager->EventClosePurchasePopups().Add([self] { if (self) self->Hide(); });
  }
}

// Returns the popup to a state without a product. Showing it again needs a new SetData call, as
// neither the row nor the rewards survive.
void CashItemPackagePopup::OnDisable() {
  if (MirelCashShopManager* manager = MirelCashShopManager::Get()) {
    manager->EventChangeProductList().Remove(productListToken_);
    manager->EventClosePurchasePopups().Remove(closeToken_);
  }
  CurrentShopItem = MirelCashShopManager::CashShopItem{};
  SetIcon(needCostIcon.Get(), nullptr);
  SetIcon(ownCostIcon.Get(), nullptr);
  // The icon object was made for the last product only, so it is destroyed here and the reference
  // cleared for the next one.
  if (engine::SceneObject* icon = _summonIcon.Get()) engine::Object::Destroy(icon);
  _summonIcon = nullptr;
  ClearLists();
  _gameShopCashData.reset();
  if (tooltipAnchor) TooltipsFace::Get().ClearTooltipPosition();
}

// Hidden mode replaces the window and the dimmed background with lockObject while a purchase runs
// without a window. _hiddenMode also tells the result handlers that they must bring the window
// back after a failure.
void CashItemPackagePopup::SetHiddenUIMode(bool hidden) {
  _hiddenMode = hidden;
  UiParts::Show(lockObject.Get(), hidden);
  UiParts::Show(root.Get(), !hidden);
  UiParts::Show(background.Get(), !hidden);
  if (!hidden) return;
  // Entering hidden mode again restarts the wait, so an earlier timer cannot remove the lock too
  // soon.
  StopRoutine(_waitRoutine);
  // A routine needs an active object, so no timer is started while the popup is switched off.
  if (!sceneObject()->activeInHierarchy()) return;
  _waitRoutine = StartRoutine([this]() -> engine::Routine {
    co_await engine::Seconds(kHiddenSeconds);
    // The handle is cleared because the routine is about to end, and a later StopRoutine should
    // not be given a finished one.
    _waitRoutine = engine::RoutineHandle();
    // Only the lock goes after the wait. _hiddenMode stays true and the window stays hidden until
    // a result arrives or Show is called.
    UiParts::Show(lockObject.Get(), false);
  });
}

// Prepares the popup for a product and works out everything Show depends on. It may run on a popup
// that is already open, as the product list event does.
void CashItemPackagePopup::SetData(int uid) {
  Init();
  // Dropped before the lookup, so a product that cannot be found does not leave the previous one
  // ready to be bought.
  _gameShopCashData.reset();
  std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(uid);
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  MirelCashShopManager::CashShopItem item;
  // The static row, the manager and the live shop record are all needed. If one is missing the
  // popup closes and shows nothing.
  if (!row || !manager || !manager->GetCashShopItemByUid(uid, item)) {
    Hide();
    return;
  }
  _gameShopCashData = std::move(row);
  const GameCashShopData& data = *_gameShopCashData;
  type_purchase_popup = data.GetTypeForPurchasePopup();
  CurrentShopItem = item;
  UiParts::SetText(titleLabel.Get(), StringsFace::Text(data.itemName.str()));
  _buyCount = 1;
  // A buyNum of 0 sets no limit of its own and gives MAX_COUNT, while a buyNum of 5 gives 5. An
  // account limit then replaces either value with the server's remaining count.
  _maxQuantity = data.buyNum != 0 ? data.buyNum : MAX_COUNT;
  // The server sends what an account-limited product has left to buy.
  if (data.limitAccount != 0) _maxQuantity = CurrentShopItem.status_count;
  const bool store = data.InAppPurchase == 1;
  // The quantity buttons go away where the count has to stay 1: a product sold singly, a monthly
  // pack or a store product.
  UiParts::Show(buyCountControls.Get(), !(data.buyNum == 1 || type_purchase_popup == kMonthlyPack || store));
  UiParts::Show(itemPackObj.Get(), type_purchase_popup != kSummonPack && type_purchase_popup != kMonthlyPack);
  UiParts::Show(monthlyItemPackObj.Get(), type_purchase_popup == kMonthlyPack);
  UiParts::Show(summonPackObj.Get(), type_purchase_popup == kSummonPack);
  if (type_purchase_popup == kSummonPack) LoadSummonIcon();
  // Shown before UpdateMoney runs, because UpdateMoney hides the group again for a store product.
  UiParts::Show(needCostGroup.Get(), true);
  UiParts::SetText(needCostTitle.Get(),
                   StringsFace::Text(type_purchase_popup == kSummonPack ? "cashshop_need_count" : "cash_ui_price"));
  UiParts::SetText(ownCostTitle.Get(),
                   StringsFace::Text(type_purchase_popup == kSummonPack ? "cashshop_have_count" : "cash_ui_ownMoney"));
  // Needs the row, the shop record and the quantity set above. It also sets _isImmediatePurchase,
  // which Show reads.
  UpdateMoney();
  ShowRewards();
  // SetData can run several times for one opening, and the null check keeps a second terms popup
  // from being attached.
  if (!_warningPopup) _warningPopup = UICashItemWarningPopup::TryGetAttachedTerms(uid, transform());
}

// Clearing the reference lets the next SetData attach the terms of its own product.
void CashItemPackagePopup::CloseWarningPopup() {
  if (UICashItemWarningPopup* warning = _warningPopup.Get()) warning->Close();
  _warningPopup = nullptr;
}

// The popup can be destroyed without Hide having been called, so the attached terms are closed
// here as well.
void CashItemPackagePopup::OnDestroy() { CloseWarningPopup(); }

// Expects _gameShopCashData to be set. Any icon object is kept in _summonIcon, from where
// OnDisable destroys it.
void CashItemPackagePopup::LoadSummonIcon() {
  const GameCashShopData& data = *_gameShopCashData;
  MirelCashShopManager::ReplaceCashItemProductIcon(data.GetCashItemIconConvertToIconTemplatePath(),
                                                   summonPackIcon.Get(), _summonIcon);
  UiParts::SetText(summonDescLabel.Get(), StringsFace::Text(data.itemDesc.str()));
}

// Collects reward columns 2 to 10; column 1 is left to ShowRewards, which adds it for item packs.
// Both vectors are filled together so that their indexes keep matching.
void CashItemPackagePopup::GatherRewards() {
  lstRewardItems.clear();
  lstRewardInvenItems.clear();
  const std::vector<std::pair<int, int>> columns = RewardColumns(*_gameShopCashData);
  const std::vector<KVNFCopyClass::InvenItem>& items = CurrentShopItem.invenItems;
  // Column n (2 to 10) shows only when the product record lists n rewards.
  for (std::size_t n = 2; n <= columns.size() && lstRewardItems.size() < kRewardCapacity; ++n) {
    // Columns 2 and 4 filled, with three rewards in the record: n = 2 is taken, n = 3 is skipped
    // for its empty key, and n = 4 is skipped because the record has only three entries.
    if (columns[n - 1].first <= 0 || items.size() < n) continue;
    lstRewardItems.push_back({columns[n - 1].first, columns[n - 1].second, -1});
    lstRewardInvenItems.push_back(items[n - 1]);
  }
}

void CashItemPackagePopup::ShowRewards() {
  GatherRewards();
  // Both lists are emptied first, so a layout without cells does not keep those of the product
  // shown before.
  if (_ItemCommentCommonScrollView) _ItemCommentCommonScrollView->MakeList(0);
  if (_RewardItemCommonScrollView) _RewardItemCommonScrollView->MakeList(0);
  if (type_purchase_popup == kMonthlyPack) {
    ShowMonthlyRewards();
    // The monthly views have taken what they need straight from the shop record, so the gathered
    // rewards are dropped and no cell can refer to them.
    lstRewardItems.clear();
    lstRewardInvenItems.clear();
    return;
  }
  // A summon pack shows its icon and description instead, so its lists stay at 0 cells.
  if (type_purchase_popup != kItemPack) return;
  if (_ItemCommentCommonScrollView) _ItemCommentCommonScrollView->MakeList(1);
  const GameCashShopData& data = *_gameShopCashData;
  // Column 1 goes to the front of both vectors, so columns 2 and 4 gathered earlier become 1, 2,
  // 4. It is left out when its key is empty or the record has no rewards at all.
  if (data.rewardItem_01 > 0 && !CurrentShopItem.invenItems.empty()) {
    lstRewardItems.insert(lstRewardItems.begin(), {data.rewardItem_01, data.rewardCount_01, -1});
    lstRewardInvenItems.insert(lstRewardInvenItems.begin(), CurrentShopItem.invenItems.front());
  }
  if (_RewardItemCommonScrollView) _RewardItemCommonScrollView->MakeList(static_cast<int>(lstRewardItems.size()));
}

// Takes the rewards by position: index 0 is the one given at once and index 1 the daily one.
void CashItemPackagePopup::ShowMonthlyRewards() {
  const GameCashShopData& data = *_gameShopCashData;
  if (monthlyItemInfo) monthlyItemInfo->SetData(CurrentShopItem, data);
  UiParts::SetText(rewardDurationDayText.Get(),
                   UiParts::Format(StringsFace::Text("30days_reward_days"), {data.type_value01}));
  const std::vector<KVNFCopyClass::InvenItem>& items = CurrentShopItem.invenItems;
  // A record without its immediate or daily reward leaves that view out.
  const auto show = [&items](UICashShopPageMonthlyItemReward* view, std::size_t index, const char* key) {
    if (!view) return;
    UiParts::Show(view->sceneObject(), index < items.size());
    if (index < items.size()) view->SetReward(items[index], StringsFace::Text(key));
  };
  show(monthlyImmediatelyReward.Get(), 0, "30days_direct_reward");
  show(monthlyDailyReward.Get(), 1,
       data.type == 1 && data.type_value02 == 1 ? "30days_fix_reward_days" : "30days_daily_reward");
}

void CashItemPackagePopup::OnClickDetailInfo(const KVNFCopyClass::InvenItem& item) {
  UICashShopItemDetailPopup::ShowFor(item, transform());
}

// Returns 0 when no product is set. The amount is 64-bit so that prices and totals can be compared
// without loss.
std::int64_t CashItemPackagePopup::GetHaveCoinValue() const {
  return _gameShopCashData ? MirelPlayer::GetHaveCommonItem(_gameShopCashData->priceType) : 0;
}

// Gives the smaller of what the player can pay for and what may be bought, but at least 1 while a
// product is set. Holding 1000 at a price of 300 with a limit of 10 gives 3; holding 200 gives 0,
// which is raised to 1.
int CashItemPackagePopup::GetMaxBuyValue() const {
  if (!_gameShopCashData) return 0;
  const std::int64_t price = _gameShopCashData->price;
  // A price of 0 must not reach the division. It counts as 0 affordable, so the result ends up as
  // 1.
  const std::int64_t affordable = price == 0 ? 0 : GetHaveCoinValue() / price;
  // The minimum is taken in 64 bits before the cast, so a very large balance cannot overflow the
  // int.
  const int value = static_cast<int>(std::min<std::int64_t>(affordable, _maxQuantity));
  return value == 0 ? 1 : value;
}

// Redraws the quantity, the price and the balance, and decides whether the buy button works. It
// runs after each quantity change and after a successful purchase.
void CashItemPackagePopup::UpdateMoney() {
  UiParts::SetText(quantityLabel.Get(), std::to_string(_buyCount));
  if (!_gameShopCashData) return;
  const GameCashShopData& data = *_gameShopCashData;
  const std::shared_ptr<const GameItemData> currency = GameItemData::Find(data.priceType);
  UiParts::Show(priceGroup.Get(), currency != nullptr);
  const bool store = data.InAppPurchase == 1;
  // Without a currency row there is no price to draw, but a store product goes on because it is
  // not paid for with a game currency.
  if (!currency && !store) return;
  if (store) {
    UiParts::Show(needCostGroup.Get(), false);
    SetIcon(needCostIcon.Get(), nullptr);
    SetIcon(ownCostIcon.Get(), nullptr);
    UiParts::SetText(needCostAmount.Get(), std::string());
    const engine::Ref<CashItemPackagePopup> self(this);
    if (MirelCashShopManager* manager = MirelCashShopManager::Get()) {
      // The price text may come after the popup has gone, so the callback tests self before it
      // touches the label.
      manager->GetLocalizedProductInfoByKey(&data, [self](const std::string& price) {
        if (self) UiParts::SetText(self->needCostAmount.Get(), price);
      });
    }
    // The store takes the payment, so only the product's availability counts here and no balance
    // is checked.
    if (buyButton) buyButton->SetInteractable(CurrentShopItem.IsBuyAvailableItem());
    // A store purchase must not start by itself when the popup is shown.
    _isImmediatePurchase = false;
    return;
  }
  const std::int64_t owned = GetHaveCoinValue();
  // Widened before the multiplication: 99 pieces at 50,000,000 make 4,950,000,000, which does not
  // fit in a 32-bit int.
  const std::int64_t total = static_cast<std::int64_t>(_buyCount) * data.price;
  // Nothing held is never enough, a price of 0 included: such a product is
  // bought only through its substitute currency.
  const bool enough = owned != 0 && _buyCount != 0 && owned >= total;
  UiParts::Show(needCostGroup.Get(), true);
  SetIcon(needCostIcon.Get(), currency.get());
  // Argument 0 is the total with thousands separators and argument 1 the colour, grey when the
  // balance is enough and red when it is not.
  UiParts::SetText(needCostAmount.Get(),
                   CompositeFormat::Format("<color=#{1}>{0:#,0}</color>", {total, enough ? "5E5E5E" : "ff0000"}));
  SetIcon(ownCostIcon.Get(), currency.get());
  UiParts::SetText(ownCostAmount.Get(), CompositeFormat::Format("{0:#,0}", {owned}));
  const bool buyable = CurrentShopItem.IsBuyAvailableItem();
  // With 100 held and a total of 300 the button still works if the product has a substitute
  // currency, and is disabled if it has none.
  const bool interactable = buyable && (enough || data.substitute_priceType != 0);
  if (buyButton) buyButton->SetInteractable(interactable);
  // Stricter than the button: a purchase that needs the substitute currency may not start without
  // the player pressing buy.
  _isImmediatePurchase = interactable && enough;
}

// Every quantity button ends here, so the count stays between 1 and the limit. The inner max keeps
// the upper bound at 1 or more when nothing is left, since std::clamp needs its bounds in order.
void CashItemPackagePopup::SetBuyCount(int count) {
  _buyCount = std::clamp(count, 1, std::max(1, _maxQuantity));
  UpdateMoney();
}

void CashItemPackagePopup::OnClickMin() { SetBuyCount(1); }
// This button alone looks at the balance. The plus buttons stop only at the product's limit, so
// they can reach a total the player cannot pay, which UpdateMoney then draws in red.
void CashItemPackagePopup::OnClickMax() { SetBuyCount(GetMaxBuyValue()); }
// From 95 with a limit of 99 this gives 99, not 105.
void CashItemPackagePopup::OnClickTenPlus() { SetBuyCount(std::min(_buyCount + 10, _maxQuantity)); }
void CashItemPackagePopup::OnClickPlus() { SetBuyCount(std::min(_buyCount + 1, _maxQuantity)); }
// At 1 this asks for 0, which SetBuyCount raises back to 1.
void CashItemPackagePopup::OnClickMinus() { SetBuyCount(_buyCount - 1); }

void CashItemPackagePopup::Show() {
  // Comes first because hidden mode starts a routine, and that needs an active object.
  sceneObject()->SetActive(true);
  // A summon pack that can be paid for skips the window. Hidden mode is set before the purchase so
  // that a failure knows it has to bring the window back.
  if (_isImmediatePurchase && type_purchase_popup == kSummonPack) {
    SetHiddenUIMode(true);
    OnClickBuy();
    return;
  }
  SetHiddenUIMode(false);
}

// Reports false during an immediate purchase, although the object is active then.
bool CashItemPackagePopup::IsShow() const { return sceneObject() && sceneObject()->activeSelf() && !_hiddenMode; }

// Takes one of three ways: a store purchase, a direct purchase with the price currency, or the
// substitute currency when the balance is too low. The server's answer ends in OnResultBuyProduct
// in each of them.
void CashItemPackagePopup::OnClickBuy() {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!_gameShopCashData || !manager) return;
  const GameCashShopData& data = *_gameShopCashData;
  const engine::Ref<CashItemPackagePopup> self(this);
  auto onResult = [self](const KVNF::sc_common_shop_purchase_res& res) {
    if (CashItemPackagePopup* popup = self.Get()) popup->OnResultBuyProduct(res);
  };
  // Cleared for each attempt, so that the store's result and the server's answer together produce
  // one message at most.
  _isShowPurchaseResultMessage = false;
  if (data.InAppPurchase == 1) {
    const bool started = manager->BuyStoreProduct(data, onResult, [self](const PurchaseResult& result) {
      if (CashItemPackagePopup* popup = self.Get()) popup->OnStoreResult(result);
    });
    // The purchase did not start, so the failure is told here, and the window comes back if the
    // attempt was made in hidden mode.
    if (!started) {
      HudFace::Get().OpenTopMessage(StringsFace::Text("cash_ui_purchase_fail"), kTopSeconds, kStoreMessageLayer);
      if (_hiddenMode) SetHiddenUIMode(false);
    }
    return;
  }
  // Read again at the click, because the balance may have changed since UpdateMoney last enabled
  // the button.
  const std::int64_t owned = GetHaveCoinValue();
  const std::int64_t total = static_cast<std::int64_t>(_buyCount) * data.price;
  if (owned >= total) {
    manager->SendBuyProduct(data.uid, _buyCount, false, false, onResult);
    return;
  }
  const std::shared_ptr<const GameItemData> currency = GameItemData::Find(data.priceType);
  const std::string priceName = currency ? currency->GetItemName() : std::string();
  // Too little currency and no substitute: the message names the missing currency and nothing is
  // sent.
  if (data.substitute_priceType == 0) {
    HudFace::Get().ShowLeftMessage(UiParts::Format(StringsFace::Text("cash_ui_lackOfWhat"), {priceName}), 0, 0);
    return;
  }
  BuyWithSubstitute(priceName, total, owned);
}

// Called when the price currency is short. It offers to cover the gap with the substitute
// currency, and if that offer is not made it shows a popup that leads to the shop page of the
// substitute.
void CashItemPackagePopup::BuyWithSubstitute(const std::string& priceName, std::int64_t total, std::int64_t owned) {
  const GameCashShopData& data = *_gameShopCashData;
  const engine::Ref<CashItemPackagePopup> self(this);
  const bool offered = MirelCashShopManager::ShowSubstitutePurchasePopup(
      data, _buyCount, data.substitute_priceType, priceName, total - owned,
      [self](int uid, int count) {
        MirelCashShopManager* manager = MirelCashShopManager::Get();
        if (!self || !manager) return;
        // The third argument is true here and false in the direct purchase, which is how the
        // request tells that the substitute currency is used.
        manager->SendBuyProduct(uid, count, true, false, [self](const KVNF::sc_common_shop_purchase_res& res) {
          if (CashItemPackagePopup* popup = self.Get()) popup->OnResultBuyProduct(res);
        });
      },
      nullptr);
  if (offered) return;
  MirelCashShopManager::ShowPurchaseSubstitueItemLinkPagePopup(
      data.substitute_priceType, data.substitute_link_page,
      [self](int page) {
        // The panel is opened at the chosen page before the popup hides. It does not depend on the
        // popup, so it also works when self is already gone.
        if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->OnShow(nullptr, {std::any(page)});
        if (self) self->Hide();
      },
      nullptr);
}

void CashItemPackagePopup::OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res) {
  // The product was cleared, for example by closing the popup, so there is nothing left to update
  // for this answer.
  if (!_gameShopCashData) return;
  const bool store = _gameShopCashData->InAppPurchase == 1;
  // OnStoreResult may already have told the player of a failure, and the flag keeps a second
  // message from following.
  if (store && !_isShowPurchaseResultMessage) {
    HudFace::Get().OpenTopMessage(StringsFace::Text(res.result() == 0 ? "cash_ui_purchase_success"
                                                                      : "cash_ui_purchase_fail"),
                                  kTopSeconds, kStoreMessageLayer);
    _isShowPurchaseResultMessage = true;
  }
  if (res.result() != 0) {
    // A refused purchase shows the popup again, also after an immediate one.
    if (_hiddenMode) SetHiddenUIMode(false);
    return;
  }
  // Status 0 gives a text for the box below. Status 1 shows the delayed item message instead, and
  // any other status adds no message here.
  const int bagStatus = GameCashShopData::GetRewardBagStatus(res.uid());
  std::string text;
  if (bagStatus == 0) text = StringsFace::Text("cash_ui_receiveSuccess");
  if (bagStatus == 1) MirelHelper::PopDelayedItemMessage();
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->RefreshPage();
  UpdateMoney();
  // Read while the row is still held, since Hide at the end leads to OnDisable, which drops it.
  const int type = _gameShopCashData->type;
  if (type != 2 && type != 15 && !text.empty()) {
    PopupDataContext::Ptr box = PopupDataContext::Pop();
    // The second button takes the player to the post box's tab of bought items.
    const engine::Ref<CashItemPackagePopup> self(this);
    box->SetContents(text)->SetPositiveAction(nullptr)->SetNeutralAction(
        [self] {
          // The popup is hidden right after the box is queued and may be released by then, so self
          // is tested while the post box opens either way.
          if (self) self->Hide();
          ChatFace::Get().OpenPostBoxPanelOnTab(kPostBoxTab);
        },
        StringsFace::Text("btn_action17"));
    UIPopupManager::Show(box);
  }
  Hide();
}

// Takes the store's own result, which is separate from the server's answer. A failure shows the
// store's reason, marks the message as shown and brings a hidden window back so that the player
// can try again or close it.
void CashItemPackagePopup::OnStoreResult(const PurchaseResult& result) {
  if (!_gameShopCashData) return;
  // A paid store purchase is told once the server has granted it.
  if (result.IsSuccess()) return;
  HudFace::Get().OpenTopMessage(UiParts::Format(StringsFace::Text("cash_ui_purchase_fail_error_code"), {result.Reason}),
                                kTopSeconds, kStoreMessageLayer);
  _isShowPurchaseResultMessage = true;
  if (_hiddenMode) SetHiddenUIMode(false);
}

// Bound to the close, cancel and background buttons. Hide alone does not refresh the page; a
// successful purchase has already done so before it calls Hide.
void CashItemPackagePopup::CloseAndRefresh() {
  Hide();
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->RefreshPage();
}

// Closes the attached terms and stops the lock's timer before the object goes, so neither outlives
// the popup.
void CashItemPackagePopup::Hide() {
  CloseWarningPopup();
  StopRoutine(_waitRoutine);
  _waitRoutine = engine::RoutineHandle();
  // The default instance is released and any other is only switched off, which runs OnDisable and
  // clears the product.
  if (GetDefault() == this) {
    ReleaseDefault();
  } else {
    sceneObject()->SetActive(false);
  }
}
