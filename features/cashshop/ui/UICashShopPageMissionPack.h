#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/BaseCashShopPage.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class Quest;
class sc_quest_tab_list_res;
}  // namespace KVNF
class GameQuestData;
class UICashShopPageItem;
class UICashShopPageMissionItem;
class UICashShopPageMissionItemReward;
class UIScrollViewTab;

// The mission pack page: growth packages whose rewards unlock as their
// quests are completed. One tab per product of the page; the selected
// product's cell with its purchase, description, discount mark and the
// total of its rewards; one row per mission (the quest of a condition
// reward) with its progress from the server and its claim. Claims go to
// the server, which grants; the page then asks for its products again.
// Main thread only.
class UICashShopPageMissionPack : public UI::CashShop::BaseCashShopPage {
 public:
  static constexpr const char* kBuilder = "UICashShopPageMissionPack";
  // The context the quest list is asked under.
  static constexpr std::int64_t kQuestListContext = 8;
  static constexpr int kCompletedQuest = 5;
  enum CashConditionRewardStatus { None = 0, Enable = 1, Completed = 2, Condition_Enable = 3 };

  // One mission row: the condition reward of a product and its quest.
  struct QuestData {
    int uid = 0;
    int rewardID = 0;
    int rewardStatus = 0;
    int questStatus = 0;
    std::string quest_id;
    std::string quest_type;
    int curCount = 0;
    int maxCount = 0;
    int order = 0;
    std::string title;
    std::vector<KVNFCopyClass::InvenItem> rewardList;

    bool IsCompleted() const { return questStatus == kCompletedQuest; }
    bool CheckEnableReward() const { return rewardStatus == Enable || rewardStatus == Condition_Enable; }
    void Clear() { *this = QuestData(); }
    // The row of a quest record: the reward's id, status and items, the
    // record's status and progress, the quest row's goal, order and title.
    void Copy(const GameQuestData& questdata, const KVNF::Quest& questInfo, int productUid,
              const MirelCashShopManager::ConditionReward& rewardInfo);
  };

  static UICashShopPageMissionPack* BuildTemplate(engine::SceneObject& root);
  // The live page; null when none is shown.
  static UICashShopPageMissionPack* Get();

  // Claimable rows first, then unfinished ones, then claimed ones; by
  // reward id within each.
  static int SortWeight(int rewardStatus);
  static void SortQuestRows(std::vector<QuestData>& rows);
  // The rows of a product from the quest records of the answer: one per
  // condition reward whose quest is among them, sorted.
  static std::vector<QuestData> MakeQuestRows(const MirelCashShopManager::ProductData& product,
                                              const std::vector<const KVNF::Quest*>& quests);
  // The rewards of every condition, stackable items of the same key merged.
  static std::vector<KVNFCopyClass::InvenItem> MakeTotalReward(
      const std::vector<MirelCashShopManager::ConditionReward>& rewards);

  void Show(int targetPage) override;
  void Hide() override;
  void RefreshPageInfo() override;
  void OnClickRewardItem(int uid, int rewardID);
  void OnClickReceiveAll();
  void OnClickBuyMissionPackage(int uid);
  void OnValueChangedCategoryTab(int index);
  void OnQuestListRes(int uid, const KVNF::sc_quest_tab_list_res& res);
  void OnReceiveReward(const KVNF::sc_common_shop_receive_extra_reward_res& res);
  // Red dots of the product tabs from the notices.
  void NoticeUpdate();

  const MirelCashShopManager::PageInfo* CurPageInfo() const { return _curPageInfo ? &*_curPageInfo : nullptr; }
  const MirelCashShopManager::ProductData* CurProductData() const;
  const std::vector<QuestData>& CurQuestData() const { return _curQuestData; }
  const std::vector<KVNFCopyClass::InvenItem>& CurTotalRewardList() const { return _curTotalRewardList; }
  int CurTabIndex() const { return _curTabIndex; }
  bool IsInitData() const { return _isInitData; }
  UICommonScrollView<UICashShopPageMissionItem>* QuestList() const { return _questScrollView.get(); }

  engine::Ref<UIScrollViewTab> productTab;
  engine::Ref<UICashShopPageItem> productCell;
  engine::Ref<engine::SceneObject> discountGroup, totalRewardGroup;
  engine::Ref<engine::RichTextLabel> discountLabel, totalRewardTitle, descLabel, receiveAllLabel;
  engine::Ref<engine::ScrollRect> questScrollArea, totalRewardScrollArea;
  engine::Ref<UICashShopPageMissionItem> questTemplate;
  engine::Ref<UICashShopPageMissionItemReward> rewardTemplate;
  engine::Ref<engine::Button> receiveAllButton;
  engine::Ref<engine::Transform> tooltipAnchor;

 protected:
  // The widgets every mission page has but the package board, set on the
  // page (or a page derived from it).
  static void BuildParts(engine::SceneObject& root, UICashShopPageMissionPack* page);
  // The discount tag, the total rewards and the receive-all button of this
  // page alone.
  static void BuildPackParts(engine::SceneObject& root, UICashShopPageMissionPack* page);
  // Binds the package board to the shown product; none hides it.
  virtual void BindPackageBoard(const MirelCashShopManager::CashShopItem* item);
  // The live page of this kind: taken at set-up when none is, given up on
  // destroy.
  virtual void RegisterLivePage();
  virtual void ReleaseLivePage();
  // The page's own parts beside the board (discount tag, total rewards,
  // receive-all): their texts and wiring once, and what the shown product
  // sets in them.
  virtual void InitPackParts();
  virtual void ShowPackParts(const MirelCashShopManager::ProductData& product);
  std::function<void(int)> BuyAction();
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void InitControlExtra();
  void Listen(bool on);
  void StopNotices();
  void OnChangeProductList();
  bool SetPageData(int page);
  void SetProductTab();
  void RefreshPackageBoard();
  void RefreshQuestList();
  void RedrawQuestRows();
  void RedrawTotalReward();
  void UpdateQuestItem(int index, UICashShopPageMissionItem* cell);
  void SendReceive(bool all, std::vector<int> uids, const std::vector<int>* rewardIds);

  std::optional<MirelCashShopManager::PageInfo> _curPageInfo;
  std::vector<QuestData> _curQuestData;
  std::vector<KVNFCopyClass::InvenItem> _curTotalRewardList;
  std::unique_ptr<UICommonScrollView<UICashShopPageMissionItem>> _questScrollView;
  std::unique_ptr<UICommonScrollView<UICashShopPageMissionItemReward>> _totalRewardScrollView;
  std::vector<std::string> _tabKeys;
  bool _isInit = false;
  bool _isInitData = false;
  int _curTabIndex = -1;
  // The product whose missions are asked for; 0 while none is awaited.
  int _questRequestUid = 0;
  std::vector<int> _rewardUIDList;
  std::vector<int> _rewardConditionIDList;
  engine::EventToken listToken_;
  bool listening_ = false;
  engine::EventToken _noticeToken;
  bool _noticeSubscribed = false;
};
