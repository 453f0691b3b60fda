#include "features/minigames/MirelMiniGames.h"

MirelMiniGames::MirelMiniGames() = default;
MirelMiniGames::~MirelMiniGames() = default;

bool MirelMiniGames::ApplyRouletteUpdate(const std::string& /*guid*/, const KVNF::PCUpdate& /*update*/,
                                         std::int64_t /*timestamp*/) {
  return false;
}

void MirelMiniGames::SetPhotoShootChatOffset(bool /*value*/) {}

void MirelMiniGames::GetRoulette(const std::string& tagID,
                                 std::function<void(const MirelRouletteCameraViews&)> callback) {
  pendingRoulettes_[tagID] = std::move(callback);
}

void MirelMiniGames::OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& /*res*/) {}
void MirelMiniGames::OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& /*res*/) {}

bool MirelMiniGames::IsPhotoShootHudOpen() { return false; }
bool MirelMiniGames::IsGameCabinetActive() { return false; }
std::vector<GameCabinetInfo> MirelMiniGames::GameCabinets() { return {}; }
void MirelMiniGames::FocusScreenON(std::int64_t /*cabinetInstanceId*/) {}
bool MirelMiniGames::IsMiniGameModePlaying() { return false; }
void MirelMiniGames::ClosePhotoShootHud() {}
void MirelMiniGames::ClearMiniGameChips() {}
