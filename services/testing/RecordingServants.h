#pragma once

#include "net/connector/records/shared_items.pb.h"
#include "services/ServantsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the servant calls (provide it with ScopedFace); there is no source.
class RecordingServants : public ServantsFace, public RecordingDouble {
 public:
  Core::DataObserver::ISource* SetServantList(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) override {
    Note("SetServantList", list.size());
    return nullptr;
  }
  void SendSummonUnequip(int slotIndex) override { Note("SendSummonUnequip", slotIndex); }
  void OpenServantManagement() override { Note("OpenServantManagement"); }
  bool IsServantManagementOpen() override { return servantManagementOpen; }
  void CloseServantManagement() override {
    Note("CloseServantManagement");
    servantManagementOpen = false;
  }
  bool servantManagementOpen = false;
};
