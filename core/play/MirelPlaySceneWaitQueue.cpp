// MirelPlayScene: the queue of actors that wait for their capsule, with the
// commands, state updates and position corrections that arrive for them
// meanwhile.
#include <algorithm>

#include "core/play/MirelPlayScene.h"
#include "services/ActorsFace.h"
#include "engine/core/Time.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/WorldFace.h"

// Returns the first entry that matches both id and capsule, or null. The pointer leads into the
// queue itself, so it must not be kept across an insertion or removal.
MirelPlayScene::WaitAddActorData* MirelPlayScene::FindWaitEntry(std::int64_t id, const std::string& cuid) {
  for (WaitAddActorData& e : WaitAddActorQueue_) {
    if (e.id() == id && e.cuid == cuid) return &e;
  }
  return nullptr;
}

// Stores the update with every waiting entry of this actor and capsule. With an empty cuid or no
// match nothing is kept.
void MirelPlayScene::AddWaitUpdate(const KVNF::PCUpdate& pcUpdate, std::int64_t order_time_stamp,
                                   const std::string& cuid) {
  if (cuid.empty()) return;
  std::shared_ptr<const KVNF::PCUpdate> copy;
  for (WaitAddActorData& e : WaitAddActorQueue_) {
    if (e.id() != pcUpdate.id() || e.cuid != cuid) continue;
    // The message is copied at the first match only, and further matches share that copy. The copy
    // is needed because the caller's message is only borrowed.
    if (!copy) copy = std::make_shared<KVNF::PCUpdate>(pcUpdate);
    // nextOrder is one counter per entry, shared by updates, positions and commands.
    // AddActorsOfEntry relies on it to restore the order of arrival across the three lists.
    e.updates.push_back(WaitPCUpdate{copy, order_time_stamp, cuid, e.nextOrder++});
  }
}

void MirelPlayScene::AddWaitPosition(const KVNF::sc_channel_update_position_push& res, const std::string& cuid) {
  if (cuid.empty()) return;
  std::shared_ptr<const KVNF::sc_channel_update_position_push> copy;
  for (WaitAddActorData& e : WaitAddActorQueue_) {
    if (e.id() != res.id() || e.cuid != cuid) continue;
    if (!copy) copy = std::make_shared<KVNF::sc_channel_update_position_push>(res);
    e.positions.push_back(WaitPosition{copy, e.nextOrder++});
  }
}

void MirelPlayScene::AddWaitPCCommand(const KVNF::PCCommand& pcCommand, std::int64_t timestamp,
                                      const std::string& cuid) {
  if (cuid.empty()) return;
  std::shared_ptr<const KVNF::PCCommand> copy;
  for (WaitAddActorData& e : WaitAddActorQueue_) {
    if (e.id() != pcCommand.id() || e.cuid != cuid) continue;
    if (!copy) copy = std::make_shared<KVNF::PCCommand>(pcCommand);
    e.commands.push_back(WaitPCCommand{copy, timestamp, 0, cuid, e.nextOrder++});
  }
}

// Removes the first match only, while the overload without an id removes every entry of the
// capsule.
void MirelPlayScene::RemoveWaitAddActor(const std::string& cuid, std::int64_t id) {
  if (cuid.empty()) return;
  auto it = std::find_if(WaitAddActorQueue_.begin(), WaitAddActorQueue_.end(),
                         [&](const WaitAddActorData& e) { return e.id() == id && e.cuid == cuid; });
  if (it == WaitAddActorQueue_.end()) return;
  // Clear has to come before erase, which invalidates the iterator.
  it->Clear();
  WaitAddActorQueue_.erase(it);
}

void MirelPlayScene::RemoveWaitAddActor(const std::string& cuid) {
  // Walks backwards so that an erase shifts only entries already visited. With three entries i
  // takes 2, 1 and 0; with none the body never runs.
  for (std::size_t i = WaitAddActorQueue_.size(); i-- > 0;) {
    if (WaitAddActorQueue_[i].cuid != cuid) continue;
    WaitAddActorQueue_[i].Clear();
    WaitAddActorQueue_.erase(WaitAddActorQueue_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void MirelPlayScene::RemoveAllWaitAddActor() {
  for (WaitAddActorData& e : WaitAddActorQueue_) e.Clear();
  WaitAddActorQueue_.clear();
}

void MirelPlayScene::UpdateWaitAddActorQueue() {
  if (WaitAddActorQueue_.empty()) return;
  CheckUpdateWaitAddQueueTime += static_cast<float>(engine::Time::deltaTime());
  // The queue is checked once per kWaitQueuePassSeconds, not each frame. The clock restarts from
  // zero, so any surplus time is dropped, and it stands still while the queue is empty.
  if (CheckUpdateWaitAddQueueTime < kWaitQueuePassSeconds) return;
  CheckUpdateWaitAddQueueTime = 0.0f;
  WorldFace& world = WorldFace::Get();
  // The replay can shrink the queue under this loop. If entry 3 of four is replayed and two more
  // go with it, one is left, and i = 2 has to be skipped.
  for (std::size_t i = WaitAddActorQueue_.size(); i-- > 0;) {
    if (i >= WaitAddActorQueue_.size()) continue;  // the replay removed later entries
    // Entries whose capsule is still loading stay for a later pass.
    if (!world.IsLoadedCapsule(WaitAddActorQueue_[i].cuid)) continue;
    // The entry leaves the queue before its replay: what it replays is the
    // snapshot taken here, and a command that still finds no actor has no
    // entry to go back to.
    WaitAddActorData entry = std::move(WaitAddActorQueue_[i]);
    WaitAddActorQueue_.erase(WaitAddActorQueue_.begin() + static_cast<std::ptrdiff_t>(i));
    AddActorsOfEntry(entry);
    entry.Clear();
  }
}

// Adds the actor, then merges the three lists by order number. Commands 0 and 3, update 1 and
// position 2 run as command, update, position, command.
void MirelPlayScene::AddActorsOfEntry(WaitAddActorData& entry) {
  // Without actor data nothing is replayed, and the caller clears what had gathered.
  if (!entry.pc) return;
  if (entry.run_type == 0) {
    Relaystart_Res_AddActor(*entry.pc, entry.cuid, entry.ciid, entry.context, entry.timestamp, entry.adjustCapsule);
  } else {
    On_sc_channel_add_push_process_pc(*entry.pc, entry.cuid, entry.ciid, entry.timestamp, entry.moveType,
                                      entry.adjustCapsule);
  }
  // Commands, state updates and positions go to the actor in the order
  // they arrived, so that no change of hit points, buffs or state is lost.
  std::size_t c = 0, u = 0, p = 0;
  // The largest value marks a list that is used up, so it loses against any list with entries
  // left.
  const std::uint64_t none = ~std::uint64_t{0};
  while (c < entry.commands.size() || u < entry.updates.size() || p < entry.positions.size()) {
    const std::uint64_t oc = c < entry.commands.size() ? entry.commands[c].order : none;
    const std::uint64_t ou = u < entry.updates.size() ? entry.updates[u].order : none;
    const std::uint64_t op = p < entry.positions.size() ? entry.positions[p].order : none;
    // Order numbers within an entry differ, so a tie occurs only between used-up lists. The loop
    // condition keeps at least one list open, so the index read here is valid.
    if (oc <= ou && oc <= op) {
      const WaitPCCommand& w = entry.commands[c++];
      if (w.pcCommand) On_sc_channel_command_push_pccommand(*w.pcCommand, w.timestamp, w.cuid);
    } else if (ou <= op) {
      const WaitPCUpdate& w = entry.updates[u++];
      // The actor may be absent at this point, and then its update is dropped.
      if (w.pcUpdate && ActorsFace::Get().HasActor(w.pcUpdate->id())) {
        ApplyUpdateEvent(w.pcUpdate->id(), *w.pcUpdate, w.timeStemp, w.cuid);
      }
    } else {
      const WaitPosition& w = entry.positions[p++];
      if (w.position_push) On_sc_channel_update_position_push_process(*w.position_push);
    }
  }
}
