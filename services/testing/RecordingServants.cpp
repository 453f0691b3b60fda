#include "services/testing/RecordingServants.h"

#include <vector>

#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

Core::DataObserver::ISource* RecordingServants::SetServantList(
    const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) {
  Note("SetServantList", list.size());
  return nullptr;
}

void RecordingServants::SendSummonUnequip(int slotIndex) { Note("SendSummonUnequip", slotIndex); }

void RecordingServants::OpenServantManagement() { Note("OpenServantManagement"); }

bool RecordingServants::IsServantManagementOpen() { return servantManagementOpen; }

void RecordingServants::CloseServantManagement() {
  Note("CloseServantManagement");
  servantManagementOpen = false;
}

void RecordingServants::SendServantListOwned(std::function<void()> onAnswer) {
  Note("SendServantListOwned");
  if (onAnswer) onAnswer();
}

bool RecordingServants::RemoveServant(int actorKey) {
  Note("RemoveServant", actorKey);
  return std::erase_if(ownedServants, [&](const OwnedServant& s) { return s.actorKey == actorKey; }) > 0;
}

engine::SceneObject* RecordingServants::OpenSoulStoneTooltipSection(const KVNFCopyClass::InvenItem& item,
                                                                    engine::Transform*) {
  Note("OpenSoulStoneTooltipSection", item.GetKey());
  return soulStoneSection;
}
