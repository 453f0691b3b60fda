/*
 * Answers the collections calls when there is no collections subsystem: each command only calls
 * absent_.Note() and returns, leaving its arguments unread.
 */
#include "services/NullCollections.h"

CollectionsFace& CollectionsFace::Null() {
  // Constructed once, on the first call, and shared by later callers, who get a reference and must
  // not delete it.
  static NullCollections instance;
  return instance;
}

void NullCollections::AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* /*node*/,
                                                 std::int32_t /*costumeGroupKey*/) {
  absent_.Note();
}

void NullCollections::SendSkillListReq(int /*contentType*/, bool /*getPCstat*/) { absent_.Note(); }

void NullCollections::OpenPictorialBookPanel() { absent_.Note(); }

void NullCollections::OpenCollectionPanel() { absent_.Note(); }

void NullCollections::OpenConstellationPanel() { absent_.Note(); }

void NullCollections::OpenStampPanel() { absent_.Note(); }
