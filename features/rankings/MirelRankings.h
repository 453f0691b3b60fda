#pragma once

#include <string>

#include "features/rankings/model/RankingManager.h"
#include "services/PvpFace.h"

namespace KVNF {
class PCControlRankingStatus;
}

// The rankings as the PvP face reaches them: the ranking manager (its
// reply handlers registered while the main scene runs) and the ranking
// window's template. Main thread only.
class MirelRankings {
 public:
  MirelRankings();
  ~MirelRankings();
  MirelRankings(const MirelRankings&) = delete;
  MirelRankings& operator=(const MirelRankings&) = delete;

  RankingManager& Manager() { return manager_; }
  // The main scene's start: the manager's handlers and the dimension rows
  // the rows name.
  void Start();
  void SetRankingData(const KVNF::PCControlRankingStatus& status) { manager_.SetData(status); }
  bool TryGetRankingStatus(int rankingType, PvpFace::RankingStatus& out);
  // The ranking window on the top bar, on its first category.
  void OpenRankingPanel();

 private:
  RankingManager manager_;
};
