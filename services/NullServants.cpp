/*
 * Answers for servants when there are none: calls are noted on absent_, the management window
 * never counts as open and the list has no source.
 */
#include "services/NullServants.h"

ServantsFace& ServantsFace::Null() {
  static NullServants instance;
  return instance;
}

// The result is null, so test it before observing.
Core::DataObserver::ISource* NullServants::SetServantList(
    const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& /*list*/) {
  absent_.Note();
  return nullptr;
}

void NullServants::SendSummonUnequip(int /*slotIndex*/) { absent_.Note(); }

void NullServants::OpenServantManagement() { absent_.Note(); }

bool NullServants::IsServantManagementOpen() { return absent_.Note(), false; }

void NullServants::CloseServantManagement() { absent_.Note(); }
