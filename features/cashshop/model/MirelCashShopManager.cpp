/*
 * Keeps the client's copy of the cash shop and runs its purchases, reward collection, rewarded ads
 * and product icons. A request stores the caller's callback, starts the busy indicator and sends a
 * message; the matching On_sc_ handler stops the indicator, updates the cached state and then
 * calls back. A product list answer rebuilds the flat item list and the grouped tiles together,
 * and the lookups and purchase presentation read from them. Ads follow their own path, from
 * ShowAds through OnLoadAds to OnCompletedAds, with Tick driving the timers. Clear drops the shop
 * state and Release the ad cool times as well.
 */
#include "features/cashshop/model/MirelCashShopManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "data/rows/GameCashShopData.h"
#include "data/rows/GameCashShopInAppCurrencyData.h"
#include "data/rows/GameCashShopInAppProductData.h"
#include "data/rows/GameCashShopProductKeyData.h"
#include "data/rows/GameItemData.h"
#include "data/strings/GameStringData.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "services/AssetsFace.h"
#include "core/MirelHelper.h"
#include "features/cashshop/ads/GoogleRewardAdsService.h"
#include "features/cashshop/model/CashShopResultCode.h"
#include "features/cashshop/model/SourceText.h"
#include "net/connector/DEZConnector.h"
#include "net/session/MirelNetwork.h"
#include "services/CashShopFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIThrobber.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "util/CompositeFormat.h"
#include "util/ExtensionSceneObject.h"
#include "util/MirelUtil.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kTag = "cashshop";
constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;
constexpr float kIndicatorSeconds = 30.0f;

// An empty key or "null" in any letter case names no text.
bool IsNoKey(const std::string& key) {
  // The length test spares the lowercase copy for keys that cannot match: "NULL" is lowered and
  // compared, while "nullable" is turned away at its size of 8.
  if (key.empty()) return true;
  if (key.size() != 4) return false;
  std::string lower = StringHelpers::Lower(key);
  return lower == "null";
}

// Turns a network record into the client's own item type, so that rewards can be kept after the
// message is gone.
KVNFCopyClass::InvenItem CopyOf(const KVNF::InvenItem& record) {
  KVNFCopyClass::InvenItem item;
  item.CopyEx(record);
  return item;
}

}  // namespace

// ---- records ----

void MirelCashShopManager::MarketInfo::Copy(const KVNF::Client_Common_Shop_Product_Market* record) {
  // A product without market data arrives here as null and ends with an empty currency and amount
  // 0, so nothing of an earlier product is left.
  if (!record) {
    Clear();
    return;
  }
  Copy(record->market_currency(), record->market_amount());
}

void MirelCashShopManager::MarketInfo::Copy(const std::string& code, std::int64_t value) {
  currencyCode = code;
  amount = value;
}

void MirelCashShopManager::MarketInfo::Clear() {
  currencyCode.clear();
  amount = 0;
}

MirelCashShopManager::ConditionReward::ConditionReward(const KVNF::Client_Common_Shop_Condition_Reward& record)
    : id(record.id()),
      status(record.status()),
      mainDisplay(record.main_display()),
      popupDisplay(record.popup_display()),
      conditionType(record.condition_type()),
      conditionValue(record.condition_value()) {
  // The rewards are copied out of the record, which belongs to the message and lives no longer
  // than it.
  for (const KVNF::InvenItem& item : record.reward_items()) rewardList.push_back(CopyOf(item));
}

// The name is looked up on first use and kept in the item. An empty result is not remembered as
// found, so the next call looks again. The reference points into this item and is good for as long
// as the item is.
const std::string& MirelCashShopManager::CashShopItem::ItemName() {
  if (_itemName.empty() && !IsNoKey(itemNameStrKey)) _itemName = GameStringData::Find2(itemNameStrKey);
  return _itemName;
}

// Counts down from the moment the answer came in. With a duration of 100 stamped at 1000, a call
// at 1030 gives 70 and a call at 1200 gives 0 instead of -100. A duration of 0 or below is no
// countdown and comes back unchanged.
std::int64_t MirelCashShopManager::CashShopItem::GetRemainTime(std::int64_t now) const {
  if (status_duration < 1) return status_duration;
  return std::max<std::int64_t>(0, status_duration + status_timeStamp - now);
}

std::int64_t MirelCashShopManager::CashShopItem::GetRemainTime() const {
  return GetRemainTime(MirelUtil::UnixTimeNow());
}

void MirelCashShopManager::ProductData::Copy(const CashShopItem& item) {
  Page = item.page;
  UID = item.uid;
  CurrentDay = item.status_dayDiff;
  ItemType = item.itemType;
  Status = item.status;
  // Asking for the remaining time at the item's own stamp gives the full duration as received: 100
  // + 1000 - 1000 = 100. DurationTime therefore does not depend on when the copy is made.
  DurationTime = item.GetRemainTime(item.status_timeStamp);
  ConditionRewardList = item.conditionRewards;
}

void MirelCashShopManager::PageInfo::SetData(int page, std::string title, std::string desc) {
  Page = page;
  TitleStr = std::move(title);
  DescStr = std::move(desc);
}

// Returns the first product of the type, or null when the page has none. The pointer leads into
// ProductDataList and must not be kept across changes to that list.
const MirelCashShopManager::ProductData* MirelCashShopManager::PageInfo::GetProductData(int itemType) const {
  for (const ProductData& p : ProductDataList) {
    if (p.ItemType == itemType) return &p;
  }
  return nullptr;
}

// Looks at every product of the type, not just the first one that GetProductData would return, so
// one paid entry among several is enough.
bool MirelCashShopManager::PageInfo::CheckPaidProduct(int itemType) const {
  return std::any_of(ProductDataList.begin(), ProductDataList.end(),
                     [&](const ProductData& p) { return p.ItemType == itemType && p.IsPaidItem(); });
}

// Gives the entry for a uid and appends one when there is none, which keeps uids unique as long as
// entries are added through here. A new entry has just its UID set; the caller fills in the rest.
MirelCashShopManager::ProductData& MirelCashShopManager::PageInfo::FindOrAdd(int uid) {
  for (ProductData& p : ProductDataList) {
    if (p.UID == uid) return p;
  }
  ProductDataList.emplace_back();
  ProductDataList.back().UID = uid;
  return ProductDataList.back();
}

// ---- life cycle ----

const MirelNetworkMethodTable<MirelCashShopManager>& MirelCashShopManager::NetworkMethods() {
  // Built once, on the first call, and shared from then on. A handler for a new server message
  // needs its own entry here, next to its On_sc_ method.
  static const MirelNetworkMethodTable<MirelCashShopManager> table = {
      MIREL_NETWORK_METHOD(MirelCashShopManager, On_sc_common_shop_product_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelCashShopManager, On_sc_common_shop_page_info_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelCashShopManager, On_sc_common_shop_purchase_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelCashShopManager, On_sc_common_shop_receive_extra_reward_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelCashShopManager, On_sc_ad_info_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// Without a notice manager there is no notice, so this answers false instead of failing.
bool MirelCashShopManager::CashShopItem::IsNoticeActive() const {
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  return notices && notices->GetNoticeStateByCashShopUID(page, uid);
}

bool MirelCashShopManager::ProductData::IsNoticeActive() const {
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  return notices && notices->GetNoticeStateByCashShopUID(Page, UID);
}

void MirelCashShopManager::GetLocalizedProductInfoByKey(const GameCashShopData* row,
                                                        std::function<void(const std::string&)> onPrice) const {
  // A missing row or callback ends the call with no answer given. With no price source set, the
  // callback runs at once with "N/A"; otherwise localizedPrice_ takes over the callback and
  // decides when it runs.
  if (!row) {
    engine::Log::Warning(kTag, "GetLocalizedProductInfoByKey without a product row");
    return;
  }
  if (!onPrice) return;
  if (!localizedPrice_) {
    onPrice("N/A");
    return;
  }
  localizedPrice_(*row, std::move(onPrice));
}

MirelCashShopManager::MirelCashShopManager() {
  // Room is set aside up front so that a usual product list fills without regrowing. The numbers
  // are no limits.
  lstCashShopItem.reserve(64);
  lstCashShopItemInfo.reserve(64);
  lstSeasonPassInfo.reserve(4);
}

MirelCashShopManager::~MirelCashShopManager() {
  // Shutdown comes first, while the state that Clear empties is still in place.
  Shutdown();
  Clear();
}

void MirelCashShopManager::OnInit() {
  // The region's law asks for the refund notice on store purchases.
  const std::vector<std::string> region = DEZConnector::RegionName();
  // The first entry of the region name decides; an empty list counts as a region without the
  // notice.
  _isShowTermsRegion = !region.empty() && region.front() == kTermsRegion;
}

bool MirelCashShopManager::IsShowTermsRegion() {
  const MirelCashShopManager* manager = Get();
  return manager && manager->_isShowTermsRegion;
}

// Without a manager the item is left as the caller passed it. With a manager but no such uid it is
// reset to a default item, so the result must be checked before the item is read.
bool MirelCashShopManager::TryGetProductByUid(int uid, CashShopItem& item) {
  const MirelCashShopManager* manager = Get();
  return manager && manager->GetCashShopItemByUid(uid, item);
}

bool MirelCashShopManager::TryGetProductId(int productKey, std::string& productId) {
  // Cleared first, so that a false return leaves an empty id and not the caller's old one. A row
  // whose id is empty also counts as not found.
  productId.clear();
  const std::shared_ptr<GameCashShopProductKeyData> row = GameCashShopProductKeyData::Find(productKey);
  if (!row) return false;
  productId = row->ProductID_android.str();
  return !productId.empty();
}

bool MirelCashShopManager::GetInAppProductPriceByKey(int productKey, const std::string& region, std::string& price,
                                                     std::string& symbol) {
  // The price text tells the failures apart: "0" with an empty symbol means the key led to no
  // product id, while "N/A" comes from GetInAppProductPriceById and means the id was known but the
  // lookup there failed.
  price = "0";
  symbol.clear();
  std::string productId;
  if (productKey <= 0 || !TryGetProductId(productKey, productId)) return false;
  return GetInAppProductPriceById(productId, region, price, symbol);
}

bool MirelCashShopManager::GetInAppProductPriceById(const std::string& productId, const std::string& region,
                                                    std::string& price, std::string& symbol) {
  // Both outputs start as "N/A" and are replaced step by step. When the price is found but the
  // region has no currency row, the result is false with a real price and the symbol still "N/A".
  price = "N/A";
  symbol = "N/A";
  if (IsNoKey(productId) || IsNoKey(region)) return false;
  double value = 0;
  if (!GameCashShopInAppProductData::FindPriceByCountyryCode(productId, region, value)) {
    engine::Log::Warning(kTag, "[CashShop][GameCashShopInAppProductData] Not found Product ID : {}", productId);
    return false;
  }
  // Groups thousands and shows decimals just where there are some: 1200 becomes "1,200" and 1234.5
  // becomes "1,234.5".
  price = CompositeFormat::Format("{0:#,0.##########}", {value});
  const std::shared_ptr<GameCashShopInAppCurrencyData> currency = GameCashShopInAppCurrencyData::Find(region);
  if (!currency) {
    engine::Log::Warning(kTag, "[CashShop][GameCashShopInAppCurrencyData] Not found county Code : {}", region);
    return false;
  }
  symbol = currency->CurrencySymbol.str();
  return true;
}

// Forgets the lists, the page state and the shop callbacks. Ad cool times survive it, so a mere
// refresh of the shop does not lose them; Release drops those too.
void MirelCashShopManager::Clear() {
  _OnReceivedProductList = nullptr;
  _OnActivationPageCount.Clear();
  eventChangeProductList_.Clear();
  lstCashShopItem.clear();
  lstCashShopItemInfo.clear();
  _activationPageList.clear();
  lstSeasonPassInfo.clear();
  hasSeasonPassInfo_ = false;
  _isActiveAdPass = false;
  _OnReceivedDailyReward = nullptr;
  _OnReceivedBuyProduct.Clear();
  // The dictionary holds one load of each sprite, and this gives it back. It must run before the
  // dictionary is cleared, or the pointers to release would be lost. Sprites handed out by
  // GetTagIcon should not be used after this.
  for (const auto& [tag, sprite] : _tagIconDic) {
    if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
  }
  _tagIconDic.clear();
}

void MirelCashShopManager::Release() {
  Clear();
  _adItemCoolTime.clear();
  // Zero also calls off a preload that SchedulePreloadAtStart asked for and Tick has not yet
  // started.
  preloadAtStartFrames_ = 0;
}

// ---- requests ----

void MirelCashShopManager::SendProductList(int page, ProductListCallback result, const std::vector<int>* /*skip*/,
                                           int adKey) {
  // Page 0 stands for no page, which is also what GetFirstActiaionPage returns when none is
  // active. Nothing is sent then, and the callback set by an earlier request stays.
  if (page == 0) return;
  // There is one callback for product lists: a new request replaces it, and it is kept after the
  // answer, so later lists reach it too.
  _OnReceivedProductList = std::move(result);
  UIThrobber::StartIndicator(true, true, true, 30.0f);
  KVNF::cs_common_shop_product_list_req req;
  req.set_shop_type(kShopType);
  req.set_shop_page(page);
  req.set_show_seasonpass_info(true);
  // The answer carries an ad key as well, and the ad pass state is refreshed from it when that key
  // is 1 or more.
  req.set_ad_key(adKey);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelCashShopManager::SendActivationPageCount(std::function<void()> result) {
  // The callback is in place before the request goes out, so the answer finds it waiting.
  _OnActivationPageCount.Wait(std::move(result));
  UIThrobber::StartIndicator(true, true, true, 30.0f);
  KVNF::cs_common_shop_page_info_list_req req;
  req.set_shop_type(kShopType);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// ---- answers ----

MirelCashShopManager::CashShopItem MirelCashShopManager::MakeItem(const KVNF::Client_Common_Shop_Product& product,
                                                                  std::int64_t now) const {
  // The row is used without a check, so the uid must have one. The list handler looks the row up
  // first and skips products that have none.
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(product.uid());
  CashShopItem item;
  item.page = row->page;
  item.uid = product.uid();
  // The size before the item is appended is the position it will get, so index matches
  // GetCashShopItemByIndex. This holds as long as the caller appends each item before making the
  // next.
  item.index = static_cast<int>(lstCashShopItem.size());
  // A "null" key is stored as an empty string, so the placeholder is not carried on as if it were
  // a real key.
  item.itemNameStrKey = IsNoKey(row->itemName.str()) ? std::string() : row->itemName.str();
  item.itemType = row->type;
  item.tagType = row->tag_package;
  item.order = row->order;
  item.dailyFree_Group1 = row->dailyFree_Group1;
  item.dailyFree_Group2 = row->dailyFree_Group2;
  item.seasonPassGroupkey = row->seasonPassGroup;
  item.marketInfo.Copy(product.has_market_info() ? &product.market_info() : nullptr);
  if (product.has_limit_info()) {
    const KVNF::Client_Common_Shop_Product_Limit& limit = product.limit_info();
    item.itemStatus = item.status = limit.status();
    item.status_duration = limit.status_duration();
    item.status_count = limit.status_count();
    item.status_dayDiff = limit.status_daydiff();
    // The remaining time is counted from this local stamp. One stamp is taken for the whole
    // answer, so all its products count down from the same moment.
    item.status_timeStamp = now;
  }
  for (const auto& reward : product.condition_rewards()) item.conditionRewards.emplace_back(reward);
  item.invenItems.reserve(15);
  for (const KVNF::InvenItem& reward : product.reward_items()) item.invenItems.push_back(CopyOf(reward));
  return item;
}

bool MirelCashShopManager::NoticeOf(const CashShopItem& item, int reddotOn, bool incoming, bool desktopPlayer,
                                    bool adPass) {
  // The row's flag is tested first and overrules the type rules below: a MONTLY_PAY item with
  // reddotOn 1 shows a notice when it can be bought, and with any other value shows none.
  if (reddotOn == 1) {
    const bool adFree = item.itemType == static_cast<int>(CashItemType::AD_FREE_COMMON) ||
                        item.itemType == static_cast<int>(CashItemType::AD_FREE_DRAW);
    // On a desktop player without the ad pass, the ad-funded free items raise no notice even when
    // they are available.
    if (desktopPlayer && adFree && !adPass) return false;
    return item.IsBuyAvailableItem();
  }
  if (item.itemType == static_cast<int>(CashItemType::MONTLY_PAY)) return false;
  if (item.itemType == static_cast<int>(CashItemType::DAILY_FREE)) return item.IsBuyAvailableItem();
  // The other types follow the condition rewards: incoming is true when at least one of them can
  // be collected.
  return incoming;
}

// Items with the same dailyFree_Group1 share one tile, and an item with group 0 gets its own. The
// tile takes order and type from the item that came first: if group 7 receives an item of order 3
// and then one of order 1, the tile keeps order 3.
void MirelCashShopManager::AddToTile(const CashShopItem& item) {
  if (item.dailyFree_Group1 != 0) {
    for (CashShopItemInfo& tile : lstCashShopItemInfo) {
      if (tile.groupKey == item.dailyFree_Group1) {
        tile.cashShopItemList.push_back(item);
        return;
      }
    }
  }
  CashShopItemInfo tile;
  // Group 0 is stored as -1. Several tiles can carry -1, so looking up that key finds just the
  // first of them.
  tile.groupKey = item.dailyFree_Group1 != 0 ? item.dailyFree_Group1 : -1;
  tile.order = item.order;
  tile.itemType = item.itemType;
  tile.cashShopItemList.push_back(item);
  lstCashShopItemInfo.push_back(std::move(tile));
}

void MirelCashShopManager::SortTiles() {
  // Buyable tiles first, then by order.
  const auto weight = [](const CashShopItemInfo& tile) {
    // The first item stands for the whole tile. AddToTile puts an item into each tile before
    // storing it, so front() has something to return. A status of 2 and a status of 3 fall on
    // different sides, whatever their orders are.
    return tile.cashShopItemList.front().status > 2 ? 1000000 : 100000;
  };
  // A stable sort keeps tiles with equal weight and order in the sequence the server sent, so they
  // do not swap places between two refreshes.
  std::stable_sort(lstCashShopItemInfo.begin(), lstCashShopItemInfo.end(),
                   [&](const CashShopItemInfo& a, const CashShopItemInfo& b) {
                     if (weight(a) != weight(b)) return weight(a) < weight(b);
                     return a.order < b.order;
                   });
}

void MirelCashShopManager::On_sc_common_shop_product_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                              const KVNF::sc_common_shop_product_list_res& msg) {
  UIThrobber::StopIndicator();
  // Both lists are rebuilt from scratch, so pointers to tiles obtained earlier are no longer good
  // once this handler runs.
  lstCashShopItemInfo.clear();
  lstCashShopItem.clear();
  engine::Log::Info(kTag, "[CASHSHOP][sc_common_shop_product_list_res] shopType:{} / shopPage:{} / showSeasonPassInfo:{}",
                    msg.shop_type(), msg.shop_page(), msg.show_seasonpass_info());
  // The ad pass is settled before the loop because NoticeOf depends on it. An answer with an ad
  // key below 1 leaves the known state as it was.
  if (msg.ad_key() >= 1) _isActiveAdPass = msg.ad_free_group_size() > 0;
  // An answer without season pass data keeps the previous entries. When there is data, it replaces
  // them all, including those of other pages.
  if (msg.seasonpass_info_size() > 0) {
    lstSeasonPassInfo.clear();
    hasSeasonPassInfo_ = true;
    for (const KVNF::Client_Common_Shop_SeasonPass& s : msg.seasonpass_info()) {
      lstSeasonPassInfo.push_back({s.groupkey(), msg.shop_page(), s.status(), s.status_duration(), s.level(), s.exp(),
                                   s.last_level(), s.last_exp()});
    }
  }
  const std::int64_t now = MirelUtil::UnixTimeNow();
  std::vector<int> noticed, quiet;
  for (const KVNF::Client_Common_Shop_Product& product : msg.products()) {
    const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(product.uid());
    // A product the client's tables do not know is left out of the lists and of both notice sets.
    if (!row) continue;
    PushProductTexts(product);
    CashShopItem item = MakeItem(product, now);
    bool notice = std::any_of(item.conditionRewards.begin(), item.conditionRewards.end(),
                              [](const ConditionReward& r) { return r.IsEnableReward(); });
    notice = NoticeOf(item, row->reddotOn, notice, _isDesktopPlayer, _isActiveAdPass);
    (notice ? noticed : quiet).push_back(item.uid);
    lstCashShopItem.push_back(item);
    // The tile gets its own copy of the item, so a later change to one of the two lists would not
    // show in the other.
    AddToTile(item);
  }
  // Sorting waits until the tiles are complete, since later items may still join earlier tiles. It
  // also comes before the callbacks, which may ask for tiles by index.
  SortTiles();
  if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) {
    notices->SetNoticeCashShopPageByUIDs(msg.shop_page(), &noticed, &quiet);
  }
  // The callback stays set for the next answer.
  if (_OnReceivedProductList) {
    // The callback is copied before it runs because it may call SendProductList, which would
    // replace the stored function while it is still executing.
    const ProductListCallback callback = _OnReceivedProductList;
    callback();
  }
  eventChangeProductList_.Invoke();
}

void MirelCashShopManager::On_sc_common_shop_page_info_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                                const KVNF::sc_common_shop_page_info_list_res& msg) {
  UIThrobber::StopIndicator();
  _activationPageList.clear();
  for (const KVNF::Client_Common_Shop_Page& page : msg.pages()) _activationPageList.push_back(page.shop_page());
  // The ascending order is what makes front() the lowest active page in GetFirstActiaionPage.
  std::sort(_activationPageList.begin(), _activationPageList.end());
  if (msg.notices_size() > 0) {
    if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) notices->SetMultiNoticeCashShop(&msg.notices());
  }
  _OnActivationPageCount.Answer();
}

// ---- lookups ----

const MirelCashShopManager::CashShopItemInfo* MirelCashShopManager::GetCashShopItemInfoByIndex(int index) const {
  // The index follows the sorted tile order, not the order of lstCashShopItem. The pointer is good
  // until the next product list answer or Clear.
  if (index < 0 || index >= CashShopItemInfoCount()) return nullptr;
  return &lstCashShopItemInfo[static_cast<std::size_t>(index)];
}

const MirelCashShopManager::CashShopItemInfo* MirelCashShopManager::GetCashShopItemInfoByGroupKey(int groupKey) const {
  for (const CashShopItemInfo& tile : lstCashShopItemInfo) {
    if (tile.groupKey == groupKey) return &tile;
  }
  return nullptr;
}

// Returns a copy, and a default item for an index out of range, so callers need no null check but
// must be able to tell a default item from a real one.
MirelCashShopManager::CashShopItem MirelCashShopManager::GetCashShopItemByIndex(int index) const {
  if (index < 0 || index >= CashShopItemCount()) return CashShopItem{};
  return lstCashShopItem[static_cast<std::size_t>(index)];
}

bool MirelCashShopManager::GetCashShopItemByUid(int uid, CashShopItem& item) const {
  for (const CashShopItem& i : lstCashShopItem) {
    if (i.uid == uid) {
      item = i;
      return true;
    }
  }
  // Resetting the output keeps data of an earlier lookup from passing as the result.
  item = CashShopItem{};
  return false;
}

// Collects the uids of every listed item of the type. The page is that of the last match, and 0
// when there is none.
bool MirelCashShopManager::GetCashShopItemByItemType(int type, int& page, std::vector<int>& uids) const {
  page = 0;
  uids.clear();
  for (const CashShopItem& i : lstCashShopItem) {
    if (i.itemType != type) continue;
    page = i.page;
    uids.push_back(i.uid);
  }
  return !uids.empty();
}

bool MirelCashShopManager::IsActivationPage(int page) const {
  return std::find(_activationPageList.begin(), _activationPageList.end(), page) != _activationPageList.end();
}

int MirelCashShopManager::GetFirstActiaionPage() const {
  return _activationPageList.empty() ? 0 : _activationPageList.front();
}

// Matches both page and group. The page stored with an entry is that of the answer that brought
// it.
std::vector<MirelCashShopManager::CashShopSeasonPassInfo> MirelCashShopManager::GetSeasonPassInfo(int page,
                                                                                                 int groupKey) const {
  std::vector<CashShopSeasonPassInfo> out;
  for (const CashShopSeasonPassInfo& s : lstSeasonPassInfo) {
    if (s.page == page && s.groupKey == groupKey) out.push_back(s);
  }
  return out;
}

// ---- purchases and rewards ----

bool MirelCashShopManager::CheckShowDirectionType(int type) { return CashShopResultCode::CheckShowDirectionType(type); }

bool MirelCashShopManager::CheckShowSummonDirectionType(int type) {
  return CashShopResultCode::CheckShowSummonDirectionType(type);
}

// Gives the time passed since the last recorded ad reward of this product, not the time still to
// wait: recorded at 1000 and asked at 1030, the result is 30. A product with no record gives 0,
// and so does a clock that was set back.
std::int64_t MirelCashShopManager::GetAdCoolTime(int uid) const {
  const auto it = _adItemCoolTime.find(uid);
  if (it == _adItemCoolTime.end()) return 0;
  return std::max<std::int64_t>(0, MirelUtil::UnixTimeNow() - it->second);
}

void MirelCashShopManager::SendBuyProduct(int uid, int count, bool isSubstitue, bool isShowAd, PurchaseCallback result) {
  _OnReceivedBuyProduct.Wait(std::move(result));
  UIThrobber::StartIndicator(true, true, true, kIndicatorSeconds);
  KVNF::cs_common_shop_purchase_req req;
  req.set_shop_type(kShopType);
  req.set_uid(uid);
  req.set_count(count);
  req.set_purchase_type(isSubstitue ? 1 : 0);
  // The message carries this flag as text, so the words are written out here.
  req.set_ad_value(isShowAd ? "True" : "False");
  engine::Log::Info(kTag, "[CASHSHOP][cs_common_shop_purchase_req] uid:{} / count:{} / purchase_type:{} / ad_value:{}",
                    uid, count, req.purchase_type(), req.ad_value());
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

bool MirelCashShopManager::BuyStoreProduct(const GameCashShopData& row, PurchaseCallback result,
                                           StoreResultCallback onStore) {
  if (!storeBuyer_) return false;
  // The result callback is set before the store is called, so an answer that comes during the call
  // finds it. If the store refuses to start, it is taken back and the caller learns of it from the
  // false return alone.
  _OnReceivedBuyProduct.Wait(std::move(result));
  if (storeBuyer_(row, std::move(onStore))) return true;
  _OnReceivedBuyProduct.Clear();
  return false;
}

void MirelCashShopManager::SendReceiveReward(int uid, RewardCallback result) {
  // This callback is shared with SendReceiveConditionReward, so whichever request is sent last
  // decides who hears the answers.
  _OnReceivedDailyReward = std::move(result);
  UIThrobber::StartIndicator(true, true, true, kIndicatorSeconds);
  KVNF::cs_common_shop_receive_extra_reward_req req;
  req.set_shop_type(kShopType);
  req.set_uid(uid);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelCashShopManager::SendReceiveConditionReward(bool isAllReceive, const std::vector<int>& uids,
                                                      const std::vector<int>* rewardID, RewardCallback result) {
  _OnReceivedDailyReward = std::move(result);
  UIThrobber::StartIndicator(true, true, true, kIndicatorSeconds);
  KVNF::cs_common_shop_receive_extra_reward_req req;
  req.set_context(isAllReceive ? 1 : 0);
  req.set_shop_type(kShopType);
  // The request itself names no product; the products are listed one by one in the rewards below.
  req.set_uid(0);
  for (int uid : uids) {
    KVNF::CommonShopExtraReward& reward = *req.add_rewards();
    reward.set_uid(uid);
    if (rewardID) {
      // Every product receives the full list of reward ids. With uids {5, 6} and ids {1, 2}, two
      // entries are sent, each asking for 1 and 2. Without a list the entries name just their
      // products.
      for (int id : *rewardID) reward.add_condition_rewards(id);
    }
  }
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelCashShopManager::On_sc_common_shop_purchase_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                          const KVNF::sc_common_shop_purchase_res& msg) {
  UIThrobber::StopIndicator();
  engine::Log::Info(kTag,
                    "[CASHSHOP][On_sc_common_shop_purchase_res] result:{} / itemType:{} / uid:{} / count:{} / "
                    "purchase_type:{}",
                    msg.result(), msg.type(), msg.uid(), msg.count(), msg.purchase_type());
  if (CashShopResultCode::IsGranted(msg.result())) {
    // When a reward panel is opened, the result is reported by the panel's own callback. Reporting
    // it here as well would answer the buyer twice.
    if (!PresentGrantedPurchase(msg)) OnCommonShopPurchaseResult(msg);
  } else if (msg.result() == CashShopResultCode::kStoreProcessing) {
    // Not an outcome: the final answer follows, and the callback waits for it.
    UIThrobber::StartIndicator(true, true, true, kIndicatorSeconds);
    engine::Log::Info(kTag, "[STEAM] On_sc_common_shop_purchase_res - the server waits for the store's payment");
  } else {
    OnCommonShopPurchaseResult(msg);
  }
  // A store transaction is finished only once its goods were granted; a
  // refused one stays pending, to be reported again.
  if (!msg.tid().empty() && CashShopResultCode::IsGranted(msg.result()) && confirmPending_) confirmPending_(msg.tid());
}

// Updates the notices and ad times of a granted purchase and shows its rewards. Returns true when
// the panel will report the result later, and false when the caller has to report it now.
bool MirelCashShopManager::PresentGrantedPurchase(const KVNF::sc_common_shop_purchase_res& msg) {
  const int type = msg.type();
  if (type == static_cast<int>(CashItemType::DAILY_FREE)) {
    int page = 0;
    std::vector<int> uids;
    if (GetCashShopItemByItemType(type, page, uids)) {
      if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) {
        notices->SetNoticeCashShopByUID(false, page, uids);
      }
    }
  }
  if ((type == static_cast<int>(CashItemType::AD_FREE_COMMON) || type == static_cast<int>(CashItemType::AD_FREE_DRAW)) &&
      !_isActiveAdPass) {
    // Starts the time that GetAdCoolTime measures. With the ad pass no time is recorded.
    _adItemCoolTime[msg.uid()] = MirelUtil::UnixTimeNow();
  }
  CashShopItem item;
  // The rewards shown come from the cached list, so a product that is no longer in it gets no
  // panel and its result is reported directly.
  if (CheckShowDirectionType(type) && GetCashShopItemByUid(msg.uid(), item)) {
    std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> rewards;
    const std::int64_t units = std::max(1, msg.count());
    for (const KVNFCopyClass::InvenItem& reward : item.invenItems) {
      KVNF::InvenItem record = reward.record();
      // The panel shows totals. A reward with a count_diff of 5 bought 3 times shows 15; with a
      // count_diff of 0, the stack's own count is multiplied instead. A purchase count below 1 is
      // taken as 1.
      const std::int64_t each = record.count_diff() > 0 ? record.count_diff() : record.item().count();
      record.mutable_item()->set_count(each * units);
      // The total now sits in the item count, so the difference is cleared to keep the old single
      // amount from standing beside it.
      record.set_count_diff(0);
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(record);
      rewards.push_back(std::move(copy));
    }
    // The panel may outlive the manager. The callback therefore checks this token before it
    // touches the manager, and it holds its own copy of the message, which is gone by then.
    const std::weak_ptr<int> alive = alive_;
    WidgetsFace::Get().ShowCommonRewardPanel(rewards, StringsFace::Text("comn_buy_complete"), item.ItemName(), false, "",
                                             false, true, [this, alive, msg] {
                                               if (!alive.expired()) OnCommonShopPurchaseResult(msg);
                                             });
    return true;
  }
  if (CheckShowSummonDirectionType(type)) PresentSummonReward(msg);
  return false;
}

// A summon or cosmetic box opens its own reward panel, with the opening
// effects of the box item its row names ("<prefix>_<item key>").
void MirelCashShopManager::PresentSummonReward(const KVNF::sc_common_shop_purchase_res& msg) {
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(msg.uid());
  if (!row) return;
  const std::string giveType = row->giveType01.str();
  const bool summon = giveType == "cashshop_summon_reward";
  if (!summon && giveType != "cashshop_cosmetic_reward") return;
  // The effects are optional: when the name yields no known box item, they are skipped and the
  // rewards are still handed over below.
  if (const std::shared_ptr<const GameItemData> box = GameItemData::Find(BoxItemKeyOf(row->itemName.str()))) {
    Data::RewardItem::SourceRewardItem::Get()
        .Set(Data::RewardItem::UpdateType::RewardFxPathData, box->openBox_fx.str(), box->openBox_fx_2.str())
        .Update();
  }
  const std::vector<KVNF::InvenItem> items(msg.result_items().begin(), msg.result_items().end());
  if (summon) {
    ServantsFace::Get().SetCashShopSummonRewardData(items);
  } else {
    WidgetsFace::Get().SetCashShopCostumeRewardData(items);
  }
}

// Reads the number between the first and second underscore: "box_1203" and "box_1203_a" both give
// 1203. A name without an underscore, an empty part, or one with other characters, as in
// "box_12a", gives 0.
int MirelCashShopManager::BoxItemKeyOf(const std::string& itemName) {
  const std::size_t first = itemName.find('_');
  if (first == std::string::npos) return 0;
  const std::size_t end = itemName.find('_', first + 1);
  const std::string part = itemName.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
  int key = 0;
  const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), key);
  // Parsing stops at the first character that is no digit, so the end position is checked too;
  // otherwise "12a" would pass as 12.
  return error == std::errc() && rest == part.data() + part.size() ? key : 0;
}

void MirelCashShopManager::OnCommonShopPurchaseResult(const KVNF::sc_common_shop_purchase_res& msg) {
  // Cleared before any callback runs, so a buyer who starts the next purchase from the callback
  // does not have the flag reset afterwards.
  _isPurchasing = false;
  const std::string key = CashShopResultCode::MessageKey(msg.result());
  // Goods sent to the post box get their own popup with a way to go there. Other results show a
  // plain message, or nothing when the code has no text.
  if (msg.result() == CashShopResultCode::kSuccessToPostBox) {
    ShowFullBagPopup();
  } else if (!key.empty()) {
    PopupDataContext::Ptr box = PopupDataContext::Pop();
    box->SetContents(StringsFace::Text(key))->SetPositiveAction(nullptr);
    UIPopupManager::Show(box);
  }
  _OnReceivedBuyProduct.Answer(msg);
  // The event comes after the buyer's callback, so the callback still finds the purchase popups
  // open.
  if (msg.result() == CashShopResultCode::kSuccessToPostBox) eventClosePurchasePopups_.Invoke();
}

void MirelCashShopManager::ShowFullBagPopup() {
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetHasCloseButton(false)
      ->SetContents(StringsFace::Text("cashshop_popup_fullbag"))
      ->SetPositiveAction(nullptr)
      ->SetNeutralAction([] { MoveToPostBoxUI(); }, StringsFace::Text("btn_action17"));
  UIPopupManager::Show(box);
}

// The post box opens on the character tab, except over the limited package
// view, whose goods go to the account tab. The season pass and limited
// package screens make way for it; over another content it opens as that
// content's child.
void MirelCashShopManager::MoveToPostBoxUI() {
  CashShopFace& shop = CashShopFace::Get();
  ChatFace& chat = ChatFace::Get();
  // The order of the tests matters: a season pass or limited package screen is handled before the
  // general content check, which would otherwise open the post box as a child over it.
  if (shop.IsSeasonPassPanelOpened()) {
    shop.CloseSeasonPassPanels();
    chat.OpenPostBoxPanelAsContents(kPostBoxCharacterTab);
  } else if (shop.IsLimitedPackageOpened()) {
    shop.CloseLimitedPackage();
    chat.OpenPostBoxPanelAsContents(kPostBoxAccountTab);
  } else if (WidgetsFace::Get().IsContentsShow()) {
    chat.OpenPostBoxPanelOnTab(kPostBoxCharacterTab);
  } else {
    chat.OpenPostBoxPanelAsContents(kPostBoxCharacterTab);
  }
}

void MirelCashShopManager::On_sc_common_shop_receive_extra_reward_res(
    AGENTTYPE /*agent*/, std::int64_t /*context*/, const KVNF::sc_common_shop_receive_extra_reward_res& msg) {
  UIThrobber::StopIndicator();
  const std::string key = CashShopResultCode::MessageKey(msg.result());
  if (msg.result() == CashShopResultCode::kSuccessToPostBox) {
    ShowFullBagPopup();
  } else if (!key.empty()) {
    // Collected rewards report in a passing message at the top, where a purchase shows a popup
    // that has to be closed.
    HudFace::Get().OpenTopMessage(StringsFace::Text(key), kTopMessageSeconds, kTopMessageLayer);
  }
  // The reward callback stays for the next collection.
  if (_OnReceivedDailyReward) {
    // Copied first, since the callback may start another collection and so replace the stored
    // function while it runs.
    const RewardCallback callback = _OnReceivedDailyReward;
    callback(msg);
  }
}

bool MirelCashShopManager::ShowSubstitutePurchasePopup(const GameCashShopData& row, int buyCount, int substituteItemKey,
                                                       const std::string& lackItemName, std::int64_t lackCount,
                                                       std::function<void(int, int)> onPurchase,
                                                       std::function<void()> onCancel) {
  // 64-bit, so that a large count times the price cannot run over.
  const std::int64_t need = lackCount * static_cast<std::int64_t>(row.substitute_price);
  const std::int64_t owned = ItemsFace::Get().GetHaveInvenItemTotalCount(substituteItemKey);
  // With 30 items lacking at a price of 5, need is 150, and 149 owned ends here. No popup appears
  // and neither callback runs, so the caller has to offer something else. True means that the
  // popup was shown, not that anything was bought.
  if (owned < need) return false;
  const std::shared_ptr<const GameItemData> substitute = GameItemData::Find(substituteItemKey);
  const std::string substituteName = substitute ? substitute->GetItemName() : std::string();
  // The uid is copied out because the button may be pressed long after this call, when the row
  // reference need not be valid.
  const int uid = row.uid;
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(CompositeFormat::Format(StringsFace::Text("substitute_buy_popup_desc"),
                                           {lackItemName, substituteName, need, lackItemName, lackCount}))
      ->SetNegativeAction([onCancel] { if (onCancel) onCancel(); }, StringsFace::Text("popUp_btn_cancel"))
      ->SetPositiveAction([onPurchase, uid, buyCount] { if (onPurchase) onPurchase(uid, buyCount); },
                          StringsFace::Text("cash_ui_purchase"))
      ->SetPositiveItemIcon(substitute ? std::optional<std::string>(substitute->icon.str()) : std::nullopt)
      ->SetPositiveItemCount(std::to_string(need));
  UIPopupManager::Show(box);
  return true;
}

// Offers a move to a shop page instead of a purchase: the positive button hands the page to the
// callback, which does the actual move.
void MirelCashShopManager::ShowPurchaseSubstitueItemLinkPagePopup(int substituteItemKey, int page,
                                                                  std::function<void(int)> onPurchase,
                                                                  std::function<void()> onCancel) {
  const std::shared_ptr<const GameItemData> substitute = GameItemData::Find(substituteItemKey);
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(CompositeFormat::Format(StringsFace::Text("substitute_link_page_popup_desc"),
                                           {substitute ? substitute->GetItemName() : std::string()}))
      ->SetNegativeAction([onCancel] { if (onCancel) onCancel(); }, StringsFace::Text("popUp_btn_cancel"))
      ->SetPositiveAction([onPurchase, page] { if (onPurchase) onPurchase(page); }, StringsFace::Text("comn_move"));
  UIPopupManager::Show(box);
}

// ---- rewarded ads ----

void MirelCashShopManager::SetAdsService(GoogleRewardAdsService* service) {
  AdsService = service;
  if (!AdsService) return;
  // The handlers hold a plain pointer to this manager, so the service has to stop calling them
  // before the manager is destroyed. Passing null as the service takes the ads away, and the other
  // ad methods then do nothing or answer false.
  AdsService->Init([this](bool result) { OnLoadAds(result); }, [] {},
                   [this](bool result) { OnCompletedAds(result); });
}

bool MirelCashShopManager::IsLoadedAds() const { return AdsService && AdsService->IsLoadedAds(); }

bool MirelCashShopManager::IsHaveAdUnitID() const { return !MirelHelper::AdMob_AdId.empty(); }

void MirelCashShopManager::PreloadAds(bool force) {
  // A preload stays out of the way of an ad that a player is waiting for; a key above 0 or a
  // waiting callback marks one. An ad that is already loaded is kept unless force is set.
  if (!AdsService || !IsHaveAdUnitID() || _adKey > 0 || _OnCompletedAds.IsWaiting()) return;
  if (AdsService->IsPreloading() || AdsService->IsLoading() || (AdsService->IsLoadedAds() && !force)) return;
  engine::Log::Info(kTag, "[AD][Preload] Start");
  // Set before the call, so that a load result reported during it is already recognised as a
  // preload.
  _isPreloadingAd = true;
  AdsService->PreloadAds();
}

void MirelCashShopManager::ShowAds(int adKey, int uid, std::function<void(bool)> callback) {
  if (!AdsService) {
    // No ad network on this platform: nothing is shown, nothing is granted.
    if (callback) callback(false);
    return;
  }
  // Key, uid and callback are stored before the request, because OnLoadAds uses them to know that
  // someone waits and which ad to show.
  _OnCompletedAds.Wait(std::move(callback));
  _adCurUID = uid;
  _adKey = adKey;
  UIThrobber::StartIndicator(true, true, true, kIndicatorSeconds);
  AdsService->SendPlayAdsActioniReq(adKey, uid, [this, adKey, uid](int result) {
    // The service is checked again, since it may have been removed between the request and its
    // reply.
    if (result != 0 || !AdsService) return;
    if (AdsService->IsLoadedAds()) {
      engine::Log::Info(kTag, "[AD][ShowAds] Call ShowAd() - adKey:{} / adCurUID:{}", adKey, uid);
      // A loaded ad is shown at once. If none is loaded, a load is started, and if one is already
      // running nothing more is needed: in both cases OnLoadAds shows the ad when it arrives.
      AdsService->ShowAds(adKey, uid);
    } else if (!AdsService->IsLoading()) {
      engine::Log::Info(kTag, "[AD][ShowAds] Call LoadAds()");
      AdsService->LoadAds();
    }
  });
}

void MirelCashShopManager::OnLoadAds(bool result) {
  // Read before the flag is reset in the next step, which makes the flag count for one load
  // result.
  const bool preload = _isPreloadingAd || (AdsService && AdsService->IsPreloading());
  _isPreloadingAd = false;
  UIThrobber::StopIndicator();
  const bool waiting = _adKey > 0 || _OnCompletedAds.IsWaiting();
  engine::Log::Info(kTag, "[AD][OnLoadAds] result:{} / preload:{} / adKey:{} / adCurUID:{} / _OnCompletedAds:{}",
                    result, preload, _adKey, _adCurUID, _OnCompletedAds.IsWaiting());
  if (result) {
    // A preload that nobody waits for just stays loaded for a later ShowAds. If a player asked for
    // an ad while the preload was running, the loaded ad is shown right away.
    if (preload && !waiting) {
      engine::Log::Info(kTag, "[AD][OnLoadAds] Preload success cached.");
    } else if (waiting && AdsService) {
      engine::Log::Info(kTag, "[AD][OnLoadAds] Interactive retry ShowAd");
      AdsService->ShowAds(_adKey, _adCurUID);
    }
    return;
  }
  if (preload) {
    engine::Log::Warning(kTag, "[AD][OnLoadAds] Preload failed (silent)");
    return;
  }
  engine::Log::Info(kTag, "[AD][OnLoadAds] Interactive load failed");
  if (AdsService) AdsService->SendCanceledAdsActioniReq();
}

void MirelCashShopManager::OnCompletedAds(bool result) {
  engine::Log::Info(kTag, "[AD]OnCompletedAds result is {} / _adCurUID : {}", result, _adCurUID);
  // The manager is idle again before the caller hears the outcome, so a
  // caller that asks for its next ad from the callback keeps that ad's key,
  // uid and busy indicator.
  std::function<void(bool)> callback = _OnCompletedAds.Take();
  _adCurUID = 0;
  _adKey = -1;
  UIThrobber::StopIndicator();
  if (callback) callback(result);
  // Fetches the next ad in advance. If the callback has already asked for another ad, PreloadAds
  // sees the waiting state and returns.
  PreloadAds(false);
}

void MirelCashShopManager::SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result,
                                      std::function<void()> timeOut) {
  _OnReceivedAdInfo.Wait(std::move(result));
  UIThrobber::StartIndicator(true, true, true, kIndicatorSeconds);
  KVNF::cs_ad_info_req req;
  req.set_key(key);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  adInfoTimeOut_ = std::move(timeOut);
  // Zero starts the timer in Tick, and a negative value means that no timer runs, which is the
  // case when the caller gave no timeout handler.
  adInfoWait_ = adInfoTimeOut_ ? 0.0f : -1.0f;
}

// Two frames: the first Tick lowers the count to 1, the second to 0 and starts the preload. It
// happens once per call.
void MirelCashShopManager::SchedulePreloadAtStart() { preloadAtStartFrames_ = 2; }

void MirelCashShopManager::Tick(float deltaTime) {
  if (AdsService) AdsService->Tick(deltaTime);
  if (preloadAtStartFrames_ > 0 && --preloadAtStartFrames_ == 0) PreloadAds(false);
  // A negative wait ends the test before the time is added, so a stopped timer stays stopped.
  if (adInfoWait_ < 0 || (adInfoWait_ += deltaTime) < kAdInfoTimeOut) return;
  adInfoWait_ = -1;
  // The timer is stopped and the handler moved out before it runs, so a handler that calls
  // SendAdInfo again keeps the new timer and timeout.
  std::function<void()> timeOut = std::move(adInfoTimeOut_);
  adInfoTimeOut_ = nullptr;
  if (timeOut) timeOut();
}

void MirelCashShopManager::On_sc_ad_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                             const KVNF::sc_ad_info_res& msg) {
  UIThrobber::StopIndicator();
  // The timer is disarmed before the callback is answered, so a new SendAdInfo made from the
  // callback is not disturbed.
  adInfoWait_ = -1;
  adInfoTimeOut_ = nullptr;
  _isActiveAdPass = msg.ad_free_group_size() > 0;
  _OnReceivedAdInfo.Answer(msg);
}

// Shows either a template, created as a child object, or a sprite set on the image, depending on
// the path. On failure the image is left unchanged. The created object is reported through the out
// parameter, which stays null for a sprite.
bool MirelCashShopManager::LoadCashItemProductIcon(const std::string& path, engine::Image* target,
                                                   engine::SceneObject** created, engine::Transform* parent) {
  if (created) *created = nullptr;
  std::string lower = StringHelpers::Lower(path);
  if (path.empty() || lower == "null") return false;
  if (path.find(AssetsFace::TemplateExtension) != std::string::npos) {
    // A template needs only a place: the parent, else the image's own object.
    engine::Transform* place = parent ? parent : (target ? target->transform() : nullptr);
    if (!place) return false;
    const auto* icon = dynamic_cast<const engine::Template*>(AssetsFace::Get().LoadAsset(path));
    engine::SceneObject* object = icon ? icon->Instantiate(place) : nullptr;
    if (!object) return false;
    Core::ExtensionSceneObject::SetLocalRectFrameStretchDefault(object);
    if (created) *created = object;
    // The image's own drawing gives way to the icon it holds.
    if (target) target->SetEnabled(false);
    return true;
  }
  if (!target) return false;
  // Sprite paths come without an extension and get ".png" here, while template paths already carry
  // theirs.
  engine::Sprite* sprite = AssetsFace::Get().LoadSprite(path + ".png");
  if (!sprite) return false;
  // Each load holds its sprite once: the one shown before goes back, also
  // when the same sprite was loaded again.
  engine::Sprite* old = target->sprite();
  target->SetSprite(sprite);
  // The image gives up its old sprite here, so a sprite it held before must be one loaded through
  // AssetsFace.
  if (old) AssetsFace::Get().ReleaseAsset(old);
  // An earlier template icon may have switched the image off; a sprite needs it visible again.
  target->SetEnabled(true);
  return true;
}

bool MirelCashShopManager::ReplaceCashItemProductIcon(const std::string& path, engine::Image* image,
                                                      engine::Ref<engine::SceneObject>& iconObject) {
  if (!image) return false;
  engine::SceneObject* created = nullptr;
  // The new icon is loaded before the old one is removed, so a failed load leaves the old icon in
  // place.
  if (!LoadCashItemProductIcon(path, image, &created, image->transform())) return false;
  if (engine::SceneObject* old = iconObject.Get(); old && old != created) engine::Object::Destroy(old);
  // After a sprite load there is no created object. The reference is then emptied, since the
  // object it named has just been destroyed.
  iconObject = created ? engine::Ref<engine::SceneObject>(created) : engine::Ref<engine::SceneObject>();
  return true;
}

// Maps a tag to its file, such as New to "UI/Mirel/CashShop/cashshop_new.png". None and unknown
// values give an empty path, which GetTagIcon takes as no icon.
std::string MirelCashShopManager::TagIconPath(int tagType) {
  const char* name = nullptr;
  switch (static_cast<CashShopItemTag>(tagType)) {
    case CashShopItemTag::New: name = "new"; break;
    case CashShopItemTag::Hot: name = "hot"; break;
    case CashShopItemTag::Event: name = "event"; break;
    case CashShopItemTag::None: break;
  }
  return name ? std::string("UI/Mirel/CashShop/cashshop_") + name + ".png" : std::string();
}

// A cached icon is delivered during the call, any other one later. The callback does not run for a
// tag without an icon, a failed load or a manager that is gone. The manager keeps the sprite, so
// the receiver must not release it.
void MirelCashShopManager::GetTagIcon(int tagType, TagIconCallback callback) {
  if (const auto cached = _tagIconDic.find(tagType); cached != _tagIconDic.end()) {
    if (callback) callback(cached->second);
    return;
  }
  const std::string path = TagIconPath(tagType);
  if (path.empty()) return;
  const std::weak_ptr<int> alive = alive_;
  AssetsFace::Get().LoadSpriteAsync(0, path, [this, alive, tagType, callback = std::move(callback)](engine::Sprite* sprite) {
    // The token is tested before any member is used. With the manager gone nobody would keep the
    // sprite, so it is given back here.
    if (alive.expired()) {
      if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    if (!sprite) return;
    // Two asks before the first arrival load twice: the first kept serves.
    auto [at, added] = _tagIconDic.emplace(tagType, sprite);
    if (!added && at->second != sprite) AssetsFace::Get().ReleaseAsset(sprite);
    if (callback) callback(at->second);
  });
}

void MirelCashShopManager::PushProductTexts(const KVNF::Client_Common_Shop_Product& product) {
  // A product without limit info leaves the text store as it is, including lines stored earlier
  // for the same uid.
  if (!product.has_limit_info()) return;
  const auto& info = product.limit_info().status_info();
  const std::vector<KVNF::TextItem> lines(info.begin(), info.end());
  // The lines are filed under a key made from the product's uid, so a newer answer replaces the
  // text of the same product.
  Data::Text::SourceText::Get().SetOrAdd(Data::Text::SourceText::ProductKey(product.uid()), &lines).Update();
}
