#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace engine {
class Button;
class Image;
class RecyclingListItem;
class RecyclingListView;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class InvenItem;
class RewardInfo;
}
class QuestAutoQuest;
class QuestManager;
class QuestState;
class SelectRewardGroupLabels;
class UISelectRewardItemGroupLabel;

// A quest row of a quest list: the status icon on its coloured rings, the
// title, a counter and a text per mission, the dimming of a completed
// quest, and the buttons the quest's status offers: perform (activate a
// quest without state), quick accept or hand-in of a quest that is taken
// or handed in through the UI (in the simple quest window when it opens),
// and the dialog replay in the quest dialog popup. The state is read
// again by id whenever it is needed, so the row never holds a state the
// store has let go. Main thread only.
//
// Under the texts a strip of reward icons shows the rewards the store has
// cached for the quest (none while they are not known), with a "choose"
// label across each group of selectable rewards.
//
// An accepted quest on an ordinary field offers party matching while the
// player waits in no quest queue; the button follows the player's waiting
// entries for as long as the row lives.
class UIQuestInfoPanelQuestListItem : public engine::Behaviour {
 public:
  static constexpr int kMissionSlots = 3;
  static constexpr std::int64_t kQuickActionContext = 999;
  static const std::array<engine::Color, 4> COLOR_ICON_BG_OUTSIDE;
  static const std::array<engine::Color, 4> COLOR_ICON_BG_INSIDE;

  // A new row's parts under `parent`.
  static UIQuestInfoPanelQuestListItem* Build(engine::Transform* parent);
  ~UIQuestInfoPanelQuestListItem() override;

  // The quest store and the popups the row reads and opens.
  void SetQuestModel(QuestManager* manager, QuestAutoQuest* autoQuest);
  void Set(const GameQuestData::Ptr& quest, bool isCompletedQuest, int subTabStatus);
  void SetOnClickListener(std::function<void()> listener) { _onClickListener = std::move(listener); }
  void SetEventQuestActionResult(std::function<void(int)> listener) {
    _onQuestActionResultEvent = std::move(listener);
  }
  void SetPartyState(int questStatus);
  void SetSlider(int index, int cur, int max);
  void SetStandardMissionCount();
  void SetState(const GameQuestData& qdata, bool isCompleted);
  void SetQuestStatus(int status);
  std::string GetFormattedMissionString(const GameQuestData& qdata, const GameMissionInfo* minfo) const;

  // ---- the reward strip ----
  void ResetRewardItems();
  void SetRewardItems(const std::string& questId);
  void SetReward(const KVNF::RewardInfo* reward);
  void UpdateRewardListItem(engine::RecyclingListItem* item, int index);
  int RewardCount() const { return static_cast<int>(_rewardInvenItemList.size()); }
  // The selectable rewards grouped by group number, and a label over the
  // shown first reward of each group in the order the groups first come;
  // a group whose first reward is not shown ends the labelling.
  void SetSelectableItems(const std::vector<KVNF::InvenItem>& rewardItemList);
  UISelectRewardItemGroupLabel* GetSelectableItemGroupLabel();
  void RemoveSelectableItemGroupLabel(UISelectRewardItemGroupLabel* label);
  void RemoveAllSelectableItemGroupLabel();
  void ClearSelectableItemGroupDictionary();
  const std::vector<engine::Ref<UISelectRewardItemGroupLabel>>& ActiveSelectableLabels() const;

  void OnClickSelect();
  void OnClickAction();
  void OnClickQuick();
  // Party matching for the quest ("QUEST#" + id) while no quest queue runs.
  void OnClickParty();
  // The quest dialog popup with the quest's transcript.
  void OnClickDialog();

  // The icon a status shows (-1: none) and its ring colour index.
  static int IconOf(int status);
  static int ColorIndexOf(int status);
  int ShownIcon() const { return shownIcon_; }
  bool IsPressable() const { return pressable_; }

  std::vector<engine::Ref<engine::Image>> _iconArrayImage;
  std::vector<engine::Ref<engine::Image>> _iconBgArrayImage;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Button> _actionButton;
  engine::Ref<engine::Text> _actionButtonText;
  engine::Ref<engine::Button> _quickQuestButton;
  engine::Ref<engine::Text> _quickQuestButtonText;
  engine::Ref<engine::Button> _partyButton;
  engine::Ref<engine::Text> _partyButtonText;
  engine::Ref<engine::Button> _dialogButton;
  std::vector<engine::Ref<engine::Text>> _descArrayText;
  std::vector<engine::Ref<engine::Text>> _countArrayText;
  engine::Ref<engine::Image> _dimmedImage;
  engine::Ref<engine::Button> _selectButton;
  engine::Ref<engine::ScrollRect> _rewardScrollRect;
  engine::Ref<engine::RecyclingListView> _uiQuestRewardScrollView;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  QuestState* State() const;
  void SetMissionTexts(const GameQuestData& qdata);
  void SetDescription(int index, const std::string& text);
  void SetQuestButtonStatus(int status);
  void OnQuestActionResult(int result, int action);
  void InitRewardStrip();
  void SendQuickAction(int action);
  void ListenToWaittingEntries();

  QuestManager* manager_ = nullptr;
  QuestAutoQuest* autoQuest_ = nullptr;
  std::function<void()> _onClickListener;
  std::function<void(int)> _onQuestActionResultEvent;
  GameQuestData::Ptr _questData;
  GameMissionInfo::List _missions;
  std::vector<KVNF::InvenItem> _rewardInvenItemList;
  std::map<int, std::vector<KVNFCopyClass::InvenItem>> _selectableItemGroupDic;
  std::vector<int> _selectableGroupOrder;
  std::unique_ptr<SelectRewardGroupLabels> _selectableLabelPool;
  int _subTabStatus = 1;
  engine::EventToken waittingAdd_{};
  engine::EventToken waittingDelete_{};
  int shownIcon_ = -1;
  bool pressable_ = true;
};
