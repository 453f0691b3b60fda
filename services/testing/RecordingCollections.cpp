/*
 * Turns each call on the collections interface into a Note entry holding the method's name and its
 * plain arguments, so a test can read back what was asked for. Arguments that a note leaves out or
 * flattens are also kept in public vectors. Skill-change listeners go into a real event, which
 * AnswerSkillChange raises with the response the test hands in, so a request gets no answer until
 * the test gives one.
 */
#include "services/testing/RecordingCollections.h"

#include <utility>

#include "net/session/model/KVNFCopyClassInvenItem.h"

void RecordingCollections::AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node,
                                                      std::int32_t costumeGroupKey) {
  // The popup is noted as present or absent, since a pointer's value would differ from run to run.
  Note("AddPictorialCostumeSection", node != nullptr, costumeGroupKey);
}

void RecordingCollections::AddPictorialServantSection(Shortcut::Popup::UIPopupOpen* node, int actorKey, int group,
                                                      int collectionNumber) {
  Note("AddPictorialServantSection", node != nullptr, actorKey, group, collectionNumber);
}

void RecordingCollections::SendSkillListReq(int contentType, bool getPCstat, std::int64_t context) {
  // The context is left out of the note and goes to skillListContexts instead, one entry per
  // request in call order.
  Note("SendSkillListReq", contentType, getPCstat);
  skillListContexts.push_back(context);
}

void RecordingCollections::SendSkillChangeReq(const SkillChange& change) {
  Note("SendSkillChangeReq", change.action, change.key, change.value, change.subKey, change.weaponIndex,
       change.bcommit);
  skillChanges.push_back(change);
}

engine::EventToken RecordingCollections::AddSkillChangeResListener(SkillChangeResListener listener) {
  Note("AddSkillChangeResListener");
  // The returned token is what RemoveSkillChangeResListener needs to take this listener off the
  // event again.
  return skillChangeRes_.Add(std::move(listener));
}

void RecordingCollections::RemoveSkillChangeResListener(engine::EventToken token) {
  Note("RemoveSkillChangeResListener");
  skillChangeRes_.Remove(token);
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
