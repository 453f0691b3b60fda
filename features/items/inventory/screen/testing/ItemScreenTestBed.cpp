/*
 * Builds the recording doubles behind the inventory screens' tests and puts shared state in place
 * and away around each test. The constructor makes one Doubles object and binds the bed's
 * references into it, so a test reads and sets the very objects given to the faces. SetUp does not
 * call Prepare: a test calls it afterwards with its own tables.
 */
#include "features/items/inventory/screen/testing/ItemScreenTestBed.h"

#include "features/items/inventory/screen/UIInventoryPanel.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"
#include "ui/framework/testing/PopupWindowTemplates.h"

namespace items_test {

// Each ScopedFace stands right after the double whose address it takes. Members are destroyed in
// reverse order, so a face's scope ends before its double does; keep the pairs in this order.
struct ItemScreenTestBed::Doubles {
  ItemsTestFaces faces;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  ItemQueryModel manager;
  // Built from manager, so it must stay declared after it. The predicate answers false for every
  // record.
  MirelItemChangeControl change{manager.manager(), [](const KVNFCopyClass::InvenItem&) { return false; }};
};

// doubles_ is declared before the references in the class and is therefore initialized first;
// every reference here reads through it.
ItemScreenTestBed::ItemScreenTestBed()
    : doubles_(std::make_unique<Doubles>()),
      faces(doubles_->faces),
      hud(doubles_->faces.hud),
      items(doubles_->items),
      tooltips(doubles_->tooltips),
      combat(doubles_->combat),
      platform(doubles_->platform),
      tutorials(doubles_->tutorials),
      settings(doubles_->settings),
      world(doubles_->world),
      servants(doubles_->servants),
      manager(doubles_->manager),
      change(doubles_->change) {}

// Defaulted here because unique_ptr can delete Doubles only where the type is complete.
ItemScreenTestBed::~ItemScreenTestBed() = default;

void ItemScreenTestBed::SetUp() {
  UITestBed::SetUp();
  MirelNetowrkEventReceiver::ClearVariables();
}

void ItemScreenTestBed::Prepare(std::string_view texts, std::initializer_list<ui_test::StringFixture::Table> tables) {
  strings = std::make_unique<ui_test::StringFixture>(texts, tables);
  ui_test::AddPopupWindowTemplates(*this);
  Pack();
  faces.actors.SetControlActor(1);
  manager.SetItemCapacity(Define::Inventory::InvenType::CharInven, 60);
  UIInventoryPanel::SetItemModel(&manager.manager(), &change);
}

void ItemScreenTestBed::TearDown() {
  // Withdrawn first, while the manager and change control still exist; both live until the bed is
  // destroyed.
  UIInventoryPanel::SetItemModel(nullptr, nullptr);
  strings.reset();
  MirelNetowrkEventReceiver::ClearVariables();
  UITestBed::TearDown();
}

}  // namespace items_test
