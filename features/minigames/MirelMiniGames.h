#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/minigames/cabinet/GamePackSource.h"

#include "services/MiniGamesFace.h"

// The mini-games as the other subsystems reach them.
//
// The game cabinets: the world's "GameCabinet" templates build them (the
// builder is registered while this object lives), their packs load from
// the shipped packs' folder (GameCenter/ beside the program), the ladder
// game runs the pack "ladder", and the ranking replies go to the first
// cabinet whose pack and cabinet ids match them.
//
// Not built yet, answering as a client in which no such game runs: no
// roulette registers (an actor's roulette update finds none, a camera
// request for a roulette's views waits for its tag to register, and a
// later request for the same tag replaces it), the photo-mode HUD is never
// open, the mini-game mode plays nothing and has no chips to clear.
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
  // Where the shipped packs are read from.
  void SetGamePackRoot(std::filesystem::path root) { packRoot_ = std::move(root); }
  // A pack of the folder with the main program of its game; none without
  // its folder or for a pack id of no game.
  std::optional<GamePackSource> LoadGamePack(const std::string& packId) const;

 private:
  std::filesystem::path packRoot_;
  std::map<std::string, std::function<void(const MirelRouletteCameraViews&)>> pendingRoulettes_;
};
