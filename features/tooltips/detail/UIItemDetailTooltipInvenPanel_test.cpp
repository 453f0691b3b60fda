/*
 * Drives the item detail panel through its public calls and checks what ends up visible: texts,
 * active flags, button states and placement marks. The fixture opens a small set of item tables,
 * registers the templates, builds the panel under a canvas and puts recording fakes behind the
 * service faces. A test typically builds an item record, shows it with one of the fill calls and
 * then reads the panel's template references. Sprites and the dye section arrive by asynchronous
 * load, so tests that wait for them step frames.
 */
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/rows/GameStorageUIData.h"
#include "data/rows/GameStructureData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "features/tooltips/detail/UIItemTooltipDyeColor.h"
#include "features/tooltips/detail/UIItemTooltipSymbolItem.h"
#include "features/tooltips/source/UIItemDropInfomationPanel.h"
#include "features/tooltips/testing/TooltipTestBed.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorldMap.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

// Item 10 is the equipment case, with a drop source, a model and two dye slots; item 20 is the
// plain case with none of these. Items 30 and 40 are housing pieces that differ in itemtype, which
// decides between the wall and the floor mark. Changing a row here shifts the expectations of
// several tests.
class DetailTooltipPanelTest : public TooltipTestBed {
 protected:
  // The order matters: rows are added before OpenTables, templates before Pack, and the panel is
  // created last because it is built from a packed template.
  void SetUp() override {
    TooltipTestBed::SetUp();
    tables.Add("GameItemData", R"([
      {"Key": 10, "stringIdx": "item_10", "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1,
       "drop_monster": ["mon_1"], "model_pc": "m_sword", "dyeCount": 2},
      {"Key": 20, "stringIdx": "item_20", "sort": "use", "itemtype": "potion"},
      {"Key": 30, "stringIdx": "item_30", "sort": "housing", "itemtype": "walldeco", "model_mon": "m_frame"},
      {"Key": 40, "stringIdx": "item_40", "sort": "housing", "itemtype": "table", "model_mon": "m_table"}])")
        .Add("GameStorageUIData", R"([{"key": 1, "TabTop": 1, "TabSecond": "weapon", "itemType": "sword"},
                                      {"key": 2, "TabTop": 1, "TabSecond": "consume", "itemType": "potion"}])");
    // Cleared before the tables open and again in TearDown, so that storage rows held statically
    // do not carry over from one test to the next.
    GameStorageUIData::Clear();
    OpenTables();
    strings.texts = {{"item_10_name", "Iron Sword"}, {"invenUI_equip", "Equipped"}};
    // The two panels are registered under their path with ".template" appended, while the dye
    // section's constant is used as it stands.
    AddTemplate(std::string(UIItemDetailTooltipInvenPanel::kTemplatePath) + ".template", "UIItemDetailTooltipInvenPanel",
                [](engine::SceneObject& root) { UIItemDetailTooltipInvenPanel::BuildTemplate(root); });
    AddTemplate(UIItemTooltipDyeColor::kTemplatePath, "UIItemTooltipDyeColor", UIItemTooltipDyeColor::BuildTemplate);
    AddTemplate(std::string(UIItemDropInfomationPanel::kTemplatePath) + ".template", "UIItemDropInfomationPanel",
                UIItemDropInfomationPanel::BuildTemplate);
    Pack();
    panel = UIItemDetailTooltipInvenPanel::CreateOrGetDefault(canvas->transform());
    ASSERT_NE(panel, nullptr);
    frames.Step();
  }

  void TearDown() override {
    GameStorageUIData::Clear();
    TooltipTestBed::TearDown();
  }

  // Instance id 5 and table key 10 differ on purpose: itemInstanceID() must answer 5, while the
  // tutorial value must answer 10.
  UIItemDetailTooltipInvenPanel::Item Sword(bool equipped = false) {
    KVNF::InvenItem r = Record(5, 10);
    r.set_equipped(equipped);
    r.add_enable(10);  // pictorial
    r.add_icon_badge(6);  // not tradeable
    r.mutable_item()->add_color(0xFF0000FFu);
    return Copy(r);
  }
  // Indexes without a bounds check, so the panel must have filled its symbols first; the header
  // test asserts at least four before calling it.
  bool Banned(int symbol) const { return panel->symbols()[symbol]->acBanImg->activeSelf(); }

  UIItemDetailTooltipInvenPanel* panel = nullptr;
  // Each fake is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes first and is not left pointing at a dead fake.
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
};

// A tutorial step points at the tooltip of an item by its key: the panel is
// found as a target on its own object and answers the shown item's key.
TEST_F(DetailTooltipPanelTest, ATutorialFindsThePanelAndReadsTheShownItemsKey) {
  // Held as a plain Component, the panel shows nothing of the interface in its static type, so the
  // dynamic_cast has to find it at run time, as a lookup over an object's components would.
  engine::Component* part = panel;
  auto* target = dynamic_cast<ITutorialDynamicItem*>(part);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetTutorialDynamicItemValue(1, "tooltip"), TutorialDynamicValue(-1)) << "nothing shown";
  panel->Show(Sword(), nullptr);
  EXPECT_EQ(target->GetTutorialDynamicItemValue(1, "tooltip"), TutorialDynamicValue(10));
  // The sword is still shown here: only value type 1 yields the key, and type 0 gives -1 whatever
  // is on display.
  EXPECT_EQ(target->GetTutorialDynamicItemValue(0, "tooltip"), TutorialDynamicValue(-1));
}

TEST_F(DetailTooltipPanelTest, EquipmentWithoutAnElementShowsTheNoneElementsIcon) {
  const auto none = std::make_unique<engine::Sprite>("none", 8, 8);
  // The asset bed's core is the one provided while a test runs.
  core_.attributeSprites["none"] = none.get();
  panel->Show(Sword(), nullptr);  // no attribute entry
  EXPECT_EQ(panel->acAttribute->sprite(), none.get());
  // The second way to have no element: the entry exists but holds 0. It must end at the same
  // sprite as a record without the entry.
  KVNF::InvenItem r = Record(7, 10);
  KVNF::TextItem* attribute = r.add_property();
  attribute->set_id(14);
  attribute->set_fvalue(0);  // element 0: none
  panel->Show(Copy(r), nullptr);
  EXPECT_EQ(panel->acAttribute->sprite(), none.get());
}

TEST_F(DetailTooltipPanelTest, ATutorialStepFindsTheTooltipByTheItemItShows) {
  panel->Show(Sword(), nullptr);
  EXPECT_EQ(widgetsTutorials.FindTarget(UIItemDetailTooltipInvenPanel::kTutorialTag, 0, 10), panel->sceneObject());
  // The tag matches and the panel is visible, so only the differing item key can make this lookup
  // fail.
  EXPECT_EQ(widgetsTutorials.FindTarget(UIItemDetailTooltipInvenPanel::kTutorialTag, 0, 20), nullptr);
}

TEST_F(DetailTooltipPanelTest, TheHeaderShowsNameEquippedMarkElementAndSymbols) {
  panel->Show(Sword(true), nullptr);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_EQ(panel->acItemNameText->text(), "Iron Sword");
  EXPECT_TRUE(panel->acTitle->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->acAttribute->sceneObject()->activeSelf());
  EXPECT_EQ(panel->itemInstanceID(), 5);
  // Stops the test here if the symbols were not built, since Banned would otherwise read past the
  // end of the vector.
  ASSERT_GE(panel->symbols().size(), 4u);
  EXPECT_TRUE(Banned(0)) << "not tradeable";
  EXPECT_TRUE(Banned(1)) << "no enchanting";
  EXPECT_FALSE(Banned(2));
  EXPECT_TRUE(Banned(3));
  EXPECT_TRUE(panel->acDropItemButton->button()->interactable());

  // The potion reverses the sword's results: it has no badge 6, so symbol 0 is not banned, and
  // enable entry 2 lifts the ban on symbol 1.
  KVNF::InvenItem potion = Record(6, 20);
  potion.add_enable(2);
  panel->Show(Copy(potion), nullptr);
  EXPECT_FALSE(panel->acTitle->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->acAttribute->sceneObject()->activeSelf()) << "no equipment";
  EXPECT_FALSE(Banned(0));
  EXPECT_FALSE(Banned(1));
  EXPECT_FALSE(panel->acDropItemButton->button()->interactable()) << "no drop sources";
  // Item 10 has a drop source and enabled this button under Show, so it is the making view that
  // turns it off.
  panel->SetForMaking(Sword());
  EXPECT_FALSE(panel->acDropItemButton->button()->interactable());
}

TEST_F(DetailTooltipPanelTest, TheLockToggleFollowsTheFlagAndIsDimmedInThePreview) {
  panel->Show(Sword(), nullptr);
  EXPECT_FALSE(panel->acItemLockButton->sceneObject()->activeSelf());
  panel->bShowLockImg = true;
  // Setting the flag does not change the panel by itself; the toggle appears with the next fill.
  panel->Show(Sword(), nullptr);
  EXPECT_TRUE(panel->acItemLockButton->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->acItemLockButton->interactable());
  EXPECT_EQ(panel->acLockImg->color(), engine::Color::White());
  // The collection preview keeps the toggle visible but not clickable, and the lock image takes
  // _disabledColor, whose alpha is 0.5.
  panel->SetForCollection(Sword());
  EXPECT_TRUE(panel->acItemLockButton->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->acItemLockButton->interactable());
  EXPECT_EQ(panel->acLockImg->color(), (engine::Color{1, 1, 1, 0.5f})) << "visibly dimmed";
}

TEST_F(DetailTooltipPanelTest, OnlyInfoHidesTheButtonsAndShortcutsOnEveryFill) {
  panel->_showType = UIItemTooltipShowType::OnlyInfo;
  // One button is switched on beforehand, so the hidden area cannot be put down to there being no
  // active button in it.
  panel->acEquipButton->sceneObject()->SetActive(true);
  panel->Set(Sword(), nullptr);
  EXPECT_FALSE(panel->acButtonArea->activeSelf());
  EXPECT_FALSE(panel->acShortCutButtonLayout->activeSelf());
}

// The section is loaded asynchronously, so its arrival may come after a close or a disable. The
// first half lets it arrive and checks that Close releases it; the second interrupts the showing
// while the load is pending.
TEST_F(DetailTooltipPanelTest, TheDyeSectionArrivesUnderTheContentOnlyForTheCurrentShowing) {
  panel->Show(Sword(), nullptr);
  for (int i = 0; i < 5 && !panel->dyeSection(); ++i) frames.Step();
  ASSERT_NE(panel->dyeSection(), nullptr);
  EXPECT_EQ(panel->dyeSection()->transform()->parent(), panel->content->transform());
  panel->Close();
  EXPECT_EQ(panel->dyeSection(), nullptr) << "released at close";

  panel->Show(Sword(), nullptr);
  // Switching the object off and on starts a new enabled period. The same five frames that
  // sufficed above then pass, so the null below means the result was dropped, not that it was
  // slow.
  panel->sceneObject()->SetActive(false);
  panel->sceneObject()->SetActive(true);
  for (int i = 0; i < 5; ++i) frames.Step();
  EXPECT_EQ(panel->dyeSection(), nullptr) << "requested in an earlier enabled period";
}

TEST_F(DetailTooltipPanelTest, AutoCloseClosesOnAReleaseOutsideOnly) {
  input.SetUseMouse(true);
  int closed = 0;
  panel->Show(Sword(), nullptr);
  panel->SetCloseCallback([&closed] { ++closed; });
  // The same outside tap is made before and after isAutoClose is set, which shows that the flag,
  // not the tap position alone, decides the closing.
  input.Tap(engine::testing::UiTestScene::PointOutside(panel->sceneObject()));
  EXPECT_TRUE(panel->IsShow()) << "without auto close";
  panel->isAutoClose = true;
  const engine::Vector3 centre = panel->transform()->position();
  input.Tap({centre.x, centre.y});
  EXPECT_TRUE(panel->IsShow());
  input.Tap(engine::testing::UiTestScene::PointOutside(panel->sceneObject()));
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(closed, 1);
  // Closing also forgets the item: the instance id falls from the sword's 5 back to -1.
  EXPECT_EQ(panel->itemInstanceID(), -1);
  EXPECT_EQ(panel->lockItemInvenType, 2);
  // Closing a panel that is already closed must not run the close callback a second time.
  panel->Close();
  EXPECT_EQ(closed, 1);
}

// On a phone the primary pointer is a finger: one lifted outside the panel
// closes it too, one lifted inside keeps it.
TEST_F(DetailTooltipPanelTest, AutoCloseAlsoClosesOnAFingerLiftedOutside) {
  input.SetUseMouse(false);
  int closed = 0;
  panel->Show(Sword(), nullptr);
  panel->SetCloseCallback([&closed] { ++closed; });
  panel->isAutoClose = true;
  const engine::Vector3 centre = panel->transform()->position();
  input.Tap({centre.x, centre.y});
  EXPECT_TRUE(panel->IsShow());
  input.Tap(engine::testing::UiTestScene::PointOutside(panel->sceneObject()));
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(closed, 1);
}

TEST_F(DetailTooltipPanelTest, TheSourcesButtonOpensTheSourcePanelOnceAndCloses) {
  // The UI manager is brought up and given a frame before the press, so that it is there when the
  // source panel opens.
  Core::UI::Manager::instance();
  frames.Step();
  int closed = 0;
  panel->Show(Sword(), nullptr);
  panel->SetCloseCallback([&closed] { ++closed; });
  panel->acDropItemButton->button()->onClick.Invoke();
  UIItemDropInfomationPanel* sources = UIItemDropInfomationPanel::Get();
  ASSERT_NE(sources, nullptr);
  EXPECT_TRUE(sources->IsShow());
  // Item 10 lists only a monster as its source, so the panel opens on the monster tab.
  EXPECT_EQ(sources->CurrentTab(), UIItemDropInfomationPanel::TabType::Monster);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(closed, 1);
  panel->Show(Sword(), nullptr);
  // The source panel from the first press is still open. The handler then does nothing, so the
  // detail panel stays up instead of closing.
  panel->OnClickDropItemBtn();
  EXPECT_TRUE(panel->IsShow()) << "the source panel is already shown";
}

TEST_F(DetailTooltipPanelTest, AStructureShowsItsBeautyPointsPlacementMarkAndSize) {
  strings.texts["housing_config_17"] = "No space";
  strings.texts["housing_config_20"] = "Takes space";
  struct Case {
    const char* name;
    int itemKey;
    std::optional<engine::Vector3Int> footprint;
    bool onWall;
    std::string sizeText;
  } cases[] = {
      {"a wall decoration with no depth", 30, engine::Vector3Int(2, 0, 3), true, "No space"},
      {"a wall decoration measured by x and y", 30, engine::Vector3Int(2, 1, 0), true, "Takes space"},
      {"a floor item of 2 by 3", 40, engine::Vector3Int(2, 0, 3), false, "Takes space"},
      {"a model without a setting", 40, std::nullopt, false, "No space"},
      {"a negative footprint", 40, engine::Vector3Int(-1, 1, 2), false, ""},
  };
  for (const Case& c : cases) {
    // Footprints are keyed by model name and the fake outlives the loop round, so an entry from
    // the previous case has to go before the next one is set.
    privateLand.footprints.clear();
    if (c.footprint) privateLand.footprints[c.itemKey == 30 ? "m_frame" : "m_table"] = *c.footprint;
    GameStructureData db;
    db.item_key = c.itemKey;
    db.point_type_value = 12500;
    // Switched on again in each round, because the previous showing turned it off and the check
    // below would otherwise pass by itself.
    panel->acEquipButton->sceneObject()->SetActive(true);
    panel->ShowStructureItem(db, Copy(Record(7, c.itemKey)));
    EXPECT_TRUE(panel->IsShow()) << c.name;
    EXPECT_EQ(panel->itemInstanceID(), 7) << c.name;
    EXPECT_EQ(panel->StructureSizeText->text(), c.sizeText) << c.name;
    EXPECT_EQ(panel->BatchPointText->text(), "12,500") << c.name;
    EXPECT_TRUE(panel->BatchPoint->activeSelf()) << c.name;
    EXPECT_TRUE(panel->HousingStructureIcon->activeSelf()) << c.name;
    EXPECT_FALSE(panel->_uiViewItemIcon->sceneObject()->activeSelf()) << c.name;
    EXPECT_FALSE(panel->acEquipButton->sceneObject()->activeSelf()) << c.name;
    EXPECT_EQ(panel->Side->enabled(), c.onWall) << c.name;
    EXPECT_EQ(panel->Bottom->enabled(), !c.onWall) << c.name;
    EXPECT_FALSE(panel->Land->enabled()) << c.name;
  }

  // The same panel object serves both modes, so an ordinary fill has to undo the housing parts and
  // bring the item icon back.
  panel->Show(Sword(), nullptr);
  EXPECT_FALSE(panel->BatchPoint->activeSelf()) << "an ordinary fill leaves the housing mode";
  EXPECT_FALSE(panel->HousingStructureIcon->activeSelf());
  EXPECT_TRUE(panel->_uiViewItemIcon->sceneObject()->activeSelf());
}

// A recipe's made item sits its name at x = 20 for equipment and at 0 for
// anything else, the height kept.
TEST_F(DetailTooltipPanelTest, TheMakingViewPlacesTheNameByWhetherTheItemIsEquipment) {
  // Read before any placement, so both cases compare against the template's own height.
  const float y = panel->acItemNameText->transform()->localPosition().y;
  struct Case {
    int key;
    float x;
  };
  // Equipment comes first, so the second case has to move the name back from 20 to 0 and cannot
  // pass on an untouched position.
  for (const Case& c : {Case{10, 20.0f}, Case{20, 0.0f}}) {
    const UIItemDetailTooltipInvenPanel::Item item = Copy(Record(5, c.key));
    panel->PlaceNameForMaking(*item);
    // The fill follows the placement, so this also checks that SetForMaking leaves the name where
    // it was put.
    panel->SetForMaking(item);
    EXPECT_EQ(panel->acItemNameText->transform()->localPosition().x, c.x) << c.key;
    EXPECT_EQ(panel->acItemNameText->transform()->localPosition().y, y) << c.key;
  }
}

}  // namespace
