/*
 * Builds equipment panels from their template in a test scene and checks which items the slots
 * show and what is reported or opened when a slot is switched on. The fixture loads small item and
 * slot tables, wears four items and installs recording services, so tests can check calls and
 * their arguments. Records and service answers are set before Make, which ends in Show, or are
 * followed by another Show. A test first holds a touch on a view and then switches a slot on,
 * because the panel looks for the view under the pointer.
 */
#include "features/items/presets/UIEquipPresetPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIItemAttributeFX.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using PresetType = UIEquipPreset::PresetType;

// Keys: 500 a sword, 510 a helmet, 511 body armour, 512 a look body, 513
// a necklace, 514 a cape of slot 116, 515 an orb of slot 3.
class EquipPresetPanel : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The slot column holds table numbers, not view positions: the helmet's 2 becomes position 0,
    // the shield's 15 position 3 and the cape's 116 position 6. Number 42 matches no position, and
    // the sword 500 has no slot row at all yet is expected at position 1.
    tables
        .Add("GameItemData", R"([
          {"Key": 500, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "icon": "sword"},
          {"Key": 510, "sort": "armor", "itemtype": "helmet", "equipItemSortType": 2, "icon": "helmet"},
          {"Key": 511, "sort": "armor", "itemtype": "body", "equipItemSortType": 2, "icon": "body"},
          {"Key": 512, "sort": "costume", "itemtype": "body", "icon": "dress"},
          {"Key": 513, "sort": "accessory", "itemtype": "necklace", "equipItemSortType": 3, "icon": "neck"},
          {"Key": 514, "sort": "armor", "itemtype": "cape", "equipItemSortType": 2, "icon": "cape"},
          {"Key": 515, "sort": "orb", "itemtype": "orbslot3", "icon": "orb"},
          {"Key": 516, "sort": "armor", "itemtype": "odd", "equipItemSortType": 2},
          {"Key": 517, "sort": "armor", "itemtype": "glove", "equipItemSortType": 2},
          {"Key": 518, "sort": "armor", "itemtype": "shoe", "equipItemSortType": 2},
          {"Key": 519, "sort": "armor", "itemtype": "shield", "equipItemSortType": 2}])")
        .Add("GameItemEquipSlotData", R"([
          {"slot": 2, "sort": "armor", "itemtype": "helmet", "slot_type": 0},
          {"slot": 3, "sort": "armor", "itemtype": "body", "slot_type": 0},
          {"slot": 7, "sort": "accessory", "itemtype": "necklace", "slot_type": 0},
          {"slot": 116, "sort": "armor", "itemtype": "cape", "slot_type": 0},
          {"slot": 42, "sort": "armor", "itemtype": "odd", "slot_type": 0},
          {"slot": 4, "sort": "armor", "itemtype": "glove", "slot_type": 0},
          {"slot": 5, "sort": "armor", "itemtype": "shoe", "slot_type": 0},
          {"slot": 15, "sort": "armor", "itemtype": "shield", "slot_type": 0}])")
        .Open({}, true);
    GameItemEquipSlotData::ReadAll();
    items.hasItemQueryManager = true;
    // List 2 is the bag the panel asks for first and list 12 the costume bag; ids 1 to 3 are worn
    // with type 1 and id 4 with type 2.
    Wear(2, 1, 500, 1);
    Wear(2, 2, 510, 1);
    Wear(2, 3, 513, 1);
    Wear(12, 4, 512, 2);
    strings.texts["invenUI_equipment"] = "Equipment";
    strings.texts["invenUI_costume"] = "Costume";
  }
  // The panel goes first and a frame runs before the row caches are emptied. Those caches are
  // static, so rows left in them would be seen by the next test.
  void TearDown() override {
    if (panel) engine::SceneObject::Destroy(panel->sceneObject());
    frames.Step();
    GameItemEquipSlotData::CachedData.Clear();
    GameItemData::CachedData.clear();
    WidgetsTestBed::TearDown();
  }

  // Puts a worn record in a bag list; a panel already built shows it only after another Show. An
  // attribute of 0 adds no property, any other value is stored as property 14.
  void Wear(int inven, std::int64_t id, int key, int equippedType, int attribute = 0) {
    auto record = std::make_shared<KVNF::InvenItem>(InvenItemRecords::Record(id, key));
    if (attribute != 0) {
      KVNF::TextItem* element = record->add_property();
      element->set_id(14);
      element->set_fvalue(attribute);
    }
    record->set_equipped(true);
    record->set_equipped_type(equippedType);
    items.invenLists[inven].push_back(record);
  }
  // The panel of a use type, with the screen's observers added before its
  // set-up and the look switch given with it.
  UIEquipPresetPanel* Make(PresetType type, bool useTitle = true,
                           const std::function<void(UIEquipPresetPanel&)>& hooks = nullptr,
                           UIEquipPresetPanel::LookSwitch switchLook = nullptr) {
    engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>("Panel", canvas->transform());
    o->SetActive(false);
    UIEquipPresetPanel::BuildTemplate(*o);
    o->SetActive(true);
    panel = o->GetComponent<UIEquipPresetPanel>();
    // Observers come before SetInit because the set-up itself already reports a selection when a
    // switch is given.
    if (hooks) hooks(*panel);
    panel->SetInit(type, useTitle, std::move(switchLook));
    panel->Show();
    frames.Step();
    return panel;
  }
  UIEquipPreset* View(int i) const { return panel->uiEquipPresetArray[static_cast<std::size_t>(i)].Get(); }
  std::int64_t IdAt(int view, int slot) const {
    UIInvenItem* widget = View(view)->Slot(slot);
    return widget && widget->InvenItem() ? widget->InvenItem()->Id() : 0;
  }
  // A touch held on the view's title, clear of its slots.
  void TouchView(int i) {
    // The touch stays down until the test calls input.Release(), so the pointer is still inside
    // the view when a slot is switched on. Outside both views the panel would drop the request and
    // open nothing.
    input.Press(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(View(i)->_presetTitleObj->transform())));
    frames.Step();
  }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // Each ScopedFace is declared after the recorder it points at, so it is destroyed before that
  // recorder.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  UIEquipPresetPanel* panel = nullptr;
};

// Slot lookup is checked without a panel, from the table rows alone: a known slot number gives a
// position from 0 to 8, an unknown one gives -1.
TEST_F(EquipPresetPanel, ItemsFindTheirSlotByTheirRowsSlotNumber) {
  struct Case {
    int key;
    int position;
  } cases[] = {{500, 1}, {510, 0}, {511, 2}, {513, 7}, {514, 6}, {516, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(UIEquipPreset::GetEquipSlotIndex(*GameItemData::Find(c.key)), c.position) << c.key;
  }
  // An orb's number counts from 1, so orbslot3 gives index 2; an item that is no orb gives -1.
  EXPECT_EQ(UIEquipPreset::GetOrbSlotIndex(*GameItemData::Find(515)), 2);
  EXPECT_EQ(UIEquipPreset::GetOrbSlotIndex(*GameItemData::Find(510)), -1);
  EXPECT_EQ(UIEquipPreset::GetSlotIconPath(1), "UI/Mirel2/Inventory/qb_n_inventory_slot_icon_06.png");
  EXPECT_EQ(UIEquipPreset::GetSlotIconPath(9), "");
  EXPECT_TRUE(UIEquipPreset::IsAttributeableItem(3));
  EXPECT_FALSE(UIEquipPreset::IsAttributeableItem(1));
}

// Follows one touch from end to end: worn items are sorted into the two views, the sword's slot is
// switched on, its tooltip opens, and closing the tooltip leaves the slot off.
TEST_F(EquipPresetPanel, TheInventoryPanelShowsTheNormalAndLookEquipmentAndOpensATouchedItem) {
  Make(PresetType::INVENTORY);
  EXPECT_EQ(IdAt(0, 1), 1);
  EXPECT_EQ(IdAt(0, 0), 2);
  EXPECT_EQ(IdAt(0, 7), 3);
  EXPECT_EQ(IdAt(1, 2), 4);  // the look body
  // The dress is worn as a look only, so the body slot of the normal view stays empty.
  EXPECT_EQ(IdAt(0, 2), 0);
  EXPECT_EQ(panel->lstNormalEquippedItem().size(), 3u);
  EXPECT_EQ(panel->lstLookEquippedItem().size(), 1u);
  EXPECT_EQ(View(1)->_presetTitleText->text(), "Costume");

  TouchView(0);
  View(0)->Slot(1)->SetisOn(true);
  input.Release();
  ASSERT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(1,0)"));
  EXPECT_EQ(tooltips.lastIconTooltip->shortCutFlag, UIEquipPresetPanel::kAllShortCuts);
  EXPECT_EQ(tooltips.lastIconTooltip->lockInvenType, 2) << "the bag's lock button";
  // The use type is INVENTORY, but the recorder does not report the inventory panel as shown, and
  // the buttons follow that report.
  EXPECT_EQ(tooltips.lastIconTooltip->buttons, ItemIconTooltipRequest::Buttons::None)
      << "no equip button outside the inventory and the storage";
  EXPECT_TRUE(combat.Has("OnSelectedInvenItem(1,true,1,weapon,1)"));
  // The sword is no costume, so closing turns off the toggles of the normal view.
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(View(0)->Slot(1)->isOn());
}

// The panel's own tooltip position places its tooltip and leaves the
// holder's default position, which belongs to the screen shown, as it was.
TEST_F(EquipPresetPanel, ATouchedSlotsTooltipTakesThePanelsPositionAndKeepsTheHoldersDefault) {
  Make(PresetType::INVENTORY);
  // The holder gets {5, 6, 0} and the panel {100, 200, 0}: the tooltip must be shown with the
  // second, and the first must be back afterwards.
  tooltips.SetTooltipPosition({5, 6, 0});
  panel->SetTooltipPosition({100, 200, 0});
  TouchView(0);
  View(0)->Slot(1)->SetisOn(true);
  input.Release();
  ASSERT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(1,0)"));
  EXPECT_TRUE(tooltips.Has("SetTooltipPosition(100,200,0)"));
  EXPECT_EQ(tooltips.TooltipPosition(), (engine::Vector3{5, 6, 0}));

  // Second round without a holder default: afterwards the position must be absent rather than
  // zero.
  tooltips.ClearTooltipPosition();
  View(0)->Slot(1)->SetisOn(false);
  TouchView(0);
  View(0)->Slot(1)->SetisOn(true);
  input.Release();
  EXPECT_FALSE(tooltips.position.has_value()) << "no default stays behind";
}

// A touched slot's tooltip hands its lock changes and its right panel's
// buttons to the owner's hooks, and offers the buttons of the screen shown:
// in the enchant screens the lock (closing the tooltip) and the choice, not
// pressable for the item attached there, or the cancel for a chosen item.
TEST_F(EquipPresetPanel, ATouchedSlotsTooltipReachesTheOwnersHooksAndTheShownScreensButtons) {
  using Buttons = ItemIconTooltipRequest::Buttons;
  struct Case {
    const char* name;
    bool inventoryShown;
    bool storage;
    PresetType type;
    std::int64_t attached;  // the enchant screen's attached item
    bool chosen;            // the item is chosen for enchanting
    Buttons buttons;
    bool lockEnabled;
    bool choiceEnabled;
  };
  const Case cases[] = {
      {"the inventory screen", true, false, PresetType::INVENTORY, 0, false, Buttons::Equip, true, true},
      {"the storage", false, true, PresetType::STORAGE, 0, false, Buttons::EquipAndMove, true, true},
      {"the servant fusion beside the storage", false, true, PresetType::FUSION_SERVANT, 0, false, Buttons::None,
       true, true},
      {"the enchant screen", false, false, PresetType::ENCHANT_USER, 0, false, Buttons::Choice, true, true},
      {"the enchant screen's attached item", false, false, PresetType::ENCHANT_USER, 1, false, Buttons::Choice,
       false, false},
      {"an item chosen for the servant enchant", false, false, PresetType::ENCHANT_SERVANT, 0, true,
       Buttons::Cancel, true, true},
  };
  // The bar is offered in every case, yet only the case with the inventory shown may list it as an
  // inside object.
  engine::SceneObject* potionBar = engine::SceneObject::CreateWith<engine::RectTransform>("PotionBar", canvas->transform());
  combat.useItemSlotArea = potionBar->transform();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    items.inventoryPanelShown = c.inventoryShown;
    items.itemStoragePanel = c.storage;
    crafting.enchantAttachItemId = c.attached;
    crafting.enchantItems.clear();
    if (c.chosen) crafting.enchantItems.insert(1);
    std::vector<std::pair<std::int64_t, int>> locks;
    std::vector<std::pair<int, std::int64_t>> events;
    Make(c.type, false, [&](UIEquipPresetPanel& p) {
      p.Context.ItemLockChanged.Add([&locks](std::int64_t id, int state) { locks.emplace_back(id, state); });
      p.Context.TooltipEvent.Add([&events](int type, std::int64_t id) { events.emplace_back(type, id); });
    });
    // Emptied for each case, so the checks below cannot pass on the tooltip of the case before.
    tooltips.lastIconTooltip.reset();
    tooltips.twinTooltipExtraInsideArea.reset();
    TouchView(0);
    View(0)->Slot(1)->SetisOn(true);
    input.Release();
    ASSERT_TRUE(tooltips.lastIconTooltip);
    const ItemIconTooltipRequest& shown = *tooltips.lastIconTooltip;
    EXPECT_EQ(shown.buttons, c.buttons);
    EXPECT_EQ(shown.lockInvenType, 2);
    EXPECT_EQ(shown.lockEnabled, c.lockEnabled);
    // The skill HUD's potion bar (with the inventory shown) and, in the
    // inventory and the storage, the touched slot keep it open.
    std::vector<engine::SceneObject*> inside;
    // The order matters for the comparison: the panel sets the bar first and then appends the
    // touched slot.
    if (c.inventoryShown) inside.push_back(potionBar);
    if (c.type == PresetType::INVENTORY || c.type == PresetType::STORAGE) inside.push_back(View(0)->Slot(1)->sceneObject());
    std::vector<engine::SceneObject*> keptOpen;
    for (const auto& object : shown.extraInsideObjects) keptOpen.push_back(object.Get());
    EXPECT_EQ(keptOpen, inside);
    // There the touched slot alone then becomes the twin tooltip's extra
    // inside area, handed over as the view's own list.
    std::vector<engine::SceneObject*> handed;
    if (tooltips.twinTooltipExtraInsideArea)
      for (const auto& object : *tooltips.twinTooltipExtraInsideArea) handed.push_back(object.Get());
    const bool slotInside = c.type == PresetType::INVENTORY || c.type == PresetType::STORAGE;
    EXPECT_EQ(handed, slotInside ? std::vector<engine::SceneObject*>{View(0)->Slot(1)->sceneObject()}
                                 : std::vector<engine::SceneObject*>{});
    if (c.buttons == Buttons::Choice) {
      EXPECT_EQ(shown.choiceEnabled, c.choiceEnabled);
    }
    // The recorder keeps the calls of earlier cases, so the count is compared as a difference: it
    // must rise by 1 in the enchant screens and by 0 elsewhere.
    const int hidden = tooltips.Count("HideTwinTooltip");
    ASSERT_TRUE(shown.onLockChange);
    shown.onLockChange(1, 1);
    EXPECT_EQ(locks, (std::vector<std::pair<std::int64_t, int>>{{1, 1}}));
    const bool enchant = c.type == PresetType::ENCHANT_USER || c.type == PresetType::ENCHANT_SERVANT;
    EXPECT_EQ(tooltips.Count("HideTwinTooltip") - hidden, enchant ? 1 : 0) << "an enchant screen's lock closes it";
    ASSERT_TRUE(shown.onRightEvent);
    shown.onRightEvent(2, 1);
    EXPECT_EQ(events, (std::vector<std::pair<int, std::int64_t>>{{2, 1}}));
    // Nulling the member keeps TearDown from destroying this panel a second time.
    engine::SceneObject::Destroy(std::exchange(panel, nullptr)->sceneObject());
    frames.Step();
  }
}

// In the enchant screens a worn piece chosen for enchanting carries the
// check mark; a refill after the choice changed takes it off again.
TEST_F(EquipPresetPanel, TheEnchantScreensMarkTheWornPiecesChosenForEnchanting) {
  // The dimmer's picture is there already, as after its first load.
  const auto dim = std::make_unique<engine::Sprite>("dim", 8, 8);
  const auto withDimmer = [&dim](UIEquipPresetPanel& p) {
    for (UIInvenItem* slot : p.uiEquipPresetArray[0]->sceneObject()->GetComponentsInChildren<UIInvenItem>(true))
      slot->checkIconBackImg->SetSprite(dim.get());
  };
  for (const PresetType type : {PresetType::ENCHANT_USER, PresetType::ENCHANT_SERVANT}) {
    SCOPED_TRACE(static_cast<int>(type));
    crafting.enchantItems = {2};
    Make(type, true, withDimmer);
    const auto checked = [this](int slot) {
      engine::Image* mark = View(0)->Slot(slot)->checkIconBackImg.Get();
      return mark && mark->sceneObject()->activeSelf();
    };
    EXPECT_TRUE(checked(0)) << "the chosen helmet";
    EXPECT_FALSE(checked(1)) << "the sword is not chosen";
    crafting.enchantItems.clear();
    panel->Show();
    frames.Step();
    EXPECT_FALSE(checked(0));
    engine::SceneObject::Destroy(std::exchange(panel, nullptr)->sceneObject());
    frames.Step();
  }
  crafting.enchantItems = {2};
  Make(PresetType::INVENTORY, true, withDimmer);
  engine::Image* mark = View(0)->Slot(0)->checkIconBackImg.Get();
  EXPECT_FALSE(mark && mark->sceneObject()->activeSelf()) << "only the enchant screens mark the choice";
}

// A slot in the view behind may open only after the screen says yes. The test keeps the answer
// function and calls it by hand, first with false, then with true, with the touch held on the look
// view throughout.
TEST_F(EquipPresetPanel, ALookSlotOpensOnlyWhenTheOwnerAcceptsTheSwitch) {
  // The owner answers later, as a confirmation does.
  std::vector<int> asked;
  std::function<void(bool)> answer;
  Make(PresetType::INVENTORY, false, nullptr, [&](int mode, std::function<void(bool)> result) {
    asked.push_back(mode);
    answer = std::move(result);
  });
  EXPECT_TRUE(View(0)->IsSelected());
  // The selected view's title and icon take their second colour, the other's their first.
  for (int v : {0, 1}) {
    // Entry 0 of the colour list serves the title icon and entry 1 the title text; each has colour
    // 1 for selected and 0 for not.
    ASSERT_EQ(View(v)->_presetSaveColors.size(), 2u);
    const auto* colours = View(v)->_presetSaveColors[1].Get();
    EXPECT_EQ(View(v)->_presetTitleText->color(), colours->colors[v == 0 ? 1 : 0]);
  }
  UIInvenItem* lookBody = View(1)->Slot(2);
  TouchView(1);
  lookBody->SetisOn(true);
  EXPECT_EQ(asked, std::vector<int>{1});
  ASSERT_TRUE(answer);
  // The stored function is emptied before it is called, so the later ASSERT_TRUE(answer) proves
  // that a new question was asked.
  std::exchange(answer, nullptr)(false);
  // After a refusal nothing may be left behind: no tooltip, the slot off and the look view
  // unselected.
  EXPECT_EQ(tooltips.Count("ShowItemIconTwinTooltip"), 0);
  EXPECT_FALSE(lookBody->isOn());
  EXPECT_FALSE(View(1)->IsSelected());
  lookBody->SetisOn(true);
  ASSERT_TRUE(answer);
  std::exchange(answer, nullptr)(true);
  input.Release();
  EXPECT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(4,0)"));
  EXPECT_TRUE(View(1)->IsSelected());
  EXPECT_EQ(View(1)->_presetIconImage->color(), View(1)->_presetSaveColors[0]->colors[1]);
  EXPECT_EQ(View(0)->_presetIconImage->color(), View(0)->_presetSaveColors[0]->colors[0]);

  // Index 5 has to be ignored; both real views stay selectable.
  panel->SetInteractionEquipPreset(5, false);  // no such view
  EXPECT_TRUE(panel->IsInteractionEquipPreset(0));
  EXPECT_TRUE(panel->IsInteractionEquipPreset(1));
}

// Every selection asked for reaches the screen first, the refused and the
// unselectable ones included.
TEST_F(EquipPresetPanel, EverySelectionAskedForIsToldToTheScreenFirst) {
  std::vector<int> told;
  Make(
      PresetType::INVENTORY, false,
      [&](UIEquipPresetPanel& p) { p.Context.PresetChanged.Add([&](int index) { told.push_back(index); }); },
      [](int, std::function<void(bool)> result) { result(true); });
  EXPECT_EQ(told, std::vector<int>{0}) << "the set-up selects the normal view";
  std::vector<bool> answers;
  panel->SetSelectPreset(1, false, [&](bool ok) { answers.push_back(ok); });
  // From here the look view cannot be selected: the request is still told and answered true,
  // without the switch being asked. That gives 0, 1, 1 in told and two true answers.
  panel->SetInteractionEquipPreset(1, false);
  panel->SetSelectPreset(1, false, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(told, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
}

// The necklace, id 3, is worn throughout, but the dyeing view hides its slot and puts no item in
// it, while the sword still shows. The servant enchant panel hides the look view and still fills
// the normal one.
TEST_F(EquipPresetPanel, DyeingHidesTheNecklaceAndRingAndServantEnchantingHasOneView) {
  Make(PresetType::DYEING);
  EXPECT_FALSE(View(0)->Slot(7)->sceneObject()->activeSelf());
  EXPECT_FALSE(View(0)->Slot(8)->sceneObject()->activeSelf());
  EXPECT_EQ(IdAt(0, 7), 0);
  EXPECT_EQ(IdAt(0, 1), 1);
  engine::SceneObject::Destroy(panel->sceneObject());
  frames.Step();

  Make(PresetType::ENCHANT_SERVANT);
  EXPECT_FALSE(View(1)->sceneObject()->activeSelf());
  EXPECT_EQ(IdAt(0, 1), 1);
}

// With a row that is not open the lock appears for the storage as well as the inventory; only the
// inventory's click opens a message, because SetInit adds the handler for that use type alone.
TEST_F(EquipPresetPanel, TheCostumeLockCoversTheLookViewAndOnlyTheInventoryExplainsIt) {
  auto row = std::make_shared<GameContentsMapData>();
  tutorials.firstRows[UIEquipPresetPanel::kCostumeContents] = row;
  tutorials.conditionTexts[row.get()] = "Reach level 20";
  Make(PresetType::STORAGE);
  ASSERT_TRUE(panel->_contentsLockButton->sceneObject()->activeSelf());
  panel->_contentsLockButton->onClick.Invoke();
  EXPECT_EQ(hud.Count("OpenTopMessage"), 0);
  engine::SceneObject::Destroy(panel->sceneObject());
  frames.Step();

  Make(PresetType::INVENTORY);
  panel->_contentsLockButton->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessage(Reach level 20,3,100)"));
  // Opening the row is noticed at the next Show, which hides the lock.
  tutorials.openRows.insert(row.get());
  panel->Show();
  EXPECT_FALSE(panel->_contentsLockButton->sceneObject()->activeSelf());
}

// The four pieces start as two of attribute 2 and two of attribute 1, which is too few for a loop;
// a shield then brings attribute 2 to three, and those three slots alone loop.
TEST_F(EquipPresetPanel, ThreeArmourPiecesOfOneAttributeLoopTheirEffect) {
  // The default gear is removed first so that only pieces with a known attribute are worn.
  items.invenLists.clear();
  Wear(2, 10, 510, 1, 2);  // helmet
  Wear(2, 11, 511, 1, 2);  // body
  Wear(2, 12, 517, 1, 1);  // glove
  Wear(2, 13, 518, 1, 1);  // shoe
  Make(PresetType::INVENTORY);
  const auto loop = [&](int slot) { return View(0)->Slot(slot)->_uiItemAttributeFX->LoopAttribute(); };
  panel->UpdateAttributeEffect(2, true);  // two and two: no loop
  for (const int slot : {0, 2, 4, 5}) EXPECT_EQ(loop(slot), 0) << slot;
  EXPECT_EQ(View(0)->Slot(0)->_uiItemAttributeFX->GlowAttribute(), 2);

  Wear(2, 14, 519, 1, 2);  // a shield makes three of attribute 2
  // The shield reaches its slot only through this refill; the effect is updated afterwards, and
  // the loop is expected with isEquip false too.
  panel->Show();
  panel->UpdateAttributeEffect(2, false);
  for (const int slot : {0, 2, 3}) EXPECT_EQ(loop(slot), 2) << slot;
  for (const int slot : {4, 5}) EXPECT_EQ(loop(slot), 0) << slot;
  // Attribute 0 must leave the running loop as it is, so the helmet still answers 2.
  panel->UpdateAttributeEffect(0, true);  // no attribute: nothing
  EXPECT_EQ(loop(0), 2);
}



// Each slot registers under its view's tag and answers that tag with its own position, so slot 7
// of either view answers 7.
TEST_F(EquipPresetPanel, TheSlotsOfBothViewsAreTutorialTargetsAnsweringTheirSlotType) {
  Make(PresetType::INVENTORY);
  for (int view = 0; view < 2; ++view) {
    const char* tag = view == 0 ? UIEquipPreset::kNormalPartTag : UIEquipPreset::kLookPartTag;
    for (int slot = 0; slot < UIEquipPreset::kSlotCount; ++slot) {
      UIInvenItem* widget = View(view)->Slot(slot);
      ASSERT_NE(widget, nullptr);
      EXPECT_TRUE(tutorials.Has(std::string("RegisterDynamicTarget(") + widget->sceneObject()->name() + "," + tag + ")"))
          << view << "/" << slot;
      EXPECT_EQ(widget->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, tag), TutorialDynamicValue(slot));
    }
  }
  // Two views of nine slots make 18 registrations, so none is made twice.
  EXPECT_EQ(tutorials.Count("RegisterDynamicTarget"), 2 * UIEquipPreset::kSlotCount);
}

// Uses a bare view with no panel and no callbacks. The panel member stays null and TearDown skips
// it, so the test destroys the view itself.
TEST_F(EquipPresetPanel, TheMannequinsViewNamesNoSlotToTheTutorials) {
  UIEquipPreset* view = UIEquipPreset::BuildTemplate("Mannequin", canvas->transform(), 0);
  view->InitControl(EquipmentMode::NORMAL, PresetType::MANNEQUIN, false, false, nullptr, nullptr, nullptr);
  EXPECT_EQ(tutorials.Count("RegisterDynamicTarget"), 0);
  engine::SceneObject::Destroy(view->sceneObject());
}

}  // namespace
