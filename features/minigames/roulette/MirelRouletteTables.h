#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/SceneLifecycle.h"

struct MirelRouletteCameraViews;

namespace engine {
class Behaviour;
}

namespace KVNF {
class PCCasinoActor_Roulette;
class PCUpdate;
}  // namespace KVNF

// The roulette tables as the other subsystems reach them through the
// mini-games face: field pushes, the actor spawn's casino state, loaded
// table models, the camera's view points and the clean-up of the chips and
// the registry with the play scene. It also registers the roulette's
// templates. Main thread only.
class MirelRouletteTables {
 public:
  // Interaction kind of a table NPC's type row.
  static constexpr int kRouletteInteraction = 2;

  MirelRouletteTables();
  ~MirelRouletteTables();
  MirelRouletteTables(const MirelRouletteTables&) = delete;
  MirelRouletteTables& operator=(const MirelRouletteTables&) = delete;

  // The roulette change of a push goes to the actor's table, at once or
  // when it registers; true when it was applied at once.
  bool ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& update, std::int64_t timestamp);
  // The table's view points, at once or when it registers; a later request
  // for the same tag replaces one still waiting.
  void GetRoulette(const std::string& tagID, std::function<void(const MirelRouletteCameraViews&)> callback);
  std::size_t PendingCameraRequests() const;
  // The table a loaded model's socket references registers under the
  // actor's guid; a component that is no table is ignored.
  void AddRouletteModel(const std::string& guid, engine::Behaviour& table);
  void SetRouletteInfo(std::int64_t actorId, const std::string& guid, const KVNF::PCCasinoActor_Roulette* info,
                       std::int64_t timestamp);
  // The casino state of a spawned actor reaches its table (at once or when
  // the table registers) when the actor is a roulette table; the answer is
  // whether it is one.
  static bool BindSpawnedTable(std::int64_t actorId, const std::string& guid, const KVNF::PCCasinoActor_Roulette* info,
                               std::int64_t timestamp);
  void ClearMiniGameChips();
  bool IsMiniGameModePlaying() const;

 private:
  struct Pending;
  std::shared_ptr<Pending> pending_;
  SceneLifecycle::Subscription play_;
};
