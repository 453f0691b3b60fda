#pragma once

#include <cstdint>
#include <functional>
#include <map>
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
  // The pending roulette requests by tag; RegisterRoulette answers one.
  void GetRoulette(const std::string& tagID, std::function<void(const MirelRouletteCameraViews&)> callback) override {
    Note("GetRoulette", tagID);
    const auto it = roulettes.find(tagID);
    if (it != roulettes.end()) {
      callback(it->second);
      return;
    }
    pendingRoulettes[tagID] = std::move(callback);
  }
  void RegisterRoulette(const std::string& tagID, const MirelRouletteCameraViews& views) {
    roulettes[tagID] = views;
    const auto it = pendingRoulettes.find(tagID);
    if (it == pendingRoulettes.end()) return;
    auto callback = std::move(it->second);
    pendingRoulettes.erase(it);
    callback(views);
  }
  std::map<std::string, MirelRouletteCameraViews> roulettes;
  std::map<std::string, std::function<void(const MirelRouletteCameraViews&)>> pendingRoulettes;
  void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& /*res*/) override { Note("OnResRankingList"); }
  void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& /*res*/) override {
    Note("OnResSetRankingResult");
  }
  bool IsPhotoShootHudOpen() override { return photoShootHudOpen; }

  // The answers of the queries.
  bool photoShootHudOpen = false;
  bool IsGameCabinetActive() override { return gameCabinetActive; }
  std::vector<GameCabinetInfo> GameCabinets() override { return cabinets; }
  void FocusScreenON(std::int64_t cabinetInstanceId) override { Note("FocusScreenON", cabinetInstanceId); }
  bool IsMiniGameModePlaying() override { return miniGameModePlaying; }
  bool gameCabinetActive = false;
  std::vector<GameCabinetInfo> cabinets;
  bool miniGameModePlaying = false;
  bool applyRouletteUpdate = false;
  void ClosePhotoShootHud() override {
    Note("ClosePhotoShootHud");
    photoShootHudOpen = false;
  }
  void ClearMiniGameChips() override { Note("ClearMiniGameChips"); }
};
