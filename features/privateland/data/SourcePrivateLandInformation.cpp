/*
 * Copies a private-land state out of protobuf records for one publication. The full-state Set
 * fills SetObjects, while the update Set fills RetrieveObjectsId and UpdateObjects.
 * TargetInformation reads all three lists, and OnReset empties them.
 */
#include "features/privateland/data/SourcePrivateLandInformation.h"

#include "net/connector/records/control.pb.h"

namespace Data::PrivateLand {

SourcePrivateLandInformation& SourcePrivateLandInformation::Set(const KVNF::PCControlPrivateStage_State* information) {
  Values.IsPrivateLand = information != nullptr;
  if (!information) return *this;
  Values.FillDefaultInfo(information->has_default_info() ? &information->default_info() : nullptr,
                         information->state(), information->favorite());
  SetObjects.assign(information->items().begin(), information->items().end());
  Values.TempEditObjectCount = information->temp_edit_count();
  return *this;
}

SourcePrivateLandInformation& SourcePrivateLandInformation::Set(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate>* updates) {
  // Starts unmarked, so a null list or a push without a private-stage part leaves the source
  // unmarked.
  SetIsUpdate(false);
  if (!updates) return *this;
  for (const KVNF::PCControlUpdate& update : *updates) {
    if (!update.has_update_private_stage_state()) continue;
    const auto& part = update.update_private_stage_state();
    Values.FillDefaultInfo(part.has_update_default_info() ? &part.update_default_info() : nullptr, part.state(),
                           part.favorite());
    RetrieveObjectsId.assign(part.del_items().begin(), part.del_items().end());
    UpdateObjects.assign(part.update_items().begin(), part.update_items().end());
    // With no value here TargetInformation keeps the count it has; a zero would overwrite it.
    Values.TempEditObjectCount.reset();
    SetIsUpdate(true);
  }
  return *this;
}

void SourcePrivateLandInformation::OnReset() {
  Values.ResetPublication();
  SetObjects.clear();
  RetrieveObjectsId.clear();
  UpdateObjects.clear();
}

}  // namespace Data::PrivateLand
