#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/worldmap/navigation/QuestInfoData.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

namespace KVNF {
class sc_quest_worldmap_info_res;
}

// The quest markers' cache: asks the server once per quest of the main,
// sub, repeat and board tabs where its targets are, keeps the answer per
// quest status, hands out small stable marker numbers (1 to 1000) to the
// quests in the client's list and answers which quest a marker widget of a
// given condition shows. Main thread only.
class MirelQuestIconManager : public MirelNetworkLifetime {
 public:
  static constexpr int kNumberCount = 1000;
  // UIQuestIcon.ShowCoditionType.
  enum class ShowCoditionType : int {
    QUESTID = 0,
    UNION = 1,
    FIELD_OR_TOWER = 2,
    FIELD_AND_FLOOR = 3,
    TOWER_AND_FLOOR = 4,
    FIELD_OR_TOWER_AND_FLOOR = 5,
    OTHER_TOWER_KEY = 6,
  };
  // What a marker widget asks for.
  struct IconCondition {
    ShowCoditionType conditionType = ShowCoditionType::QUESTID;
    int conditionTowerKey = 0;
    int floor = 0;
    std::vector<std::string> lstQuestID;
  };

  MirelQuestIconManager() = default;
  ~MirelQuestIconManager();
  MirelQuestIconManager(const MirelQuestIconManager&) = delete;
  MirelQuestIconManager& operator=(const MirelQuestIconManager&) = delete;

  static const MirelNetworkMethodTable<MirelQuestIconManager>& NetworkMethods();
  void Start();
  void Clear();
  void Refresh();
  void On_sc_quest_worldmap_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_quest_worldmap_info_res& res);
  // The first active quest that matches; none when none does.
  const QuestInfoData* GetQuestIconState(const IconCondition& widget) const;
  // Active quests whose current position names that map piece, once each.
  std::vector<const QuestInfoData*> GetQuestIconStateByCUID(const std::string& cuid) const;

  const std::vector<QuestInfoData>& Entries() const { return lstQuestWorldmapInfoData; }
  const std::vector<std::string>& RequestedIds() const { return lstRequestID; }
  // Main first, then board, then repeat, then the rest.
  static int TabRank(const std::string& tab);
  static bool Matches(const QuestPositionData* current, const IconCondition& widget, const std::string& questId,
                      int shownTowerKey);

 private:
  void EnsurePool();
  int TakeNumber();
  QuestInfoData* Find(const std::string& questId);

  std::vector<QuestInfoData> lstQuestWorldmapInfoData;
  std::vector<std::string> lstRequestID;
  std::vector<int> lstQuestNumber;
  bool started_ = false;
};
