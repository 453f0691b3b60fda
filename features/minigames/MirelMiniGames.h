#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/MiniGamesFace.h"

// The mini-games as the other subsystems reach them.
//
// The photo-mode HUD and its filter view are registered here: the face
// answers whether the HUD is open, closes it and moves its bottom bar for
// the emoticon panel.
//
// Not built yet, answering as a client in which no game runs: no roulette
// registers (an actor's roulette update finds none, a camera request for a
// roulette's views waits for its tag to register, and a later request for
// the same tag replaces it), the mini-game mode plays nothing and has no
// chips to clear, no cabinet stands in the world (the ranking replies
// match none and are dropped).
// Main thread only.
class MirelMiniGames final : public MiniGamesFace {
 public:
  MirelMiniGames();
  ~MirelMiniGames() override;
  MirelMiniGames(const MirelMiniGames&) = delete;
  MirelMiniGames& operator=(const MirelMiniGames&) = delete;

  bool ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& update, std::int64_t timestamp) override;
  void SetPhotoShootChatOffset(bool value) override;
  void GetRoulette(const std::string& tagID, std::function<void(const MirelRouletteCameraViews&)> callback) override;
  void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& res) override;
  void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& res) override;
  bool IsPhotoShootHudOpen() override;
  bool IsGameCabinetActive() override;
  std::vector<GameCabinetInfo> GameCabinets() override;
  void FocusScreenON(std::int64_t cabinetInstanceId) override;
  bool IsMiniGameModePlaying() override;
  void ClosePhotoShootHud() override;
  void ClearMiniGameChips() override;

  // The camera requests still waiting for their roulette, by tag.
  std::size_t PendingRouletteRequests() const { return pendingRoulettes_.size(); }

 private:
  std::map<std::string, std::function<void(const MirelRouletteCameraViews&)>> pendingRoulettes_;
};
