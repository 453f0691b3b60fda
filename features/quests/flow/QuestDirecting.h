#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameQuestData.h"
#include "features/quests/model/CutSceneInfo.h"
#include "features/quests/model/QuestMessage.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/quest.pb.h"
#include "ui/framework/EventSquanceParam.h"

class QuestManager;

// What the client presents when the server confirms an accepted or a
// handed-in quest, or reports quests that became completable: the quest's
// after-scene, the quest title, the reward presentation (a reward box that
// opens itself, or the reward panel) and the progress messages of the
// quest message line. The presentations queue as quest events of the
// presentation queue; the reward window flag stays set while a hand-in
// presents, and progress messages are dropped meanwhile. Every presentation
// ends its event on every path, so the queue never stalls. Main thread only.
class QuestDirecting {
 public:
  static constexpr std::int64_t kRewardAutoUseContext = 99999999;
  static constexpr float kAllCompleteDelaySeconds = 0.5f;

  explicit QuestDirecting(QuestManager& manager);

  // Runs the waiting steps that are due (called every frame).
  void Tick(float deltaTime);

  // Hooks the store calls (QuestManager::Hooks).
  void AcceptDirecting(const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row);
  void CompleteDirecting(const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row);
  void PlayCompletableCutScenes(const std::vector<CutSceneInfo>& infos);

  // The reward presentation of one handed-in quest.
  void OnDefferedPlayQuestCompleted(const std::string& questId,
                                    const std::vector<KVNF::RewardSelectResult>& rewardSelectResult);
  // The reward presentation of an all-complete answer.
  void OnPlayAllQuestCompleted(const std::vector<std::string>& questIdList);
  // The messages a completable cut scene held back: queued after a moment
  // and shown (the reward window flag set for the cut scene is cleared).
  void OnPlayQuestCompletable(const std::vector<QuestMessage>& messages);
  // Shows the queued progress messages unless a reward window is playing.
  void DefferedAddMessage();
  bool CheckHasReward(const std::string& quest_id) const;
  // The items of the item model the reward changes name, last change first.
  std::vector<KVNF::InvenItem> GetInvenItemFromItemChangeStruct(const std::vector<KVNF::ItemChange>& itemChanges) const;
  void OnRewardItemListResponse(const KVNF::sc_management_item_change_res& res, const std::function<void()>& onClose);

  // The reward panels are views of their own; while none is given, a
  // reward presentation ends at once. `onClose` ends the presentation.
  std::function<void(const GameQuestData& row, const std::vector<KVNF::RewardSelectResult>& select,
                     std::function<void()> onClose)>
      openQuestRewardPanel;
  std::function<void(const GameQuestData& row, const std::string& textKey, std::function<void()> onClose)>
      openSimpleQuestRewardPanel;
  // Opens the reward panel of an all-complete answer and gives it the rows;
  // the show follows a moment later (when the panel is still there).
  std::function<void(const std::vector<GameQuestData::Ptr>& rows)> openAllQuestRewardPanel;
  std::function<void()> showAllQuestRewardPanel;
  // The NPC menu plays a quest dialog: progress messages are dropped.
  std::function<bool()> isOpenQuestDialog;

 private:
  void PlayCutScene(const std::string& path, std::function<void()> onStopped);
  void SelectAndShowTitle(const std::string& questId, const GameQuestData::Ptr& row);
  void PresentReward(const EventSquanceParam& event, const GameQuestData& row,
                     const std::vector<KVNF::RewardSelectResult>& select);
  void AutoUseReward(const EventSquanceParam& event, const std::string& questId);
  void After(float seconds, std::function<void()> step);
  // The callback, run only while this object lives: the presentation
  // queue, the cut-scene player and the item model may call back later.
  template <class F>
  auto Alive(F f) const {
    return [life = std::weak_ptr<const int>(life_), f = std::move(f)](auto&&... args) {
      if (!life.expired()) f(std::forward<decltype(args)>(args)...);
    };
  }

  struct Waiting {
    float remaining = 0;
    std::function<void()> step;
  };

  QuestManager& manager_;
  std::vector<Waiting> waiting_;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
