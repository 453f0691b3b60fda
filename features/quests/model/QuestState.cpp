#include "features/quests/model/QuestState.h"

#include "data/store/LegacyStringHash.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/PlatformFace.h"

namespace {

// The attribution event a new status writes; 0 for none.
int WriteTypeOf(int status) {
  switch (status) {
    case QuestStat::ACTIVE: return QuestState::WRITE_TYPE_ACTIVE_QUEST;
    case QuestStat::ACCEPTED: return QuestState::WRITE_TYPE_ACCPET_QUEST;
    case QuestStat::COMPLETABLE: return QuestState::WRITE_TYPE_COMPLETABLE_QUEST;
    case QuestStat::COMPLETED: return QuestState::WRITE_TYPE_COMPLETE_QUEST;
    default: return 0;
  }
}

}  // namespace

void QuestState::Setquest_id(std::string id) {
  quest_id_ = std::move(id);
  quest_id_hash_ = LegacyStringHash::Get(quest_id_);
}

// A quest that skips ACCEPTED on its way to COMPLETABLE writes the accepted
// event first. The attribution writer keys its events by the id's hash.
void QuestState::Setstatus(int value) {
  PlatformFace& platform = PlatformFace::Get();
  if (status_ != QuestStat::DEACTIVE && value == QuestStat::COMPLETABLE && status_ != QuestStat::ACCEPTED) {
    platform.WriteKeyRegistered(WRITE_TYPE_ACCPET_QUEST, quest_id_);
  }
  if (value != status_) {
    if (value == QuestStat::COMPLETED && quest_tab() == "main") platform.LogEvent("quest_complete", "quest_id", quest_id_);
    if (const int type = WriteTypeOf(value)) platform.WriteKeyRegistered(type, quest_id_);
  }
  status_ = value;
}

const GameQuestData::Ptr& QuestState::questData() {
  if (!questData_ && !quest_id_.empty()) questData_ = GameQuestData::Find(quest_id_);
  return questData_;
}

const std::string& QuestState::quest_tab() {
  if (quest_tab_.empty() && questData()) quest_tab_ = questData()->quest_tab.str();
  return quest_tab_;
}

std::int32_t QuestState::subtab() {
  if (subtab_ == -1 && questData()) subtab_ = questData()->subtab;
  return subtab_;
}

void QuestState::SetQuestPacket(const KVNF::Quest& quest, const std::string& questTab, int subTab) {
  if (!questTab.empty()) quest_tab_ = questTab;
  if (subTab != -1) subtab_ = subTab;
  startTime = quest.starttime();
  finishTime = quest.finishtime();
  timeout = quest.timeout();
  count = quest.count();
  Setstatus(quest.status());
  // A record without missions keeps the stored ones: on the wire an empty
  // repeated field is the same as an absent one, and updates leave it out.
  if (quest.missions_size() == 0) return;
  missions.clear();
  for (const KVNF::Mission& m : quest.missions()) missions.push_back({m.progress(), m.completed(), m.starttime()});
}

void QuestState::CopyMission(const std::vector<QuestMission>& copyQuestMissions) {
  missions.insert(missions.end(), copyQuestMissions.begin(), copyQuestMissions.end());
}

void QuestState::Clear() {
  questData_.reset();
  quest_tab_.clear();
  subtab_ = -1;
  missionInfoData.clear();
  missionTimes.reset();
  sortValue = 0;
  remainTime = 0;
  timeStamp = 0;
  newQuest = false;
  newFailQuest = false;
  isAuto = false;
  IsHelping = false;
  quest_id_hash_ = 0;
  status_ = QuestStat::DEACTIVE;
  quest_id_.clear();
}
