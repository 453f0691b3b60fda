/*
 * Logs mini-game calls by name through Note and answers queries from public fields that a test
 * sets beforehand. Roulette lookups are the one part with a flow: GetRoulette answers at once from
 * registered views or parks its callback, and RegisterRoulette stores views and runs the callback
 * parked for that tag. The two can therefore come in either order.
 */
#include "services/testing/RecordingMiniGames.h"

#include "engine/core/SceneObject.h"

RecordingMiniGames::RecordingMiniGames() = default;
RecordingMiniGames::~RecordingMiniGames() = default;

bool RecordingMiniGames::ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& /*update*/,
                                             std::int64_t timestamp) {
  Note("ApplyRouletteUpdate", guid, timestamp);
  return applyRouletteUpdate;
}

void RecordingMiniGames::GetRoulette(const std::string& tagID,
                                     std::function<void(const MirelRouletteCameraViews&)> callback) {
  Note("GetRoulette", tagID);
  const auto it = roulettes.find(tagID);
  if (it != roulettes.end()) {
    // The callback runs before GetRoulette returns, so a caller must cope with an immediate answer
    // as well as a later one. It is called unchecked and must not be empty.
    callback(it->second);
    return;
  }
  // One callback is kept per tag: a second request for a tag still waiting replaces the first,
  // which then never runs.
  pendingRoulettes[tagID] = std::move(callback);
}

void RecordingMiniGames::RegisterRoulette(const std::string& tagID, const MirelRouletteCameraViews& views) {
  roulettes[tagID] = views;
  const auto it = pendingRoulettes.find(tagID);
  if (it == pendingRoulettes.end()) return;
  // Moving the callback out and erasing its entry first makes it run once and lets it request or
  // register the same tag again.
  auto callback = std::move(it->second);
  pendingRoulettes.erase(it);
  callback(views);
}

void RecordingMiniGames::OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& /*res*/) {
  Note("OnResRankingList");
}

void RecordingMiniGames::OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& /*res*/) {
  Note("OnResSetRankingResult");
}

bool RecordingMiniGames::IsPhotoShootHudOpen() { return photoShootHudOpen; }

bool RecordingMiniGames::IsGameCabinetActive() { return gameCabinetActive; }

std::vector<GameCabinetInfo> RecordingMiniGames::GameCabinets() { return cabinets; }

void RecordingMiniGames::FocusScreenON(std::int64_t cabinetInstanceId) { Note("FocusScreenON", cabinetInstanceId); }

bool RecordingMiniGames::IsMiniGameModePlaying() { return miniGameModePlaying; }

void RecordingMiniGames::ClosePhotoShootHud() {
  Note("ClosePhotoShootHud");
  photoShootHudOpen = false;
}

void RecordingMiniGames::ClearMiniGameChips() { Note("ClearMiniGameChips"); }

void RecordingMiniGames::SetPhotoShootChatOffset(bool value) { Note("SetPhotoShootChatOffset", value); }

void RecordingMiniGames::AddRouletteModel(const std::string& guid, engine::Behaviour& /*table*/) {
  Note("AddRouletteModel", guid);
}

void RecordingMiniGames::SetRoulettePlacementObjectId(engine::SceneObject& view, int objectId) {
  Note("SetRoulettePlacementObjectId", view.name(), objectId);
}

void RecordingMiniGames::SetRouletteInfo(std::int64_t actorId, const std::string& guid,
                                         const KVNF::PCCasinoActor_Roulette* info, std::int64_t timestamp) {
  // Only the presence of info is logged; its contents are not read and the pointer is not kept.
  Note("SetRouletteInfo", actorId, guid, info != nullptr, timestamp);
}

void RecordingMiniGames::EnterRouletteMode(const std::string& tagID) { Note("EnterRouletteMode", tagID); }
