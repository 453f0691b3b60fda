#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "features/quests/markers/QuestInfoData.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/SessionManager.h"
#include "services/QuestsFace.h"

class QuestManager;
class QuestState;

// The single quest marker manager: where the quests of the main, sub,
// repeat and board tabs lead on the world map. The client asks the server
// once per quest and keeps the answer per quest status; the quests that
// have markers get small stable numbers (1 to 1000) that go back to the
// pool when a quest leaves the client's list and are handed out again when
// it returns. The world map's head infos read the quests of a map piece.
//
// Start (when the play scene has opened its HUD) registers the answer
// handler and follows the store's quest updates; Clear (when the play
// scene goes) forgets everything. Main thread only.
class MirelQuestIconManager : public SessionManager<MirelQuestIconManager> {
 public:
  static constexpr int kMaxQuestNumber = 1000;

  explicit MirelQuestIconManager(QuestManager& quests);
  ~MirelQuestIconManager() override;

  static const MirelNetworkMethodTable<MirelQuestIconManager>& NetworkMethods();

  void Start();
  void Clear();
  // Marks the entries of the quests the client has as active (numbering
  // them), releases the numbers of the others and asks the server about
  // quests not seen before.
  void Refresh();
  bool IsStarted() const { return started_; }
  // The world map's quest markers placed or removed and every marker
  // widget's look set again, from the stored entries and their current
  // positions.
  void RefreshUI();

  void On_sc_quest_worldmap_info_res(AGENTTYPE agent, std::int64_t context,
                                     const KVNF::sc_quest_worldmap_info_res& res);

  // The quests of the stored and active entries whose current positions
  // have a unit in the map piece, at most one per quest: their states (only
  // those the store knows), or the entries. The lists are reused by the
  // next call.
  const std::vector<QuestState*>& GetQuestStateByCUID(const std::string& cuid);
  const std::vector<QuestInfoData>& GetQuestIconStateByCUID(const std::string& cuid);

  // The first stored and active entry whose current positions match the
  // widget's condition; none when no entry does.
  const QuestInfoData* GetQuestIconState(const QuestsFace::QuestMarkerCondition& condition) const;
  // Whether an entry with those current positions (none without a record
  // for its status) shows on the widget.
  static bool MatchesCondition(const QuestInfoData& entry, const QuestPositionData* current,
                               const QuestsFace::QuestMarkerCondition& condition);

  const std::vector<QuestInfoData>& QuestInfos() const { return lstQuestWorldmapInfoData; }
  const std::vector<int>& FreeNumbers() const { return lstQuestNumber; }
  const std::vector<std::string>& RequestedIds() const { return lstRequestID; }
  // The quest order of the numbering: "main" first, then "board", then
  // "repeat", then the other tabs.
  static int TabOrder(const std::string& questTab);

 private:
  void MakeNumberPool();
  int TakeNumber();
  void ReleaseNumber(QuestInfoData& entry);
  QuestInfoData* Find(const std::string& questId);
  QuestInfoData ToInfoData(const KVNF::Quest_Worldmap_Info& info) const;
  bool HasUnitIn(const QuestInfoData& entry, const std::string& cuid) const;

  QuestManager& quests_;
  std::vector<QuestInfoData> lstQuestWorldmapInfoData;
  std::vector<std::string> lstRequestID;
  std::vector<int> lstQuestNumber;
  std::vector<QuestState*> lstGetQuestState;
  std::vector<QuestInfoData> lstGetQuestIconState;
  engine::EventToken updateToken_{};
  bool started_ = false;
};
