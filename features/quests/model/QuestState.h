#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"
#include "features/quests/model/QuestMission.h"
#include "features/quests/model/QuestStat.h"

namespace KVNF {
class Quest;
}

// What the client knows of one quest: a copy of the server's record, the
// quest's rows and a few values derived from them. The server decides every
// status; each change of status writes the attribution event registered for
// it. Main thread only.
class QuestState {
 public:
  // Attribution write types of the quest events.
  static constexpr int WRITE_TYPE_ACTIVE_QUEST = 5;
  static constexpr int WRITE_TYPE_ACCPET_QUEST = 6;
  static constexpr int WRITE_TYPE_COMPLETABLE_QUEST = 7;
  static constexpr int WRITE_TYPE_COMPLETE_QUEST = 8;

  std::vector<QuestMission> missions;
  // The quest's mission rows in mission order (empty: none).
  GameMissionInfo::List missionInfoData;
  std::int64_t startTime = 0;
  std::int64_t finishTime = 0;
  std::int64_t timeout = 0;
  std::int32_t count = 0;
  // One entry per mission row, or none.
  std::optional<std::vector<double>> missionTimes;
  double remainTime = 0;
  float timeStamp = 0;
  bool newQuest = false;
  bool newFailQuest = false;
  std::int32_t sortValue = 0;
  bool isAuto = false;
  bool IsHelping = false;

  const std::string& quest_id() const { return quest_id_; }
  // Stores the id and its hash.
  void Setquest_id(std::string id);
  std::int32_t quest_id_hash() const { return quest_id_hash_; }

  int status() const { return status_; }
  // Writes the attribution events of the move (see the source), then stores it.
  void Setstatus(int value);

  // The quest row, looked up by id on first read (again while absent).
  const GameQuestData::Ptr& questData();
  // The tab given by the server, else the row's.
  const std::string& quest_tab();
  void Setquest_tab(std::string tab) { quest_tab_ = std::move(tab); }
  // The sub-tab given by the server, else the row's.
  std::int32_t subtab();

  // Copies a server record. An empty tab and a sub-tab of -1 keep the
  // stored ones. A record without missions keeps the stored missions (the
  // wire cannot tell an absent list from an empty one).
  void SetQuestPacket(const KVNF::Quest& quest, const std::string& questTab, int subTab);
  // Appends copies of the missions without clearing first.
  void CopyMission(const std::vector<QuestMission>& copyQuestMissions);
  // Back to a fresh state for reuse; missions, times and count stay until
  // the next record.
  void Clear();

 private:
  std::string quest_id_;
  std::int32_t quest_id_hash_ = 0;
  int status_ = QuestStat::DEACTIVE;
  GameQuestData::Ptr questData_;
  std::string quest_tab_;
  std::int32_t subtab_ = -1;
};
