#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/MiniGamesFace.h"
#include "services/testing/RecordingDouble.h"

// Records the mini-game calls and answers from its fields (provide it with ScopedFace).
class RecordingMiniGames : public MiniGamesFace, public RecordingDouble {
 public:
  bool ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& /*update*/, std::int64_t timestamp) override {
    Note("ApplyRouletteUpdate", guid, timestamp);
    return applyRouletteUpdate;
  }
  void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& /*res*/) override { Note("OnResRankingList"); }
  void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& /*res*/) override {
    Note("OnResSetRankingResult");
  }
  bool IsPhotoShootHudOpen() override { return photoShootHudOpen; }

  // The answers of the queries.
  bool photoShootHudOpen = false;
  bool IsGameCabinetActive() override { return gameCabinetActive; }
  bool IsMiniGameModePlaying() override { return miniGameModePlaying; }
  bool gameCabinetActive = false;
  bool miniGameModePlaying = false;
};
