#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"

namespace engine {
class Behaviour;
class SceneObject;
}

namespace KVNF {
class PCCasinoActor_Roulette;
class PCUpdate;
class sc_gamecenter_ranking_list_res;
class sc_gamecenter_ranking_set_res;
}  // namespace KVNF

// Where the roulette camera looks in each of its views: the positions of
// the roulette's _playRouletteCameraView and _bettingCameraView.
struct MirelRouletteCameraViews {
  engine::Vector3 playRouletteCameraView;
  engine::Vector3 bettingCameraView;
};

// One arcade cabinet of the world (GameCabinet): its object's instance id,
// where it stands and whether its game pack has loaded.
struct GameCabinetInfo {
  std::int64_t instanceId = 0;
  engine::Vector3 position;
  bool hasGamePack = false;
};

// The mini-games: the roulette and the game cabinets. The mini-game mode's
// update, the roulette's clean-up and the cabinets' end follow the play
// scene through SceneLifecycle.
class MiniGamesFace {
 public:
  static constexpr std::string_view kFaceName = "mini-games";

  virtual ~MiniGamesFace() = default;

  static MiniGamesFace& Get() { return FaceSlot<MiniGamesFace>::Get(); }

  // The roulette of an actor takes an update; false without one.
  virtual bool ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& update, std::int64_t timestamp) = 0;
  // UI.HUD.PhotoShoot.UIHudPhotoShoot.SetChatOffset, when the photo HUD is open.
  virtual void SetPhotoShootChatOffset(bool value) = 0;
  // MirelRoulette.GetRoulette: `callback` gets the camera views of the
  // roulette of that tag at once when it is registered, else when it
  // registers; a later request for the same tag replaces a pending one.
  virtual void GetRoulette(const std::string& tagID, std::function<void(const MirelRouletteCameraViews&)> callback) = 0;
  // The game pack of the first cabinet whose pack and device ids match.
  virtual void OnResRankingList(const KVNF::sc_gamecenter_ranking_list_res& res) = 0;
  virtual void OnResSetRankingResult(const KVNF::sc_gamecenter_ranking_set_res& res) = 0;
  // UIHudPhotoShoot.IsOpened: the photo-mode HUD is open.
  virtual bool IsPhotoShootHudOpen() = 0;

  // GameCabinet.IsActive: a game cabinet is active.
  virtual bool IsGameCabinetActive() = 0;
  // GameCabinet's static list of the world's cabinets, in its order (none
  // without the mini-games), and FocusScreenON of the cabinet with that
  // instance id: full-screen play of its game.
  virtual std::vector<GameCabinetInfo> GameCabinets() = 0;
  virtual void FocusScreenON(std::int64_t cabinetInstanceId) = 0;
  // The play scene's mini-game mode (MirelPlayScene.GetMiniGameMode) exists
  // and its currentMode is not NONE.
  virtual bool IsMiniGameModePlaying() = 0;

  // UIHudPhotoShoot.CloseAll(false): the photo-mode HUD closes.
  virtual void ClosePhotoShootHud() = 0;
  // MirelChip.ClearAll: the mini-game mode's chips are cleared.
  virtual void ClearMiniGameChips() = 0;
  // MirelActorAssetLoadController.SetModelBaseInfo: the roulette table that
  // a loaded actor model's socket references registers under the actor's
  // guid (a component that is no table is ignored).
  virtual void AddRouletteModel(const std::string& guid, engine::Behaviour& table) = 0;
  // PrivateLand.ObjectView.LoadView: a placed object's loaded view hands
  // its object id to the roulette table among its children
  // (MirelRoulette.SetPlacementObjectId; an id of 0 is not kept); nothing
  // for a view without a table.
  virtual void SetRoulettePlacementObjectId(engine::SceneObject& view, int objectId) = 0;
  // The actor spawn, for every actor spawned from a server record: the
  // casino state of its record (null when none) reaches the actor's table
  // when the actor is one, at once or when its model registers it.
  virtual void SetRouletteInfo(std::int64_t actorId, const std::string& guid,
                               const KVNF::PCCasinoActor_Roulette* info, std::int64_t timestamp) = 0;
  // The NPC menu's roulette action: the play scene's mini-game mode enters
  // the roulette at the table of that tag (the NPC's guid), the camera
  // blending to it; nothing outside the play scene.
  virtual void EnterRouletteMode(const std::string& tagID) = 0;
};
