/*
 * Carries the private-land state from either a full control record or a single update. Both forms
 * write their items to PrivateLandObjectStates; only an update fills RemoveObjects.
 */
#include "features/privateland/data/SourcePrivateLandState.h"

namespace Data::PCControl {

SourcePrivateLandState& SourcePrivateLandState::Set(const KVNF::PCControlPrivateStage_State* state) {
  // The constructor starts this source unmarked, so each Set has to mark it. Marking comes before
  // the null return, so that being outside a private land is published too.
  SetIsUpdate(true);
  Values.IsPrivateLand = state != nullptr;
  if (!state) return *this;
  Values.FillDefaultInfo(state->has_default_info() ? &state->default_info() : nullptr, state->state(),
                         state->favorite());
  Values.TempEditObjectCount = state->temp_edit_count();
  PrivateLandObjectStates.assign(state->items().begin(), state->items().end());
  return *this;
}

SourcePrivateLandState& SourcePrivateLandState::Set(const KVNF::PCControlPrivateStage_State_Update& update) {
  SetIsUpdate(true);
  Values.FillDefaultInfo(update.has_update_default_info() ? &update.update_default_info() : nullptr, update.state(),
                         update.favorite());
  // Left empty rather than zero, so a reader can tell "no count given" from a count of 0.
  Values.TempEditObjectCount.reset();
  PrivateLandObjectStates.assign(update.update_items().begin(), update.update_items().end());
  RemoveObjects.assign(update.del_items().begin(), update.del_items().end());
  return *this;
}

void SourcePrivateLandState::OnReset() {
  Values.ResetPublication();
  PrivateLandObjectStates.clear();
  RemoveObjects.clear();
}

}  // namespace Data::PCControl
