/*
 * Turns confirmed quest actions and newly completable quests into what the player sees. Cut scenes
 * and reward presentations are queued in MirelEventSequanceManager and end when their event is
 * stopped. A hand-in runs from CompleteDirecting through OnDefferedPlayQuestCompleted to
 * PresentReward, which picks the self-opening box or a panel. The paths share the reward window
 * flag in WidgetsFace: while it is set, DefferedAddMessage shows nothing, so a path that sets it
 * must also lead to its clearing. Delayed steps wait in a list that Tick counts down.
 */
#include "features/quests/flow/QuestDirecting.h"

#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "features/quests/model/QuestManager.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "util/CompositeFormat.h"

namespace {

constexpr const char* kTag = "Quests";
constexpr int kCutSceneOptions = 3;  // READ_DATA and CONTROL_UI
constexpr const char* kMissionComplete = "event:/se2d/quest/mission_complete";
// The result code of an item change that selects the bag-full text; other non-zero codes are shown
// as a number.
constexpr int kBagOver = 5;
constexpr const char* kUIInputMap = "UI";

// The flag lives in WidgetsFace, not here, and DefferedAddMessage reads it back through
// IsPlayingRewardWnd.
void SetRewardWindow(bool playing) { WidgetsFace::Get().SetPlayingRewardWnd(playing); }

}  // namespace

QuestDirecting::QuestDirecting(QuestManager& manager) : manager_(manager) {}

// The step is run by Tick and not from here, so even a delay of 0 waits for the next Tick.
void QuestDirecting::After(float seconds, std::function<void()> step) {
  waiting_.push_back({seconds, std::move(step)});
}

// Due steps are taken out of the list first and run after the loop, because a step may call After,
// and a push into waiting_ during the loop would invalidate the iterator. Steps due in the same
// frame run in the order they were added. With a delay of 0.5 and frames of 0.3, 0.2 is left after
// the first frame and the step runs in the second.
void QuestDirecting::Tick(float deltaTime) {
  std::vector<std::function<void()>> due;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    it->remaining -= deltaTime;
    if (it->remaining <= 0) {
      due.push_back(std::move(it->step));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& step : due) step();
}

void QuestDirecting::PlayCutScene(const std::string& path, std::function<void()> onStopped) {
  // The scene is played for the capsule the client has loaded at this moment, read when the queued
  // event starts and not when the server answered.
  const std::string capsule = MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID();
  InputCameraFace::Get().Play(path, capsule, kCutSceneOptions, CutSceneMode::INGAME, false, std::move(onStopped));
}

void QuestDirecting::SelectAndShowTitle(const std::string& questId, const GameQuestData::Ptr& row) {
  manager_.SetSelectedQuestId(questId);
  // A quest without a row still gets its title; a row suppresses it with a non-zero Occur_hide.
  if (!row || row->Occur_hide == 0) HudFace::Get().OpenQuestTitle(questId);
}

// ---- accepting ----

void QuestDirecting::AcceptDirecting(const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row) {
  // Copied out of the answer, since the callbacks below run later and must not refer to res.
  const std::string questId = res.quest_id();
  if (!row || row->occur_afterScene.IsNullOrEmpty()) {
    SelectAndShowTitle(questId, row);
    return;
  }
  const std::string scene = row->occur_afterScene.str();
  MirelEventSequanceManager::Play(
      EventSquanceType::SEQ_KEY_QUEST_CUTSCENE, 0.0f,
      Alive([this, questId, scene, row](EventSquanceParam event) {
        PlayCutScene(scene, Alive([this, questId, row, event] {
          // With an after-scene the quest is selected when the scene stops, not when the answer
          // arrives. The row was checked above, so the callbacks can use it without a null test.
          manager_.SetSelectedQuestId(questId);
          MirelEventSequanceManager::Stop(event);
          if (row->Occur_hide == 0) HudFace::Get().OpenQuestTitle(questId);
        }));
      }),
      nullptr, 0.0f);
}

// ---- handing in ----

void QuestDirecting::CompleteDirecting(const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row) {
  const std::string questId = res.quest_id();
  const std::vector<KVNF::RewardSelectResult> select(res.select_result().begin(), res.select_result().end());
  if (!row || row->finish_afterScene.IsNullOrEmpty()) {
    // Set before the reward is looked up; OnDefferedPlayQuestCompleted clears it again at once
    // when there is no reward to present.
    SetRewardWindow(true);
    OnDefferedPlayQuestCompleted(questId, select);
    return;
  }
  const std::string scene = row->finish_afterScene.str();
  MirelEventSequanceManager::Play(
      EventSquanceType::SEQ_KEY_QUEST_CUTSCENE, 0.0f,
      Alive([this, questId, scene, select](EventSquanceParam event) {
        PlayCutScene(scene, Alive([this, questId, select, event] {
          // Stopping the scene's event runs its end callback, which clears the reward window flag.
          // Setting the flag before this call would therefore lose it.
          MirelEventSequanceManager::Stop(event);
          SetRewardWindow(true);  // set after the cut scene's event cleared it: the reward presents under it
          OnDefferedPlayQuestCompleted(questId, select);
        }));
      }),
      [](EventSquanceParam) { SetRewardWindow(false); }, 0.0f);
}

// Expects the reward window flag to be set already and takes over clearing it: at once for an
// unknown quest or one without reward items, otherwise through the end callback of the queued
// event. The row pointer is captured by value so that PresentReward can still use the row when the
// event starts.
void QuestDirecting::OnDefferedPlayQuestCompleted(const std::string& questId,
                                                  const std::vector<KVNF::RewardSelectResult>& rewardSelectResult) {
  const GameQuestData::Ptr row = manager_.FindQuestParam(questId);
  if (!row || !CheckHasReward(row->quest_id)) {
    SetRewardWindow(false);
    return;
  }
  MirelEventSequanceManager::Play(
      EventSquanceType::SEQ_KEY_QUEST, 0.0f,
      Alive([this, row, rewardSelectResult](EventSquanceParam event) { PresentReward(event, *row, rewardSelectResult); }),
      [](EventSquanceParam) { SetRewardWindow(false); }, 0.0f);
}

// The checks run in order: a self-opening reward wins even for a dungeon quest, then the dungeon
// marker in the id decides between the simple and the full panel. A dungeon quest without a simple
// panel does not fall back to the full one; its presentation ends.
void QuestDirecting::PresentReward(const EventSquanceParam& event, const GameQuestData& row,
                                   const std::vector<KVNF::RewardSelectResult>& select) {
  // Handed to the panel as onClose. The event stays in the queue, and the reward window flag stays
  // set, until it is called.
  auto end = [event] { MirelEventSequanceManager::Stop(event); };
  const std::string questId = row.quest_id;
  if (row.reward_autoUse) {
    AutoUseReward(event, questId);
  } else if (questId.find(QuestManager::kDungeonMarker) != std::string::npos && openSimpleQuestRewardPanel) {
    openSimpleQuestRewardPanel(row, "sysmsg_dungeonmissioncomplete", end);
  } else if (questId.find(QuestManager::kDungeonMarker) == std::string::npos && openQuestRewardPanel) {
    openQuestRewardPanel(row, select, end);
  } else {
    end();  // no panel to show: the presentation ends
  }
}

// A reward box that opens itself: the first item of the reward's changes
// is used; its answer shows the box's contents. The presentation ends on
// every answer, and at once when nothing can be used.
void QuestDirecting::AutoUseReward(const EventSquanceParam& event, const std::string& questId) {
  auto end = [event] { MirelEventSequanceManager::Stop(event); };
  const std::vector<KVNF::InvenItem> items =
      GetInvenItemFromItemChangeStruct(manager_.QuestCompletedRewardItemChangeStructList());
  if (items.empty()) {
    end();
    return;
  }
  // The list is built from the last change backwards, so this is the item of the latest change
  // that the item model still finds. Its whole count is used in one request.
  const KVNF::InvenItem& item = items.front();
  // The box's own opening effects wait in the reward source for the answer.
  if (const auto row = GameItemData::Find(item.item().key())) {
    Data::RewardItem::SourceRewardItem::Get().Set(Data::RewardItem::UpdateType::RewardFxPathData,
                                                  row->openBox_fx.str(), row->openBox_fx_2.str());
  }
  ItemsFace& itemsFace = ItemsFace::Get();
  ItemChangeRequest req(Define::Inventory::ChangeAction::Use, item.item().id(), item.item().count());
  req.context = kRewardAutoUseContext;
  const std::int64_t sent = itemsFace.SendItemChange(
      req, Alive([this, end](const KVNF::sc_management_item_change_res& res) { OnRewardItemListResponse(res, end); }),
      true);
  // 0 means that no request went out, so no answer will come to end the presentation.
  if (sent == 0) end();
  QuestManager::UIInteractionPushFromQuestReward(0, questId);
}

// Calls onClose itself on a refusal; on success it passes it to the package opening, which then
// has to call it.
void QuestDirecting::OnRewardItemListResponse(const KVNF::sc_management_item_change_res& res,
                                              const std::function<void()>& onClose) {
  if (res.result() != 0) {
    StringsFace& strings = StringsFace::Get();
    if (res.result() == kBagOver) {
      HudFace::Get().OpenTopMessage(strings.Find2("item_bagOver_cancel"), 3.0f, 100);
    } else {
      // A result of 7, for example, shows the slot text followed by " : 7".
      HudFace::Get().OpenTopMessage(CompositeFormat::Format("{0} : {1}", {strings.Find2("UI_invenslot"), res.result()}),
                                    3.0f, 100);
    }
    onClose();
    return;
  }
  // The box's opening effects reach the reward views before the package
  // opening fills the source again without them.
  Data::RewardItem::SourceRewardItem::Get().Update();
  const std::vector<KVNF::InvenItem> updates(res.update_items().begin(), res.update_items().end());
  // The changes are rebuilt as inventory items because ShowPackageOpen takes both lists in that
  // form; id, key and count are the fields filled in.
  std::vector<KVNF::InvenItem> changes;
  for (const KVNF::ItemChange& change : res.item_update_list()) {
    KVNF::InvenItem& item = changes.emplace_back();
    item.mutable_item()->set_id(change.item_id());
    item.mutable_item()->set_key(change.key());
    item.mutable_item()->set_count(change.count());
  }
  WidgetsFace::Get().ShowPackageOpen(updates, changes, onClose);
}

void QuestDirecting::OnPlayAllQuestCompleted(const std::vector<std::string>& questIdList) {
  std::vector<GameQuestData::Ptr> rows;
  for (const std::string& id : questIdList) {
    // Ids without a row are left out, so the panel may get fewer rows than the answer had ids, or
    // none.
    if (GameQuestData::Ptr row = manager_.FindQuestParam(id)) rows.push_back(std::move(row));
  }
  if (!openAllQuestRewardPanel) {
    SetRewardWindow(false);  // no panel will clear it
    return;
  }
  // The panel is filled at once and shows after a moment; no UI input
  // reaches the screen in between.
  InputCameraFace::Get().SetInputActive(false, {kUIInputMap});
  openAllQuestRewardPanel(rows);
  // Input is switched back on outside the check for the panel, so it returns even if the show
  // callback was removed during the delay.
  After(kAllCompleteDelaySeconds, Alive([this] {
    if (showAllQuestRewardPanel) showAllQuestRewardPanel();
    InputCameraFace::Get().SetInputActive(true, {kUIInputMap});
  }));
}

// ---- completable quests and the message line ----

void QuestDirecting::PlayCompletableCutScenes(const std::vector<CutSceneInfo>& infos) {
  // One entry per quest: entries with the same keys would replace each other.
  std::int32_t subKey = 0;
  // Two quests in one pass get the sub keys 1 and 2. The count starts again with the next call.
  for (const CutSceneInfo& info : infos) {
    MirelEventSequanceManager::Play(
        EventSquanceType::SEQ_KEY_QUEST_CUTSCENE, ++subKey, 0.0f,
        Alive([this, info](EventSquanceParam event) {
          PlayCutScene(info.cut_scene_path, Alive([this, info, event] {
            // These events have no end callback that clears the flag, so it stays set through the
            // delay that OnPlayQuestCompletable starts. Progress messages arriving meanwhile are
            // held back too.
            SetRewardWindow(true);
            MirelEventSequanceManager::Stop(event);
            OnPlayQuestCompletable(info.list_quest_message);
          }));
        }),
        nullptr, 0.0f);
  }
}

// The held-back messages are shown once queued, and the reward window
// flag the cut scene set is cleared, so that later messages show too.
void QuestDirecting::OnPlayQuestCompletable(const std::vector<QuestMessage>& messages) {
  // Capturing this without Alive works here because the step is kept in this object's own waiting
  // list.
  After(kAllCompleteDelaySeconds, [this, messages] {
    std::vector<QuestMessage>& queue = manager_.QuestMessages();
    queue.insert(queue.end(), messages.begin(), messages.end());
    manager_.UpdateQuestAlram();
    PlatformFace::PlayIfPresent(kMissionComplete);
    // Has to come before DefferedAddMessage, which returns without showing anything while the flag
    // is set.
    SetRewardWindow(false);
    DefferedAddMessage();
  });
}

// Works on a copy of the manager's queue and does not empty it. An early return leaves the lines
// queued, so a later call can still show them.
void QuestDirecting::DefferedAddMessage() {
  const std::vector<QuestMessage> messages = manager_.QuestMessages();
  if (messages.empty() || WidgetsFace::Get().IsPlayingRewardWnd()) return;
  if (isOpenQuestDialog && isOpenQuestDialog()) return;
  HudFace& hud = HudFace::Get();
  for (const QuestMessage& m : messages) hud.QuestProgressMessageAddText(m.msg, static_cast<int>(m.mtype));
}

bool QuestDirecting::CheckHasReward(const std::string& quest_id) const {
  if (quest_id.empty()) {
    engine::Log::Error(kTag, "quest_id IS NULLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL");
    return false;
  }
  // The reward must be cached in the manager by now: no entry and an entry without items both
  // count as no reward.
  const KVNF::RewardInfo* reward = manager_.GetQuestReward(quest_id);
  return reward && reward->item_size() > 0;
}

// Changes whose item the item model no longer finds are skipped, so the result can be shorter than
// the input or empty. The items are copies.
std::vector<KVNF::InvenItem> QuestDirecting::GetInvenItemFromItemChangeStruct(
    const std::vector<KVNF::ItemChange>& itemChanges) const {
  std::vector<KVNF::InvenItem> items;
  ItemsFace& itemsFace = ItemsFace::Get();
  for (auto it = itemChanges.rbegin(); it != itemChanges.rend(); ++it) {
    const std::int32_t inven = itemsFace.GetInvenTypeByItemId(it->item_id());
    if (const std::shared_ptr<KVNF::InvenItem> item = itemsFace.GetItem(inven, it->item_id())) items.push_back(*item);
  }
  return items;
}
