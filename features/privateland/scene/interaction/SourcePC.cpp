/*
 * Turns actor records, full or partial, into five parallel lists keyed by the same
 * DataPrivateLandActor. Each record first goes through ActorOf; one that names no placed object
 * adds nothing, otherwise the actor is listed and then whichever parts the record carries. The
 * lists are handed on as sub-sources, from which targets such as TargetCrop and
 * TargetPrivateLandActor read.
 */
#include "features/privateland/scene/interaction/SourcePC.h"

#include <optional>
#include <string>

#include "features/privateland/scene/interaction/PrivateLandActorGuid.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"

namespace Data::PC {

namespace {

// The working-object actor of an instance id: the actor manager's guid,
// else the record's own. None for an actor of no placed object.
std::optional<DataPrivateLandActor> ActorOf(std::int64_t actorId, const std::string& recordGuid) {
  // The actor manager's guid wins over the record's. Updates pass an empty record guid, so they
  // depend on the manager alone.
  std::string guid = ActorsFace::Get().Guid(actorId);
  if (guid.empty()) guid = recordGuid;
  const std::optional<std::int32_t> objectId = PrivateLandActorGuid::ObjectId(guid);
  if (!objectId) return std::nullopt;
  // The actor is filed under the capsule loaded at this moment, since the record itself is not
  // asked for one.
  return DataPrivateLandActor{*objectId, actorId, guid, MirelEnterPacketContext::getDefault()->loadedCapsuleGUID(), 0};
}

}  // namespace

SourcePC& SourcePC::Set(const List<KVNF::PC>& pcs) {
  for (const KVNF::PC& pc : pcs) Set(pc);
  return *this;
}

SourcePC& SourcePC::Set(const KVNF::PC& pc) {
  // Marked before the actor is resolved, so even a record that adds nothing counts as an update.
  SetIsUpdate(true);
  const std::optional<DataPrivateLandActor> actor = ActorOf(pc.id(), pc.guid());
  if (!actor) return *this;
  actors_.Add(*actor);
  if (pc.has_gauge_state()) gauges_.Add({*actor, pc.gauge_state()});
  if (!pc.has_interaction_state()) return *this;
  const KVNF::PCInteractionAction& state = pc.interaction_state();
  if (state.has_housing_game()) gameMachines_.Add({*actor, state.housing_game()});
  if (state.has_housing_crops()) crops_.Add({*actor, state.housing_crops()});
  if (!state.action_remain_times().empty()) remainTimes_.Add({*actor, state.action_remain_times()});
  return *this;
}

SourcePC& SourcePC::Set(const List<KVNF::PCUpdate>& updates) {
  // An empty list leaves the update mark as it was.
  if (updates.empty()) return *this;
  SetIsUpdate(true);
  for (const KVNF::PCUpdate& update : updates) {
    const std::optional<DataPrivateLandActor> actor = ActorOf(update.id(), std::string());
    if (!actor) continue;
    actors_.Add(*actor);
    if (update.has_gauge_state()) gauges_.Add({*actor, update.gauge_state()});
    // The gauge is handled first because it can come without any interaction change.
    if (!update.has_update_interaction_state()) continue;
    const KVNF::PCInteractionActionUpdate& state = update.update_interaction_state();
    for (const auto& game : state.update_housing_game()) gameMachines_.Add({*actor, game});
    for (const auto& crop : state.update_housing_crops()) crops_.Add({*actor, crop});
    if (!state.update_action_remain_times().empty()) {
      // Only the first entry is used, and it holds the whole list of times.
      remainTimes_.Add({*actor, state.update_action_remain_times(0).update_action_remain_times()});
    }
  }
  return *this;
}

Core::DataObserver::ISource* SourcePC::OnGetSubSource(int index) {
  // The indices have to cover 0 to 4, matching OnGetSubSourceCount; a new list needs both changed.
  switch (index) {
    case 0:
      return &actors_;
    case 1:
      return &crops_;
    case 2:
      return &gauges_;
    case 3:
      return &remainTimes_;
    case 4:
      return &gameMachines_;
    default:
      return nullptr;
  }
}

}  // namespace Data::PC
