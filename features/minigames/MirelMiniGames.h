#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/minigames/cabinet/GamePackSource.h"
#include "features/minigames/mode/MirelMiniGameMode.h"
#include "features/minigames/roulette/MirelRouletteTables.h"
#include "services/MiniGamesFace.h"
#include "services/SceneLifecycle.h"

// The mini-games as the other subsystems reach them. The roulette tables
// (MirelRouletteTables) take the field pushes, the spawn's casino state
// and their loaded models, and answer the camera's view requests (at once
// or when the table registers; a later request for a tag replaces one
// still waiting).
//
// The game cabinets: the world's "GameCabinet" templates build them (the
// builder is registered while this object lives), their packs load from
// the shipped packs' folder (GameCenter/ beside the program), the ladder
// game runs the pack "ladder", and the ranking replies go to the first
// cabinet whose pack and cabinet ids match them. The skimlet pack "skimlet"
// is built of scene objects from its stage file.
//
// The play scene's mini-game mode (MirelMiniGameMode) is made on its first
// use while the play scene runs (the NPC menu's roulette action, a spawned
// actor's casino state), moves its chips each frame and ends with the
// scene.
//
// The photo-mode HUD and its filter view are registered here: the face
// answers whether the HUD is open, closes it and moves its bottom bar for
// the emoticon panel.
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
  void AddRouletteModel(const std::string& guid, engine::Behaviour& table) override;
  void SetRoulettePlacementObjectId(engine::SceneObject& view, int objectId) override;
  void SetRouletteInfo(std::int64_t actorId, const std::string& guid, const KVNF::PCCasinoActor_Roulette* info,
                       std::int64_t timestamp) override;
  void EnterRouletteMode(const std::string& tagID) override;

  // MirelPlayScene.GetMiniGameMode: the play scene's mode, made on first
  // use; null while no play scene runs.
  MirelMiniGameMode* GetMiniGameMode();

  // The camera requests still waiting for their roulette, by tag.
  std::size_t PendingRouletteRequests() const { return roulette_.PendingCameraRequests(); }
  // Where the shipped packs are read from.
  void SetGamePackRoot(std::filesystem::path root) { packRoot_ = std::move(root); }
  // A pack of the folder with the main program of its game; none without
  // its folder or for a pack id of no game.
  std::optional<GamePackSource> LoadGamePack(const std::string& packId) const;

 private:
  std::optional<GamePackSource> LoadSkimletPack() const;

  std::filesystem::path packRoot_;
  MirelRouletteTables roulette_;
  std::unique_ptr<MirelMiniGameMode> mode_;
  SceneLifecycle::Subscription play_;
};
