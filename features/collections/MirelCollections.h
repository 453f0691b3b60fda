#pragma once

#include <cstdint>
#include <utility>

#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/model/CollectionManager.h"
#include "services/CollectionsFace.h"
#include "services/SceneLifecycle.h"

// Collections and character growth as the other subsystems reach them:
// the growth request layer (CharacterDevelopmentManager: skill list and
// change for the character, constellation, stamp and book skills, the
// constellation and stamp requests) and the collection model with its
// requests (CollectionManager) and the pictorial book's model with its
// requests (PictorialManager), all made with the face; their reply
// handlers register on first use, and the collection model is cleared
// when the play scene ends.
//
// The collection window (UICollectionPanel, a main content of the contents
// top bar) with its registration popup, stat filter popup and completion
// message has its built-in templates registered with the face, and so have
// the constellation window (UIConstellationPanel), the stamp window
// (UIStampPanel) and the reset confirmation popup the growth screens share
// (UIResetContentsPopup), and the pictorial book's servant, item and
// costume pages (sections of the popup window).
// Main thread only.
class MirelCollections final : public CollectionsFace {
 public:
  MirelCollections();
  MirelCollections(const MirelCollections&) = delete;
  MirelCollections& operator=(const MirelCollections&) = delete;

  CharacterDevelopmentManager& Growth() { return growth_; }
  CollectionManager& Collections() { return collections_; }
  PictorialManager& Pictorial() { return pictorial_; }

  void OpenCollectionPanel() override;
  void OpenCollectionPanelForItem(int sortKey, const KVNFCopyClass::InvenItem& item) override;
  void OpenConstellationPanel() override;
  // The stamp window (UIStampPanel), a main content of the top bar.
  void OpenStampPanel() override;
  // The pictorial book (UIPictorialBookPanel), a main content of the top bar.
  void OpenPictorialBookPanel() override;
  void SendSkillListReq(int contentType, bool getPCstat, std::int64_t context = 0) override {
    growth_.SendSkillListReq(contentType, getPCstat, nullptr, context, 0);
  }
  void SendSkillChangeReq(const SkillChange& change) override { growth_.SendSkillChangeReq(change); }
  engine::EventToken AddSkillChangeResListener(SkillChangeResListener listener) override {
    return growth_._EventSkillChangeRes.Add(std::move(listener));
  }
  void RemoveSkillChangeResListener(engine::EventToken token) override { growth_._EventSkillChangeRes.Remove(token); }
  void SendSkillSlotSave(int skillKey, int slotIndex, int weaponIndex) override;

  void AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node, std::int32_t costumeGroupKey) override;
  void AddPictorialServantSection(Shortcut::Popup::UIPopupOpen* node, int actorKey, int group,
                                  int collectionNumber) override;

 private:
  CharacterDevelopmentManager growth_;
  CollectionManager collections_;
  PictorialManager pictorial_;
  SceneLifecycle::Subscription playScene_;
};
