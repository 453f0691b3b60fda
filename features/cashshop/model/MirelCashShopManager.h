#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/purchase/PurchaseResult.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class Sprite;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

class GameCashShopData;
class GoogleRewardAdsService;

// The client's model of the cash shop: asks the field server for the
// products of a shop page and for the active pages, keeps the products of
// the last answer as value records grouped into tiles for display (a
// product alone, or the products sharing a daily-free group), the
// season-pass progress that came with them and the active page list, and
// answers lookups from the shop's pages and popups. Every request carries
// shop type 1 (the cash shop) and goes to the field agent; the answer
// handlers register with Init and leave with Shutdown.
//
// Purchases: every purchase, whatever pays for it, ends in the server's
// purchase answer; the manager presents its outcome (reward panel, message,
// full-bag popup) and then reports it to the one waiting callback. The
// goods are never taken as granted before that answer says so, and a store
// transaction named in it is finished only when the goods were granted.
//
// Tag icons are loaded once per tag and kept until Clear.
//
// Main thread only.
class MirelCashShopManager : public SessionManager<MirelCashShopManager> {
 public:
  static constexpr int kShopType = 1;
  // The post box tabs a granted purchase's full-bag popup opens on.
  static constexpr int kPostBoxAccountTab = 0;
  static constexpr int kPostBoxCharacterTab = 1;

  enum class CashItemType : std::int32_t {
    NONE = -1, NORMAL = 1, DRAW = 2, DAILY_ATTENDANCE = 3, MONTLY_PAY = 4, LINK_TYPE = 5, STAGE_TYPE = 6,
    DAILY_FREE = 7, SEASON_PASS_PAID_STANDARD = 8, SEASON_PASS_PAID_PREMIUM_1 = 9, SEASON_PASS_PAID_PREMIUM_2 = 10,
    SEASON_PASS_LEVEL_EXP = 11, ATTENDANCE_CHECK = 12, SEASON_PASS_FREE = 13, AD_FREE_COMMON = 14,
    AD_FREE_DRAW = 15, GROWTH_PACKAGER = 16
  };
  // A product's state as the server sends it (CashShopItem.itemStatus and
  // status): buyable, bought with a reward to claim, or not buyable.
  enum class CashShopItemStatus : std::int32_t {
    None = -1, Buy_Available_None = 0, Buy_Available_TimeLimit = 1, Buy_Available_CountLimit = 2,
    Reward_Available = 3, Reward_Available_And_BuyTime_End = 4, Buy_Unavailable_None = 10,
    Buy_Unavailable_TimeLimit = 11, Buy_Unavailable_Preview = 12, Reward_Unavailable_And_BuyTime_End = 13,
    Buy_Unavailable_BuyTime_End = 14
  };
  // The tag a product carries (CashShopItem.tagType); each but None has its icon.
  enum class CashShopItemTag : std::int32_t { None = 0, New = 1, Hot = 2, Event = 3 };
  // The key of a cash shop category (GameCashCategoryData.key) and the kind
  // of page a category shows.
  enum class CashCategoryKeyType : std::int32_t {
    Event = 1, Summon = 2, Cosmetic = 3, Common = 4, Housing = 5, Wealth = 6, SeasonPass = 7, TimeLimit = 8,
    Package = 9
  };
  enum class CashCategoryPageType : std::int32_t {
    Recommend = 1, List = 2, Montly_Pay = 3, SeasonPass = 4, Attendance = 5, TimeLimit1 = 6, TimeLimit2 = 7,
    MissionLinked = 8
  };
  enum class AD_KEY : std::int32_t { QUEST_REPEAT = 1, PACKAGE_ITEM = 2, PURCHASE_ITEM = 3, DEATH_PENALTY = 4, OFFLINE_REWARD = 5 };

  // A store price the server sent: amount in millionths of the unit.
  struct MarketInfo {
    std::string currencyCode;
    std::int64_t amount = 0;
    void Copy(const KVNF::Client_Common_Shop_Product_Market* record);
    void Copy(const std::string& code, std::int64_t value);
    void Clear();
    bool IsValidInfo() const { return !currencyCode.empty() && amount > 0; }
  };

  // A reward of a product that unlocks on a condition; 1 and 3 can be taken.
  struct ConditionReward {
    std::int32_t id = 0;
    std::int32_t status = 0;
    bool mainDisplay = false;
    bool popupDisplay = false;
    std::string conditionType;
    std::string conditionValue;
    std::vector<KVNFCopyClass::InvenItem> rewardList;
    explicit ConditionReward(const KVNF::Client_Common_Shop_Condition_Reward& record);
    bool IsEnableReward() const { return status == 1 || status == 3; }
  };

  // One product of the last list answer; a copy, so changing it changes
  // nothing in the manager.
  struct CashShopItem {
    std::int32_t page = 0;
    std::int32_t uid = 0;
    std::int32_t index = 0;
    std::string _itemName;
    std::string itemNameStrKey;
    std::int32_t itemStatus = -1;
    std::int32_t status = -1;
    std::int64_t status_duration = 0;
    std::int32_t status_count = 0;
    std::int32_t status_dayDiff = 0;
    std::int64_t status_timeStamp = 0;
    std::int32_t itemType = -1;
    std::int32_t tagType = 0;
    std::int32_t order = 0;
    std::int32_t dailyFree_Group1 = 0;
    std::int32_t dailyFree_Group2 = 0;
    std::int32_t seasonPassGroupkey = 0;
    bool isSkipInvenItemInfo = false;
    std::vector<KVNFCopyClass::InvenItem> invenItems;
    // Empty when the answer had none.
    std::vector<ConditionReward> conditionRewards;
    MarketInfo marketInfo;

    // The display name, resolved from its string key on first use.
    const std::string& ItemName();
    // Seconds left in the current status at `now` (UTC Unix seconds), at least 0.
    std::int64_t GetRemainTime(std::int64_t now) const;
    std::int64_t GetRemainTime() const;
    bool IsBuyAvailableItem() const { return status < static_cast<std::int32_t>(CashShopItemStatus::Reward_Available); }
    // Already bought: a reward remains or the buying time is over.
    bool IsPaidItem() const {
      return status == static_cast<std::int32_t>(CashShopItemStatus::Reward_Available) ||
             status == static_cast<std::int32_t>(CashShopItemStatus::Reward_Available_And_BuyTime_End) ||
             status == static_cast<std::int32_t>(CashShopItemStatus::Reward_Unavailable_And_BuyTime_End);
    }
    // The red-dot notice of the product's page and uid is set.
    bool IsNoticeActive() const;
  };

  // One tile of a shop page; groupKey -1 for a product shown alone.
  struct CashShopItemInfo {
    std::int32_t groupKey = -1;
    std::int32_t order = 0;
    std::int32_t itemType = -1;
    std::vector<CashShopItem> cashShopItemList;
  };

  // A product as the pages keep it across lists: its state and its days.
  struct ProductData {
    std::int32_t Page = 0;
    std::int32_t UID = 0;
    // The product's day count (status_dayDiff).
    std::int32_t CurrentDay = 0;
    std::int32_t ItemType = -1;
    std::int32_t Status = -1;
    std::int64_t DurationTime = 0;
    std::vector<ConditionReward> ConditionRewardList;
    void Copy(const CashShopItem& item);
    bool IsBuyAvailableItem() const { return Status < 3; }
    bool IsPaidItem() const { return Status == 3 || Status == 4 || Status == 13; }
    // The red-dot notice of its page and uid is set.
    bool IsNoticeActive() const;
  };
  // A shop page as a page object keeps it: its texts and its products.
  struct PageInfo {
    std::int32_t Page = 0;
    std::string TitleStr;
    std::string DescStr;
    std::vector<ProductData> ProductDataList;
    void SetData(int page, std::string title, std::string desc);
    // The first product of the kind; null without one.
    const ProductData* GetProductData(int itemType) const;
    bool CheckPaidProduct(int itemType) const;
    ProductData& FindOrAdd(int uid);
  };

  struct CashShopSeasonPassInfo {
    std::int32_t groupKey = 0;
    std::int32_t page = 0;
    std::int32_t status = 0;
    std::int64_t duration = 0;
    std::int32_t curLevel = 0, curExp = 0, preLevel = 0, preExp = 0;
  };

  using ProductListCallback = std::function<void()>;
  using PurchaseCallback = std::function<void(const KVNF::sc_common_shop_purchase_res&)>;
  using RewardCallback = std::function<void(const KVNF::sc_common_shop_receive_extra_reward_res&)>;
  // Finishes the store's pending transaction of that id.
  using ConfirmPendingPurchase = std::function<void(const std::string& tid)>;

  MirelCashShopManager();
  ~MirelCashShopManager() override;


  static const MirelNetworkMethodTable<MirelCashShopManager>& NetworkMethods();
  // Store purchases in this region show the refund notice (the connector's
  // region at Init is "KR").
  static constexpr const char* kTermsRegion = "KR";
  static bool IsShowTermsRegion();

  // ---- store prices from the static tables ----
  // The store product id of a product key (its ProductID_android column);
  // false without a row or an id.
  static bool TryGetProductId(int productKey, std::string& productId);
  // The price text and currency symbol of a product key in a region ("0"
  // and "" until found); false for a key below 1 or without a product id.
  static bool GetInAppProductPriceByKey(int productKey, const std::string& region, std::string& price,
                                        std::string& symbol);
  // The price of a store product in a region (a country code), grouped
  // with up to ten decimals, and the region's currency symbol; both "N/A"
  // until found. False for an empty or "null" id or region, an unknown
  // product (logged) or a region without a currency row (logged, the price
  // then already set).
  static bool GetInAppProductPriceById(const std::string& productId, const std::string& region, std::string& price,
                                       std::string& symbol);

  // Page 0 asks nothing and never calls back.
  void SendProductList(int page, ProductListCallback result, const std::vector<int>* skip = nullptr, int adKey = 0);
  void SendActivationPageCount(std::function<void()> result);

  int CashShopItemInfoCount() const { return static_cast<int>(lstCashShopItemInfo.size()); }
  int CashShopItemCount() const { return static_cast<int>(lstCashShopItem.size()); }
  const CashShopItemInfo* GetCashShopItemInfoByIndex(int index) const;
  const CashShopItemInfo* GetCashShopItemInfoByGroupKey(int groupKey) const;
  CashShopItem GetCashShopItemByIndex(int index) const;
  const std::vector<CashShopItem>& GetCashShopItemList() const { return lstCashShopItem; }
  // Not found: a zeroed record and false.
  bool GetCashShopItemByUid(int uid, CashShopItem& item) const;
  // The same through the live manager; false while there is none.
  static bool TryGetProductByUid(int uid, CashShopItem& item);
  bool GetCashShopItemByItemType(int type, int& page, std::vector<int>& uids) const;
  bool IsActivationPage(int page) const;
  int GetFirstActiaionPage() const;
  std::vector<CashShopSeasonPassInfo> GetSeasonPassInfo(int page, int groupKey) const;
  bool isActiveAdPass() const { return _isActiveAdPass; }
  // On the Windows and macOS players an ad-free product shows its red dot
  // only while the player holds an ad pass.
  void SetDesktopPlayer(bool desktop) { _isDesktopPlayer = desktop; }
  // The red dot of a product of a list answer: `reddotOn` is its row's
  // column, `incoming` whether a condition reward can be taken.
  static bool NoticeOf(const CashShopItem& item, int reddotOn, bool incoming, bool desktopPlayer, bool adPass);

  // ---- purchases and rewards ----
  // Buys `count` of a product with in-game currency, a substitute item or
  // an advert; `result` (replacing any earlier one) hears the answer.
  void SendBuyProduct(int uid, int count, bool isSubstitue, bool isShowAd, PurchaseCallback result);
  // The callback of a purchase that another path started (the store, an
  // advert): it hears the next purchase answer.
  void SetOnReceivedBuyProduct(PurchaseCallback result) { _OnReceivedBuyProduct.Wait(std::move(result)); }
  bool IsWaitingPurchase() const { return _OnReceivedBuyProduct.IsWaiting(); }
  // The waiting callback, handed over to the path that now buys.
  PurchaseCallback TakeOnReceivedBuyProduct() { return _OnReceivedBuyProduct.Take(); }
  // Collects a bought product's daily reward.
  void SendReceiveReward(int uid, RewardCallback result);
  // Collects condition rewards: of each product in `uids`, the rewards in
  // `rewardID` (none named: an empty list), or all at once.
  void SendReceiveConditionReward(bool isAllReceive, const std::vector<int>& uids, const std::vector<int>* rewardID,
                                  RewardCallback result);
  // A product icon on the image: a template address is made under the
  // parent (or the image) and the image's drawing switched off; any other address is
  // a sprite (".png" appended) that replaces the image's own, releasing the
  // old one. False for no address ("" or "null" in any case) or a failed
  // load, the image then unchanged; `created` is the made object, if any.
  static bool LoadCashItemProductIcon(const std::string& path, engine::Image* target, engine::SceneObject** created,
                                      engine::Transform* parent);
  // The same under the image itself, for a view that keeps the made icon:
  // on a load the icon made before is destroyed and `iconObject` holds the
  // new one (none for a sprite); a failed load keeps both.
  static bool ReplaceCashItemProductIcon(const std::string& path, engine::Image* image,
                                         engine::Ref<engine::SceneObject>& iconObject);
  // The sprite of a product tag (New 1, Hot 2, Event 3), "UI/Mirel/CashShop/
  // cashshop_<tag>.png", loaded once and then served from the cache: the
  // callback hears it at once when cached, else when it arrives (not at
  // all for another tag, a missing sprite or a manager gone by then).
  using TagIconCallback = std::function<void(engine::Sprite*)>;
  void GetTagIcon(int tagType, TagIconCallback callback);
  static std::string TagIconPath(int tagType);
  static bool CheckShowDirectionType(int type);
  static bool CheckShowSummonDirectionType(int type);
  // The store purchase of a store-priced product: the store sells, the
  // server verifies the payment and answers the purchase, which `result`
  // hears. False (and nothing waits) when no store sells here. The store's
  // own outcome reaches `onStore` first when one is given (a paid purchase
  // is not yet granted); without one a store failure is told with the
  // shop's failure message.
  using StoreResultCallback = std::function<void(const PurchaseResult&)>;
  using StoreBuyer = std::function<bool(const GameCashShopData& row, StoreResultCallback onStore)>;
  void SetStoreBuyer(StoreBuyer buyer) { storeBuyer_ = std::move(buyer); }
  bool BuyStoreProduct(const GameCashShopData& row, PurchaseCallback result, StoreResultCallback onStore = nullptr);
  // The store's confirmation of a pending transaction; none set confirms
  // nothing.
  void SetConfirmPendingPurchase(ConfirmPendingPurchase confirm) { confirmPending_ = std::move(confirm); }
  // Whether a purchase is under way at the desktop store; the purchase
  // answer ends it.
  bool IsPurchasing() const { return _isPurchasing; }
  void SetPurchasing(bool purchasing) { _isPurchasing = purchasing; }
  // Seconds since the last advert purchase of the product (0 for none).
  std::int64_t GetAdCoolTime(int uid) const;
  bool HasAdCoolTime(int uid) const { return _adItemCoolTime.count(uid) > 0; }
  // When the substitute item covers what the player lacks, asks whether to
  // pay with it (onPurchase(uid, buyCount)) and returns true; else false and
  // nothing is shown.
  static bool ShowSubstitutePurchasePopup(const GameCashShopData& row, int buyCount, int substituteItemKey,
                                          const std::string& lackItemName, std::int64_t lackCount,
                                          std::function<void(int, int)> onPurchase, std::function<void()> onCancel);
  // Offers to move to the shop page that sells the substitute item.
  static void ShowPurchaseSubstitueItemLinkPagePopup(int substituteItemKey, int page,
                                                     std::function<void(int)> onPurchase,
                                                     std::function<void()> onCancel);
  // The store's localised price text of a store-priced product; "N/A"
  // while no store answers for this platform.
  using LocalizedPriceSource = std::function<void(const GameCashShopData& row, std::function<void(const std::string&)>)>;
  void SetLocalizedPriceSource(LocalizedPriceSource source) { localizedPrice_ = std::move(source); }
  void GetLocalizedProductInfoByKey(const GameCashShopData* row, std::function<void(const std::string&)> onPrice) const;
  // ---- rewarded ads ----
  // The ad service the manager runs ads through; none plays no ad.
  void SetAdsService(GoogleRewardAdsService* service);
  // Runs one ad for the caller: `callback` hears once whether the server
  // confirmed a watched ad.
  void ShowAds(int adKey, int uid, std::function<void(bool)> callback);
  // Asks for the player's ad state; `timeOut` (may be none) runs once when
  // no answer came within 5 seconds, and a late answer still reaches
  // `result`.
  void SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result, std::function<void()> timeOut);
  void PreloadAds(bool force);
  // At the start of play: two frames on, the first ad is preloaded, so that
  // the first ad the player asks for can show at once.
  void SchedulePreloadAtStart();
  bool IsLoadedAds() const;
  bool IsHaveAdUnitID() const;
  int AdKey() const { return _adKey; }
  // One frame: the frame's scaled time, for the ad-info wait; the start's
  // preload counts its frames.
  void Tick(float deltaTime);
  void On_sc_ad_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_ad_info_res& msg);
  static constexpr float kAdInfoTimeOut = 5.0f;

  // Raised when a full bag sent the goods to the post box: the purchase
  // popups close.
  engine::Event<>& EventClosePurchasePopups() { return eventClosePurchasePopups_; }

  // Raised after every product-list answer.
  engine::Event<>& EventChangeProductList() { return eventChangeProductList_; }

  void Clear();
  void Release();

  void On_sc_common_shop_product_list_res(AGENTTYPE agent, std::int64_t context,
                                          const KVNF::sc_common_shop_product_list_res& msg);
  void On_sc_common_shop_page_info_list_res(AGENTTYPE agent, std::int64_t context,
                                            const KVNF::sc_common_shop_page_info_list_res& msg);
  void On_sc_common_shop_purchase_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_common_shop_purchase_res& msg);
  void On_sc_common_shop_receive_extra_reward_res(AGENTTYPE agent, std::int64_t context,
                                                  const KVNF::sc_common_shop_receive_extra_reward_res& msg);

 protected:
  void OnInit() override;

 private:
  CashShopItem MakeItem(const KVNF::Client_Common_Shop_Product& product, std::int64_t now) const;
  // The product's server-made text lines, pushed to the labels that show
  // them.
  static void PushProductTexts(const KVNF::Client_Common_Shop_Product& product);
  void AddToTile(const CashShopItem& item);
  void SortTiles();
  // The reward presentation of a granted purchase; false when none opened
  // that reports the answer on its close.
  bool PresentGrantedPurchase(const KVNF::sc_common_shop_purchase_res& msg);
  void PresentSummonReward(const KVNF::sc_common_shop_purchase_res& msg);
  // The item key a box product's row name carries after its first '_'; 0
  // when that part is not a number.
  static int BoxItemKeyOf(const std::string& itemName);
  void OnCommonShopPurchaseResult(const KVNF::sc_common_shop_purchase_res& msg);
  static void ShowFullBagPopup();
  static void MoveToPostBoxUI();
  void OnLoadAds(bool result);
  void OnCompletedAds(bool result);

  bool _isShowTermsRegion = false;
  bool _isDesktopPlayer = false;
  std::vector<CashShopItem> lstCashShopItem;
  std::vector<CashShopItemInfo> lstCashShopItemInfo;
  std::vector<CashShopSeasonPassInfo> lstSeasonPassInfo;
  bool hasSeasonPassInfo_ = false;
  std::vector<int> _activationPageList;
  ProductListCallback _OnReceivedProductList;
  ReplySlot<> _OnActivationPageCount;
  engine::Event<> eventChangeProductList_;
  bool _isActiveAdPass = false;
  std::map<int, engine::Sprite*> _tagIconDic;
  ReplySlot<const KVNF::sc_common_shop_purchase_res&> _OnReceivedBuyProduct;
  RewardCallback _OnReceivedDailyReward;
  ConfirmPendingPurchase confirmPending_;
  LocalizedPriceSource localizedPrice_;
  StoreBuyer storeBuyer_;
  GoogleRewardAdsService* AdsService = nullptr;
  ReplySlot<bool> _OnCompletedAds;
  int _adKey = -1;
  int _adCurUID = 0;
  bool _isPreloadingAd = false;
  ReplySlot<const KVNF::sc_ad_info_res&> _OnReceivedAdInfo;
  std::function<void()> adInfoTimeOut_;
  float adInfoWait_ = -1;
  int preloadAtStartFrames_ = 0;
  bool _isPurchasing = false;
  std::map<int, std::int64_t> _adItemCoolTime;
  engine::Event<> eventClosePurchasePopups_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
