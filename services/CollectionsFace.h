#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "services/FaceSlot.h"

namespace KVNF {
class sc_skill_change_res;
}
namespace KVNFCopyClass {
class InvenItem;
}

namespace Shortcut::Popup {
class UIPopupOpen;
}

// Collections and character growth: the pictorial book's sections that
// popup windows carry.
class CollectionsFace {
 public:
  static constexpr std::string_view kFaceName = "collections";

  virtual ~CollectionsFace() = default;

  static CollectionsFace& Get() { return FaceSlot<CollectionsFace>::Get(); }

  // Appends a ContextPopupPictorialCostume section (the pictorial
  // information of a costume group) to the popup node.
  virtual void AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node, std::int32_t costumeGroupKey) = 0;
  // Appends a ContextPopupPictorialServant section (the pictorial
  // information of a servant; group and slot in the book, -1 outside it).
  virtual void AddPictorialServantSection(Shortcut::Popup::UIPopupOpen* node, int actorKey, int group,
                                          int collectionNumber) = 0;
  // CharacterDevelopmentManager.SendSkillListReq(contentType, getPCstat):
  // asks the server for the skill list of a contents type; the answer runs
  // the one-shot receiver of `context` (0: none). The busy indicator shows
  // until the answer.
  static constexpr int kContentsTypeCharacter = 1;  // CHARACTER
  virtual void SendSkillListReq(int contentType, bool getPCstat, std::int64_t context = 0) = 0;
  // The fields of one skill change request; those not named are 0 or false.
  struct SkillChange {
    int action = 0;
    int key = 0;
    int value = 0;
    int subKey = 0;
    int slotValue = 0;
    int type = 0;
    int weaponIndex = 0;
    bool bcommit = false;
    int constellationKey = 0;
    int stampKey = 0;
  };
  // CharacterDevelopmentManager.SendSkillChangeReq: the busy indicator shows
  // until the answer, which raises the skill-change event.
  virtual void SendSkillChangeReq(const SkillChange& change) = 0;
  // The skill-change event of CharacterDevelopmentManager: every skill change
  // answer, whoever asked.
  using SkillChangeResListener = std::function<void(const KVNF::sc_skill_change_res&)>;
  virtual engine::EventToken AddSkillChangeResListener(SkillChangeResListener listener) = 0;
  virtual void RemoveSkillChangeResListener(engine::EventToken token) = 0;
  // CharacterDevelopmentManager.SendSkillChangeReq with the slot save
  // (action 3): the skill goes to that slot of the weapon-type row's index.
  virtual void SendSkillSlotSave(int skillKey, int slotIndex, int weaponIndex) = 0;
  // The content panels the HUD's content-open node pushes on the contents
  // top bar, without arguments: UIPictorialBookPanel, UICollectionPanel,
  // UIConstellationPanel and UIStampPanel.
  virtual void OpenPictorialBookPanel() = 0;
  virtual void OpenCollectionPanel() = 0;
  virtual void OpenConstellationPanel() = 0;
  virtual void OpenStampPanel() = 0;
  // The collection panel opened on the collection of a sort key (a
  // GameCollectionSortData key) for an item, as an item's tooltip leaves
  // for it; the panel keeps its own copy of the item.
  virtual void OpenCollectionPanelForItem(int sortKey, const KVNFCopyClass::InvenItem& item) = 0;
};
