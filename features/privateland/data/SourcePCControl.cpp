/*
 * Hands the private-stage part of the own control record, full or as updates, to the private-land
 * sub-source.
 */
#include "features/privateland/data/SourcePCControl.h"

#include "net/connector/records/control.pb.h"

namespace Data::PCControl {

SourcePCControl& SourcePCControl::Set(const KVNF::PCControl* control) {
  SetIsUpdate(control != nullptr);
  if (!control) return *this;
  // A full record without the part passes null on, while the update overload skips entries that
  // lack it.
  privateLandState_.Set(control->has_private_stage_state() ? &control->private_stage_state() : nullptr);
  return *this;
}

SourcePCControl& SourcePCControl::Set(const google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate>* updates) {
  SetIsUpdate(updates != nullptr && !updates->empty());
  if (!updates) return *this;
  for (const KVNF::PCControlUpdate& update : *updates) {
    // Entries are passed on in list order.
    if (update.has_update_private_stage_state()) privateLandState_.Set(update.update_private_stage_state());
  }
  return *this;
}

}  // namespace Data::PCControl
