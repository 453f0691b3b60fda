/*
 * Applies one quest update push to the stored quests: first the added records, then the updated
 * ones, then the deleted ids. UpdatePass holds what a single push gathers, such as whether
 * something changed and which new quest to select, while messages, cut scenes and missing rewards
 * collect in the manager's own lists. Each record is compared with the stored state before it
 * overwrites it, because messages and sounds depend on the difference. UpdateQuestInfo then acts
 * on the collected results once, after all records are in.
 */
#include <algorithm>

#include "core/MirelClock.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "features/quests/model/QuestManager.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace {

constexpr const char* kQuestManagerUpdateTag = "Quests";
constexpr const char* kMissionComplete = "event:/se2d/quest/mission_complete";
constexpr const char* kMissionUpdate = "event:/se2d/quest/mission_update";
constexpr const char* kMissionFailed = "event:/se2d/quest/mission_failed";

// True when the part occurs anywhere in the text, not just at its start.
bool QuestManagerUpdateContains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The tabs whose quests this pass keeps; the mission tabs keep their own.
bool IsPassTab(const std::string& tab) {
  return tab == "main" || tab == "sub" || tab == "board" || tab == "repeat" || tab == "check_board" ||
         tab == "start_settle";
}

constexpr const char* kPrologueQuest = "main_100_1_9";
constexpr int kPrologueMissionKey = 30;

// Without a current capsule the answer is false.
bool InPrologue() {
  const std::optional<MirelCapsuleIdent>& ident = MirelEnterPacketContext::getDefault()->curCapsuleIdent;
  return ident && ident->capsuleExType == CapsuleExType::PROLOGUE;
}

// The party matching wait of a quest, and its cancel.
constexpr int kWaitingTypeQuest = 1;
constexpr int kWaitingActionCancel = 2;

// The pass tabs without check_board and start_settle. Quests of those two are stored and updated
// like the others but queue no messages and play no mission sounds.
bool IsStoryTab(const std::string& tab) { return tab == "main" || tab == "sub" || tab == "board" || tab == "repeat"; }

// How far a tab outranks another as the quest to select: main, sub, board,
// repeat; the settle and check tabs take part in no ranking.
int SelectRank(const std::string& tab) {
  if (tab == "main") return 4;
  if (tab == "sub") return 3;
  if (tab == "board") return 2;
  if (tab == "repeat") return 1;
  return 0;
}

}  // namespace

// The working values of one update pass.
struct QuestManager::UpdatePass {
  QuestManager& m;
  // Set when listeners need to be told; the update events are raised once at the end, however many
  // records set it.
  bool changed = false;
  std::string candidate;
  std::string candidateTab;
  // Once true it stays true for the push, so a later web event record that is not finished cannot
  // take it back.
  bool webEvent = false;

  // Null for an id without a row as well as for a row of another tab, so callers need a single
  // check to skip both.
  static GameQuestData::Ptr PassRow(const std::string& id) {
    GameQuestData::Ptr row = GameQuestData::Find(id);
    return row && IsPassTab(row->quest_tab) ? row : nullptr;
  }

  // Only collects the id; all missing rewards are asked for in one request at the end of the pass.
  void NeedReward(const std::string& id) {
    if (!m.dicQuestRewards.count(id)) m._getRewardsQuestIds.push_back(id);
  }

  // The first new quest is always taken, and it is replaced only if both tabs are ranked and the
  // new one ranks higher. With repeat, sub, main the ranks 1, 3, 4 lead to the main quest, but a
  // check_board quest in front has rank 0 and keeps its place.
  void TakeCandidate(const std::string& id, const std::string& tab) {
    if (candidate.empty()) {
      candidate = id;
      candidateTab = tab;
      return;
    }
    const int mine = SelectRank(tab);
    const int theirs = SelectRank(candidateTab);
    if (mine > 0 && theirs > 0 && mine > theirs) {
      candidate = id;
      candidateTab = tab;
    }
  }

  void Added(const KVNF::Quest& record) {
    if (QuestManagerUpdateContains(record.id(), WEB_EVENT_QUEST_ID_PREFIX) || !PassRow(record.id())) return;
    // A quest that is added again no longer counts as completed.
    m.dicCompletedQuests.erase(record.id());
    // A quest already stored takes the new record in place. It does not become a candidate for the
    // selection, which is meant for new quests.
    if (QuestState* stored = m.GetQuest(record.id())) {
      if (!Acceptable(record, *stored->questData())) return;
      stored->SetQuestPacket(record, "", -1);
      stored->timeStamp = MirelClock::RealtimeSinceStartup();
      NeedReward(record.id());
      changed = true;
      return;
    }
    std::unique_ptr<QuestState> state = m.ToQuestState(record);
    if (!state) return;
    // The id and tab have to be read before the next line moves the state into the manager.
    TakeCandidate(state->quest_id(), state->quest_tab());
    m.AddState(std::move(state));
    changed = true;
    NeedReward(record.id());
  }

  // An empty reason means the record fits the quest. Otherwise the reason is logged and the caller
  // returns before touching the stored packet.
  bool Acceptable(const KVNF::Quest& record, const GameQuestData& row) const {
    const std::string why = m.RefusalOf(record, row);
    if (!why.empty()) engine::Log::Warning(kQuestManagerUpdateTag, "refused the update of the quest {}: {}", record.id(), why);
    return why.empty();
  }

  void Updated(const KVNF::Quest& record) {
    // Runs before the row check, because that check would drop web event ids that have no row in
    // the pass tabs.
    if (!webEvent && QuestManagerUpdateContains(record.id(), WEB_EVENT_QUEST_ID_PREFIX)) {
      webEvent = record.status() == QuestStat::COMPLETABLE || record.status() == QuestStat::COMPLETED;
    }
    const GameQuestData::Ptr row = PassRow(record.id());
    if (!row) return;
    QuestState* stored = m.GetQuest(record.id());
    // There is no state to update and none is created here, but the listeners are still told.
    if (!stored) {
      changed = true;
      return;
    }
    if (!Acceptable(record, *row)) return;
    // Runs before the new packet is stored, so it still sees the quest's old values.
    m.DailyBookkeeping(*stored);
    NeedReward(record.id());
    const std::string& tab = stored->quest_tab();
    switch (record.status()) {
      case QuestStat::CANCELLED:
        if (IsStoryTab(tab)) {
          StringsFace& strings = StringsFace::Get();
          m.AddMessage(CompositeFormat::Format(strings.Find2("Quest_Cancel"), {strings.Find2(row->quest_title)}),
                       EMsgType::eMsgQuest);
          PlatformFace::PlayIfPresent(kMissionFailed);
        }
        break;
      case QuestStat::ACCEPTED:
        // Progress is reported only for a quest that was already accepted. The update that moves
        // it from another status to accepted stays silent.
        if (stored->status() == QuestStat::ACCEPTED && IsStoryTab(tab)) Progress(record, *stored, *row);
        break;
      case QuestStat::COMPLETABLE: Completable(record, *stored, *row); break;
      case QuestStat::FAILED: stored->newFailQuest = true; break;
      case QuestStat::COMPLETED:
        m.dicCompletedQuests.insert(record.id());
        m.selectedQuestId_.clear();
        break;
      default: break;
    }
    // Must follow the switch, since Progress compares the record with the old missions and would
    // otherwise find no difference.
    stored->SetQuestPacket(record, "", -1);
    stored->timeStamp = MirelClock::RealtimeSinceStartup();
    changed = true;
  }

  // "Quest_GetItem" with the count for a countable mission, else the mission's text.
  static std::string LineText(const GameMissionInfo& info, int progress) {
    StringsFace& strings = StringsFace::Get();
    const std::string mission = strings.Find2(info.mission_string);
    if (!IsCountableMission(info)) return mission;
    // For 3 of 5 wolves the inner text is "3/5". With the pattern "{0} ({1})" the line becomes
    // "Wolves (3/5)".
    const std::string counted = CompositeFormat::Format("{0}/{1}", {progress, info.count});
    return CompositeFormat::Format(strings.Find2("Quest_GetItem"), {mission, counted});
  }

  // A countable mission gets the completion sound only when the progress equals the count, so 5 of
  // 5 completes and 3 of 5 is an update. Other missions have no count to compare and always get
  // the completion sound.
  static const char* DoneSound(const GameMissionInfo& info, int progress) {
    return !IsCountableMission(info) || progress == info.count ? kMissionComplete : kMissionUpdate;
  }

  void Progress(const KVNF::Quest& record, QuestState& stored, const GameQuestData& row) {
    const int n = record.missions_size();
    // The stored missions are still those of the previous record, so a larger number means that
    // the quest has gained missions.
    bool grew = n > static_cast<int>(stored.missions.size());
    const int rows = static_cast<int>(stored.missionInfoData.size());
    // The index reads the stored missions, the record and the mission rows, whose lengths may
    // differ, so the loop ends at the shortest of them and at the row's mission count.
    for (int i = 0; i < static_cast<int>(stored.missions.size()) && i < row.mission_count && i < n && i < rows; ++i) {
      const KVNF::Mission& now = record.missions(i);
      const QuestMission& before = stored.missions[i];
      const GameMissionInfo& info = *stored.missionInfoData[i];
      const std::string line = m.FormatText(row, LineText(info, now.progress()));
      if (now.completed()) {
        PlatformFace::PlayIfPresent(DoneSound(info, now.progress()));
        // The line is queued only on the step to completed. A record that repeats a finished
        // mission adds no second line.
        if (!before.completed) {
          m.AddMessage(line, EMsgType::eMsgMission);
          if (i == 0 && record.id() == kPrologueQuest && InPrologue()) {
            PlatformFace::Get().WriteDefaultManualKey(kPrologueMissionKey);
          }
        }
        continue;
      }
      if (now.progress() != before.progress) {
        m.AddMessage(line, EMsgType::eMsgMission);
        PlatformFace::PlayIfPresent(kMissionUpdate);
      }
      if (now.progress() == 0 && grew) {
        StringsFace& strings = StringsFace::Get();
        const std::string text =
            CompositeFormat::Format(strings.Find2("Quest_MissionUpdate"), {strings.Find2(info.mission_string)});
        m.AddMessage(m.FormatText(row, text), EMsgType::eMsgMission);
        // Cleared after the first announcement, so one update announces at most one mission this
        // way.
        grew = false;
      }
    }
  }

  void Completable(const KVNF::Quest& record, QuestState& stored, const GameQuestData& row) {
    // Kept apart from the party step below, because it returns early for tabs outside the story
    // tabs, and the matching wait must be cancelled for those too.
    CompletableMessages(record, stored, row);
    // A party being sought for the quest is no longer needed.
    const std::string waiting = "QUEST#" + record.id();
    if (ActorsFace::Get().HasWaittingEntryById(waiting))
      GuildsPartiesFace::Get().SendPartyMatching(waiting, kWaitingTypeQuest, kWaitingActionCancel);
  }

  // The lines take one of three ways: held for the cut scene if the row names one, queued at once
  // if not, or dropped when Finish_hide is set. The sound is played in all three cases.
  void CompletableMessages(const KVNF::Quest& record, QuestState& stored, const GameQuestData& row) {
    if (!IsStoryTab(stored.quest_tab())) return;
    CutSceneInfo* info = nullptr;
    if (!row.mfinish_afterScene.IsNullOrEmpty()) {
      m._lstCutSceneInfo.push_back({record.id(), row.mfinish_afterScene.str(), {}});
      // Points into the vector, which stays valid because the loop below appends only to the
      // entry's own message list and not to the vector.
      info = &m._lstCutSceneInfo.back();
    }
    const int rows = static_cast<int>(stored.missionInfoData.size());
    for (int i = 0; i < record.missions_size() && i < rows; ++i) {
      const GameMissionInfo& mission = *stored.missionInfoData[i];
      const int progress = record.missions(i).progress();
      QuestMessage message{m.FormatText(row, LineText(mission, progress)), EMsgType::eMsgMission};
      PlatformFace::PlayIfPresent(DoneSound(mission, progress));
      if (info) {
        info->list_quest_message.push_back(std::move(message));
      } else if (row.Finish_hide == 0) {
        m.lstQuestMessages.push_back(std::move(message));
      }
    }
  }

  void Deleted(const std::string& id) {
    if (!PassRow(id)) return;
    changed = true;
    QuestState* stored = m.GetQuest(id);
    if (!stored) return;
    engine::Prefs& prefs = engine::Prefs::Instance();
    const std::string key = "Quest_" + id;
    if (prefs.HasKey(key)) prefs.DeleteKey(key);
    m.dicCompletedQuests.insert(id);
    if (m.selectedQuestId_ == id) m.selectedQuestId_.clear();
    // A quest that could be handed in and is now deleted counts as finished, so the completion is
    // written for it. The event is logged for main quests only.
    if (stored->status() == QuestStat::COMPLETABLE) {
      PlatformFace& platform = PlatformFace::Get();
      if (stored->quest_tab() == "main") platform.LogEvent("quest_complete", "quest_id", id);
      platform.WriteKeyRegistered(QuestState::WRITE_TYPE_COMPLETE_QUEST, id);
    }
    // Comes last, because the stored state is still read above for its status and tab.
    m.RemoveState(*stored);
  }
};

void QuestManager::UpdateQuestInfo(const google::protobuf::RepeatedPtrField<KVNF::Quest>& add_quest,
                                   const google::protobuf::RepeatedPtrField<KVNF::Quest>& update_quest,
                                   const google::protobuf::RepeatedPtrField<std::string>& del_quest) {
  UpdatePass pass{*this, false, {}, {}, false};
  // These lists belong to the manager and still hold the previous push's entries. Left as they
  // were, old rewards would be asked for again and old cut scenes played again.
  _getRewardsQuestIds.clear();
  _lstCutSceneInfo.clear();
  for (const KVNF::Quest& record : add_quest) pass.Added(record);
  // Drops the lines of the previous push, so the message hook below finds only those of this one.
  lstQuestMessages.clear();
  for (const KVNF::Quest& record : update_quest) pass.Updated(record);
  for (const std::string& id : del_quest) pass.Deleted(id);

  UpdateQuestAlram();
  // Waits until updates and deletions are through, since both can clear the selection. A selection
  // that is still set is never replaced here.
  if (selectedQuestId_.empty() && !add_quest.empty() && !pass.candidate.empty()) selectedQuestId_ = pass.candidate;
  if (!_getRewardsQuestIds.empty()) SendQuestRewardItems(_getRewardsQuestIds);
  // Runs after all records are applied, when the queue holds every line of this push.
  if (hooks.deferredAddMessage) hooks.deferredAddMessage();
  SetQuestTimes();
  if (hooks.updateQuestIcons) hooks.updateQuestIcons();
  if (pass.changed) RaiseUpdateEvents();
  // The notice is raised only while it is still 0, so repeated pushes do not set it again.
  if (pass.webEvent && HudFace::Get().GetNoticeValue("event_notice") == 0) HudFace::Get().UpdateWebEvent(1);
  if (!_lstCutSceneInfo.empty() && hooks.playCompletableCutScenes) hooks.playCompletableCutScenes(_lstCutSceneInfo);
}
