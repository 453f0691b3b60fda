#include "services/testing/RecordingCollections.h"

#include "net/session/model/KVNFCopyClassInvenItem.h"

void RecordingCollections::AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node,
                                                      std::int32_t costumeGroupKey) {
  Note("AddPictorialCostumeSection", node != nullptr, costumeGroupKey);
}

void RecordingCollections::AddPictorialServantSection(Shortcut::Popup::UIPopupOpen* node, int actorKey, int group,
                                                      int collectionNumber) {
  Note("AddPictorialServantSection", node != nullptr, actorKey, group, collectionNumber);
}

void RecordingCollections::SendSkillListReq(int contentType, bool getPCstat) {
  Note("SendSkillListReq", contentType, getPCstat);
}

void RecordingCollections::SendSkillSlotSave(int skillKey, int slotIndex, int weaponIndex) {
  Note("SendSkillSlotSave", skillKey, slotIndex, weaponIndex);
}

void RecordingCollections::OpenPictorialBookPanel() { Note("OpenPictorialBookPanel"); }

void RecordingCollections::OpenCollectionPanel() { Note("OpenCollectionPanel"); }

void RecordingCollections::OpenConstellationPanel() { Note("OpenConstellationPanel"); }

void RecordingCollections::OpenStampPanel() { Note("OpenStampPanel"); }

void RecordingCollections::OpenCollectionPanelForItem(int sortKey, const KVNFCopyClass::InvenItem& item) {
  Note("OpenCollectionPanelForItem", sortKey, item.Id());
}
