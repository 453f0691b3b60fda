#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "services/CollectionsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the collections' calls (provide it with ScopedFace). The skill
// change requests are kept whole in `skillChanges` and the skill list
// requests' contexts in `skillListContexts`; AnswerSkillChange raises the
// skill-change event as the growth requests' answer does.
class RecordingCollections : public CollectionsFace, public RecordingDouble {
 public:
  std::vector<SkillChange> skillChanges;
  std::vector<std::int64_t> skillListContexts;

  void AnswerSkillChange(const KVNF::sc_skill_change_res& res) { skillChangeRes_.Invoke(res); }

  void AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node, std::int32_t costumeGroupKey) override;
  void AddPictorialServantSection(Shortcut::Popup::UIPopupOpen* node, int actorKey, int group,
                                  int collectionNumber) override;
  void SendSkillListReq(int contentType, bool getPCstat, std::int64_t context = 0) override;
  void SendSkillChangeReq(const SkillChange& change) override;
  engine::EventToken AddSkillChangeResListener(SkillChangeResListener listener) override;
  void RemoveSkillChangeResListener(engine::EventToken token) override;
  void SendSkillSlotSave(int skillKey, int slotIndex, int weaponIndex) override;
  void OpenPictorialBookPanel() override;
  void OpenCollectionPanel() override;
  void OpenConstellationPanel() override;
  void OpenStampPanel() override;
  void OpenCollectionPanelForItem(int sortKey, const KVNFCopyClass::InvenItem& item) override;

 private:
  engine::Event<const KVNF::sc_skill_change_res&> skillChangeRes_;
};
