/*
 * Declares a mini-game service double whose public fields are its controls: a test sets the
 * answers, runs the code it exercises, then inspects what was logged and what still waits.
 * Roulette state lives in two maps keyed by the same tag, and registered views stay after a
 * request, so one registration answers later requests too.
 */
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
  RecordingMiniGames();
  ~RecordingMiniGames() override;

  bool ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& /*update*/, std::int64_t timestamp) override;
  void SetPhotoShootChatOffset(bool value) override;
  // The pending roulette requests by tag; RegisterRoulette answers one.
  void GetRoulette(const std::string& tagID, std::function<void(const MirelRouletteCameraViews&)> callback) override;
  void RegisterRoulette(const std::string& tagID, const MirelRouletteCameraViews& views);
  // Writing to this map directly answers later requests but does not run a callback already
  // waiting; RegisterRoulette does both.
  std::map<std::string, MirelRouletteCameraViews> roulettes;
  std::map<std::string, std::function<void(const MirelRouletteCameraViews&)>> pendingRoulettes;
  void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& /*res*/) override;
  void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& /*res*/) override;
  bool IsPhotoShootHudOpen() override;

  // The answers of the queries.
  bool photoShootHudOpen = false;
  bool IsGameCabinetActive() override;
  std::vector<GameCabinetInfo> GameCabinets() override;
  void FocusScreenON(std::int64_t cabinetInstanceId) override;
  bool IsMiniGameModePlaying() override;
  bool gameCabinetActive = false;
  std::vector<GameCabinetInfo> cabinets;
  bool miniGameModePlaying = false;
  // Returned by ApplyRouletteUpdate whatever the update holds, so updates report false until a
  // test sets this.
  bool applyRouletteUpdate = false;
  void ClosePhotoShootHud() override;
  void ClearMiniGameChips() override;
  void AddRouletteModel(const std::string& guid, engine::Behaviour& table) override;
  void SetRoulettePlacementObjectId(engine::SceneObject& view, int objectId) override;
  void SetRouletteInfo(std::int64_t actorId, const std::string& guid, const KVNF::PCCasinoActor_Roulette* info,
                       std::int64_t timestamp) override;
  void EnterRouletteMode(const std::string& tagID) override;
};
