/*
 * Passes server records, loaded models and camera requests on to the table registered under a tag.
 * When that table has not registered yet, records are copied into callbacks that the MirelRoulette
 * registry runs at registration, while camera requests wait here in Pending, at most one per tag.
 * AddRouletteModel is the step that registers a table and so releases what waits for it.
 */
#include "features/minigames/roulette/MirelRouletteTables.h"

#include <map>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/minigames/roulette/MirelChip.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteModeHost.h"
#include "features/minigames/roulette/MirelRouletteTemplates.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/ActorsFace.h"
#include "services/MiniGamesFace.h"

// The camera requests still waiting, by tag; the registry's callback asks
// for the latest one when the table registers.
struct MirelRouletteTables::Pending {
  std::map<std::string, std::function<void(const MirelRouletteCameraViews&)>> camera;
};

namespace {

MirelRouletteCameraViews ViewsOf(const MirelRoulette& table) {
  MirelRouletteCameraViews views;
  // A view point the table lacks leaves its position at the default.
  if (const engine::Transform* play = table.PlayRouletteCameraView()) views.playRouletteCameraView = play->position();
  if (const engine::Transform* bet = table.BettingCameraView()) views.bettingCameraView = bet->position();
  return views;
}

}  // namespace

// Pending is shared so that registry callbacks can hold it weakly and notice when this object has
// gone.
MirelRouletteTables::MirelRouletteTables() : pending_(std::make_shared<Pending>()) {
  MirelRouletteTemplates::Register();
  play_ = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [] { MirelRoulette::Cleanup(); }});
}

MirelRouletteTables::~MirelRouletteTables() = default;

bool MirelRouletteTables::ApplyRouletteUpdate(const std::string& guid, const KVNF::PCUpdate& update,
                                              std::int64_t timestamp) {
  // False is also the answer for a push that has no roulette change, so it does not tell that
  // something was queued.
  if (!update.has_update_casino_info() || !update.update_casino_info().has_update_roulette()) return false;
  if (MirelRoulette* table = MirelRoulette::GetRoulette(guid)) {
    table->ApplyPCUpdateCasinoActor_Roulette(&update.update_casino_info().update_roulette(), timestamp);
    return true;
  }
  // The callback may run long after the caller's push has gone, so it owns a copy. The push's own
  // timestamp goes with it.
  auto record = std::make_shared<KVNF::PCUpdateCasinoActor_Roulette>(update.update_casino_info().update_roulette());
  MirelRoulette::GetRoulette(guid, [record, timestamp](MirelRoulette* table) {
    table->ApplyPCUpdateCasinoActor_Roulette(record.get(), timestamp);
  });
  return false;
}

void MirelRouletteTables::GetRoulette(const std::string& tagID,
                                      std::function<void(const MirelRouletteCameraViews&)> callback) {
  if (MirelRoulette* table = MirelRoulette::GetRoulette(tagID)) {
    if (callback) callback(ViewsOf(*table));
    return;
  }
  // Read before the next line, whose operator[] would create the entry and make the tag look as if
  // it were waiting.
  const bool waiting = pending_->camera.count(tagID) > 0;
  pending_->camera[tagID] = std::move(callback);
  // The callback registered for the first request looks up the newest one when it runs, so a
  // second callback is not needed.
  if (waiting) return;
  std::weak_ptr<Pending> pending = pending_;
  MirelRoulette::GetRoulette(tagID, [pending, tagID](MirelRoulette* table) {
    std::shared_ptr<Pending> live = pending.lock();
    if (!live) return;
    const auto it = live->camera.find(tagID);
    if (it == live->camera.end()) return;
    // Taken out and erased before the call, so that a callback which asks for this tag again finds
    // no entry of its own in the map.
    auto answer = std::move(it->second);
    live->camera.erase(it);
    if (answer) answer(ViewsOf(*table));
  });
}

std::size_t MirelRouletteTables::PendingCameraRequests() const { return pending_->camera.size(); }

void MirelRouletteTables::AddRouletteModel(const std::string& guid, engine::Behaviour& component) {
  auto* table = dynamic_cast<MirelRoulette*>(&component);
  if (!table) return;
  // Set before registering, because registration runs the waiting callbacks, which should find the
  // tag in place.
  table->SetTagID(guid);
  MirelRoulette::AddRoulette(guid, table);
}

void MirelRouletteTables::SetRouletteInfo(std::int64_t actorId, const std::string& guid,
                                          const KVNF::PCCasinoActor_Roulette* info, std::int64_t timestamp) {
  BindSpawnedTable(actorId, guid, info, timestamp);
}

bool MirelRouletteTables::BindSpawnedTable(std::int64_t actorId, const std::string& guid,
                                           const KVNF::PCCasinoActor_Roulette* info, std::int64_t timestamp) {
  const std::optional<MirelPickActor> pick = ActorsFace::Get().PickActor(actorId);
  // An unknown actor or another kind of NPC queues nothing in the registry.
  if (!pick || pick->interactionNpcType != kRouletteInteraction) return false;
  std::shared_ptr<KVNF::PCCasinoActor_Roulette> record;
  // Null info stays a null record; the table still learns its actor id.
  if (info) record = std::make_shared<KVNF::PCCasinoActor_Roulette>(*info);
  MirelRoulette::GetRoulette(guid, [actorId, record, timestamp](MirelRoulette* table) {
    table->SetAID(actorId);
    table->ApplyPCCasinoActor(record.get(), timestamp);
  });
  return true;
}

void MirelRouletteTables::ClearMiniGameChips() {
  if (MirelChip* chip = MirelRouletteModeHost::CurrentChip()) chip->ClearAll();
}

bool MirelRouletteTables::IsMiniGameModePlaying() const {
  MirelRouletteModeHost* mode = MirelRouletteModeHost::Get();
  return mode && mode->IsRouletteMode();
}
