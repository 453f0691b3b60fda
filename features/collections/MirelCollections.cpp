/*
 * Registers the collection, constellation, stamp and pictorial book screens once, in the
 * constructor, and opens them on request afterwards. The openers for the first three initialise
 * the model behind the screen before opening it. The book's model is initialised in the
 * constructor, so its opener only opens the panel. The two section methods open nothing
 * themselves; they append book content to a popup node given by the caller.
 */
#include "features/collections/MirelCollections.h"

#include <any>

#include "engine/core/SceneObject.h"
#include "features/collections/constellation/UIConstellationPanel.h"
#include "features/collections/constellation/UIResetContentsPopup.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/ContextPopupPictorialCostume.h"
#include "features/collections/book/ContextPopupPictorialServant.h"
#include "features/collections/book/UIViewPictorialCostume.h"
#include "features/collections/book/UIViewPictorialItem.h"
#include "features/collections/book/UIViewPictorialPrivateLandObject.h"
#include "features/collections/book/UIViewPictorialServant.h"
#include "features/collections/ui/UICollectionPanel.h"
#include "features/collections/ui/UICollectionRegistPopup.h"
#include "features/collections/ui/UICollectionStatFilterPopup.h"
#include "features/collections/ui/UICollectionTitleMessage.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/framework/UIPopupOpen.h"

using Core::UI::ViewTemplates;

// Each screen needs two registrations: its template with ViewTemplates, and the screen itself,
// through its own Register or through the Manager. A screen added here needs both.
MirelCollections::MirelCollections() {
  PictorialBookClasses::RegisterModules();
  pictorial_.Init();
  ViewTemplates::Register<UIPictorialBookPanel>();
  UIPictorialBookPanel::Register();
  ViewTemplates::Register<UI::Common::PopupWindow::UIViewPictorialServant>();
  Core::UI::Manager::Register<UI::Common::PopupWindow::UIViewPictorialServant>();
  ViewTemplates::Register<UI::Common::PopupWindow::UIViewPictorialItem>();
  Core::UI::Manager::Register<UI::Common::PopupWindow::UIViewPictorialItem>();
  ViewTemplates::Register<UI::Common::PopupWindow::UIViewPictorialCostume>();
  Core::UI::Manager::Register<UI::Common::PopupWindow::UIViewPictorialCostume>();
  ViewTemplates::Register<UI::Common::PopupWindow::UIViewPictorialPrivateLandObject>();
  Core::UI::Manager::Register<UI::Common::PopupWindow::UIViewPictorialPrivateLandObject>();
  ViewTemplates::Register<UICollectionPanel>();
  UICollectionPanel::Register();
  ViewTemplates::Register<UICollectionStatFilterPopup>();
  UICollectionStatFilterPopup::Register();
  ViewTemplates::Register<UICollectionTitleMessage>();
  UICollectionTitleMessage::Register();
  ViewTemplates::Register<UICollectionRegistPopup>();
  Core::UI::Manager::Register<UICollectionRegistPopup>();
  ViewTemplates::Register<UIConstellationPanel>();
  UIConstellationPanel::Register();
  ViewTemplates::Register<UIResetContentsPopup>();
  UIResetContentsPopup::Register();
  ViewTemplates::Register<UIStampPanel>();
  UIStampPanel::Register();
  // The callback captures this, which stays valid because the class cannot be copied. The
  // subscription is the last member and so is destroyed before collections_, which the callback
  // uses. Only the collection model is cleared; growth_ and pictorial_ keep their state.
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [this] { collections_.Clear(); }});
}

void MirelCollections::OpenCollectionPanel() {
  // Runs at every opening, also after the play scene's end has cleared the model, so Init has to
  // tolerate repeated calls.
  collections_.Init();
  UICollectionPanel::Open();
}

void MirelCollections::OpenCollectionPanelForItem(int sortKey, const KVNFCopyClass::InvenItem& item) {
  collections_.Init();
  // The panel receives the values by position, sort key first and item second. std::any holds
  // copies, so the caller's item need not outlive the call, but a reader must ask for exactly int
  // and InvenItem, as any_cast does not convert.
  UICollectionPanel::Open({std::any(sortKey), std::any(item)});
}

void MirelCollections::OpenConstellationPanel() {
  // The constellation and stamp windows share this model, and either may be opened first, so both
  // openers initialise it.
  growth_.Init();
  UIConstellationPanel::Open();
}
void MirelCollections::SendSkillSlotSave(int skillKey, int slotIndex, int weaponIndex) {
  // A slot save is a skill change with a fixed action, where the slot travels in value: saving
  // skill 501 to slot 3 sends key 501 and value 3.
  growth_.SendSkillChangeReq({.action = CharacterDevelopmentManager::PROTO_SKILLCHANGE_ID_SLOTSAVE,
                              .key = skillKey,
                              .value = slotIndex,
                              .weaponIndex = weaponIndex});
}

void MirelCollections::OpenStampPanel() {
  growth_.Init();
  UIStampPanel::Open();
}
void MirelCollections::OpenPictorialBookPanel() { UIPictorialBookPanel::Open(); }

void MirelCollections::AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node, std::int32_t costumeGroupKey) {
  // A null node is ignored, so a caller without a popup needs no check of its own.
  if (node) node->AddContens<UI::Common::PopupWindow::ContextPopupPictorialCostume>()->Set(costumeGroupKey);
}

void MirelCollections::AddPictorialServantSection(Shortcut::Popup::UIPopupOpen* node, int actorKey, int group,
                                                  int collectionNumber) {
  // Actor key, group and collection number are all plain ints, so the compiler would not notice if
  // two of them were swapped.
  if (node) node->AddContens<UI::Common::PopupWindow::ContextPopupPictorialServant>()->Set(actorKey, group, collectionNumber);
}
