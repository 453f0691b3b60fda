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

bool RecordingServants::SendServantDetails(int actorKey, std::function<void()> onAnswer) {
  Note("SendServantDetails", actorKey);
  if (actorKey == 0) return false;
  detailAnswers.push_back(std::move(onAnswer));
  return true;
}

std::vector<int> RecordingServants::PictorialSkinItemKeys(int actorKey) {
  const auto it = pictorialSkins.find(actorKey);
  return it == pictorialSkins.end() ? std::vector<int>{} : it->second;
}
