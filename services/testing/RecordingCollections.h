#pragma once

#include "services/CollectionsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the collections' calls (provide it with ScopedFace).
class RecordingCollections : public CollectionsFace, public RecordingDouble {
 public:
  void AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node, std::int32_t costumeGroupKey) override {
    Note("AddPictorialCostumeSection", node != nullptr, costumeGroupKey);
  }
  void SendSkillListReq(int contentType, bool getPCstat) override { Note("SendSkillListReq", contentType, getPCstat); }
  void OpenPictorialBookPanel() override { Note("OpenPictorialBookPanel"); }
  void OpenCollectionPanel() override { Note("OpenCollectionPanel"); }
  void OpenConstellationPanel() override { Note("OpenConstellationPanel"); }
  void OpenStampPanel() override { Note("OpenStampPanel"); }
};
