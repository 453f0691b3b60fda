#pragma once

#include "services/CollectionsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the collections' calls (provide it with ScopedFace).
class RecordingCollections : public CollectionsFace, public RecordingDouble {
 public:
  void AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node, std::int32_t costumeGroupKey) override;
  void AddPictorialServantSection(Shortcut::Popup::UIPopupOpen* node, int actorKey, int group,
                                  int collectionNumber) override;
  void SendSkillListReq(int contentType, bool getPCstat) override;
  void SendSkillSlotSave(int skillKey, int slotIndex, int weaponIndex) override;
  void OpenPictorialBookPanel() override;
  void OpenCollectionPanel() override;
  void OpenConstellationPanel() override;
  void OpenStampPanel() override;
  void OpenCollectionPanelForItem(int sortKey, const KVNFCopyClass::InvenItem& item) override;
};
