/*
 * Declares the mini-games object that does nothing, which MiniGamesFace::Null() returns. Callers
 * use it through the MiniGamesFace interface, so they need no null check before a call.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/MiniGamesFace.h"

// No mini-games: no roulette takes an update.
class NullMiniGames final : public MiniGamesFace {
 public:
  bool ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& update, std::int64_t timestamp) override;
  void SetPhotoShootChatOffset(bool value) override;
  // The callback is dropped without being run, so a caller must not rely on it for cleanup.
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

 private:
  // Set up here, so Null() can build the object without arguments.
  AbsentSubsystem absent_{kFaceName};
};
