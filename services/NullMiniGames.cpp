/*
 * Answers for mini-games when there are none: each override calls absent_.Note(), ignores its
 * arguments and returns false, an empty list or nothing at all. MiniGamesFace::Null() hands out
 * one shared object, so the calls of all its users go through the same absent_.
 */
#include "services/NullMiniGames.h"

// The local static is built on the first call and lives until the program ends, so the reference
// stays valid and callers must not delete it.
MiniGamesFace& MiniGamesFace::Null() {
  static NullMiniGames instance;
  return instance;
}

bool NullMiniGames::ApplyRouletteUpdate(const std::string& /*guid*/, const KVNF::PCUpdate& /*update*/,
                                        std::int64_t /*timestamp*/) {
  absent_.Note();
  return false;
}

// Without mini-games no roulette registers, so the request is never answered.
void NullMiniGames::GetRoulette(const std::string&, std::function<void(const MirelRouletteCameraViews&)>) { absent_.Note(); }
void NullMiniGames::OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& /*res*/) { absent_.Note(); }

void NullMiniGames::OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& /*res*/) { absent_.Note(); }

bool NullMiniGames::IsPhotoShootHudOpen() {
  absent_.Note();
  return false;
}

bool NullMiniGames::IsGameCabinetActive() {
  absent_.Note();
  return false;
}

std::vector<GameCabinetInfo> NullMiniGames::GameCabinets() {
  absent_.Note();
  return {};
}

// Nothing is remembered, so IsGameCabinetActive() still returns false afterwards.
void NullMiniGames::FocusScreenON(std::int64_t /*cabinetInstanceId*/) { absent_.Note(); }

bool NullMiniGames::IsMiniGameModePlaying() {
  absent_.Note();
  return false;
}

void NullMiniGames::ClosePhotoShootHud() { absent_.Note(); }
void NullMiniGames::ClearMiniGameChips() { absent_.Note(); }

void NullMiniGames::SetPhotoShootChatOffset(bool /*value*/) { absent_.Note(); }
