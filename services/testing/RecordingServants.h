#pragma once

#include "services/ServantsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the servant calls (provide it with ScopedFace); there is no source.
class RecordingServants : public ServantsFace, public RecordingDouble {
 public:
  Core::DataObserver::ISource* SetServantList(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) override;
  void SendSummonUnequip(int slotIndex) override;
  void OpenServantManagement() override;
  bool IsServantManagementOpen() override;
  void CloseServantManagement() override;
  void SendServantListOwned(std::function<void()> onAnswer) override;
  std::vector<OwnedServant> OwnedServants() override { return ownedServants; }
  bool RemoveServant(int actorKey) override;
  engine::SceneObject* OpenSoulStoneTooltipSection(const KVNFCopyClass::InvenItem& item,
                                                   engine::Transform* parent) override;
  bool servantManagementOpen = false;
  // What OwnedServants answers; SendServantListOwned runs its callback at once.
  std::vector<OwnedServant> ownedServants;
  // What OpenSoulStoneTooltipSection answers (none unless set).
  engine::SceneObject* soulStoneSection = nullptr;
};
