/*
 * These tests drive the single item tooltip through its controller and read the result from the
 * view. A test chains setters on the context, calls Show(), then checks labels, buttons and rows
 * on the object View() returns, or presses a button by invoking its onClick. Recording fakes stand
 * in for the services the tooltip calls, so an outgoing call is checked as a string such as
 * "OpenCollectionPanelForItem(42,11)". Taps go through the input fake and take effect when frames
 * are stepped. The context lives in the controller and is reset by ClearContext, while the view is
 * reused from one opening to the next, so several tests open it twice to catch state left over.
 */
#include "features/tooltips/single/ItemSingleTooltip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/ToolTipShortCutFlags.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "features/tooltips/detail/UIItemTooltipSymbolItem.h"
#include "features/tooltips/single/UIItemSingleTooltip.h"
#include "features/tooltips/testing/TooltipTestBed.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingExchange.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/Manager.h"
#include "util/MirelUtil.h"

namespace {

// Passed to SetInventoryControlType. The summon section tests depend on it, since the same item
// opened without it asks the servants for nothing.
constexpr int kInventory = 1;
// The same property id that the view's SetLevelRows looks up for the item level row, so the two
// numbers must change together.
constexpr int kItemLevel = 18;

// The shared single tooltip opened through its controller, over a popup
// layer that a tap can reach.
class ItemSingleTooltipTest : public TooltipTestBed {
 protected:
  // The template and the tables are added ahead of the Pack() and OpenTables() calls that follow
  // them. The player ends at level 30, above the potion's required level of 20, so the level gate
  // is open unless a test lowers controlActorLevel itself.
  void SetUp() override {
    TooltipTestBed::SetUp();
    AddTemplate(std::string(UIItemSingleTooltip::kTemplatePath) + ".template", "UIItemSingleTooltip",
                [](engine::SceneObject& root) { UIItemSingleTooltip::BuildTemplate(root); });
    Pack();
    // Row 50 is the one with a required level and a drop source, which the level row and the
    // sources button need. Row 51 has neither, and row 52 has the item type that the storage row
    // below also names.
    tables.Add("GameItemData", R"([
          {"Key": 50, "stringIdx": "potion", "sort": "consume", "itemtype": "potion", "requireLv": 20,
           "tradeType": 1, "drop_monster": ["3"]},
          {"Key": 51, "stringIdx": "stone", "sort": "consume", "itemtype": "stone"},
          {"Key": 52, "stringIdx": "fox_stone", "sort": "consume", "itemtype": "stonePiece"}])");
    tables.Add("GameStorageUIData", R"([{"key": 1, "TabTop": 4, "TabSecond": "contentsMaterial", "itemType": "stonePiece"}])");
    OpenTables();
    // Names are looked up as the row's stringIdx plus "_name", so "potion" gives "Red Potion". The
    // collection text keeps its two placeholders because the view fills in the counts.
    strings.texts = {{"potion_name", "Red Potion"}, {"stone_name", "Stone"},
                     {"equip_itemlv", "Item level"}, {"equip_equiplv", "Required level"},
                     {"btn_action_exchange_reg", "Exchange"}, {"btn_action_pictorial_reg", "Book"},
                     {"btn_action_collection_reg", "Collect {0}/{1}"}};
    Core::UI::Manager::instance();
    SpawnPlayer(8);
    actors.controlActorLevel = 30;
    frames.Step();
  }

  // The enable entry is what lets the disassemble button appear, as SetDisassembleButton returns
  // early for an item without it. With the default itemLevel of 0 no level property is added, so
  // the item level row has nothing to show.
  std::shared_ptr<KVNFCopyClass::InvenItem> Potion(std::int64_t id = 7, int itemLevel = 0) {
    KVNF::InvenItem record = Record(id, 50);
    record.add_enable(1);
    if (itemLevel > 0) Property(record, kItemLevel, 0, itemLevel);
    return Copy(record);
  }
  static UIItemSingleTooltip* View() { return UIItemSingleTooltip::Get(); }
  // A missing label gives "(none)", so the comparison fails with a readable message instead of
  // dereferencing null.
  static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text() : "(none)"; }
  // Checks the whole parent chain, so a button that is itself active but sits in a hidden layout
  // counts as not shown. The shortcut tests rely on this, because ClearButtons hides their layout
  // and not the single buttons.
  static bool Shown(const engine::Component* component) {
    return component && component->sceneObject()->activeInHierarchy();
  }
  // The view looks for a press in its Update, so frames have to run after the tap before a test
  // can see whether the tooltip closed.
  void TapAt(engine::Vector2 point) {
    input.Tap(point);
    frames.Step(2);
  }

  ItemSingleTooltip tooltip;
  // Counts runs of the close callback in tests that capture the fixture. Expecting exactly 1 also
  // catches a callback that runs twice.
  int closed = 0;
};

// Two action buttons are few enough to keep their titles; the next test adds a third and the
// titles vanish. The equip button gets no action here, so it stays hidden as ClearButtons left it.
TEST_F(ItemSingleTooltipTest, AnItemShowsItsNameDescriptionLevelRowsAndTwoTitledButtons) {
  int used = 0;
  tooltip.ClearContext(true)
      .SetInvenItem(Potion(7, 12))
      .SetInventoryControlType(kInventory)
      .SetUseButton("Use", [&used] { ++used; })
      .SetDisassembleButton("Break", [] {}, false)
      .Show();
  UIItemSingleTooltip* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(tooltip.IsShow());
  EXPECT_EQ(Text(view->acNameText), "Red Potion");
  EXPECT_NE(Text(view->acDescText).find("potion_desc"), std::string::npos);  // the tooltip text of "<stringIdx>_desc"
  ASSERT_GE(view->_itemLevels.size(), 2u);
  // Row 0 is the item's own level, 12 from its property. Row 1 is the level the master data asks
  // for, 20 from requireLv.
  EXPECT_EQ(Text(view->_itemLevels[0]->LeftValue), "12");
  EXPECT_EQ(Text(view->_itemLevels[1]->LeftValue), "20");
  EXPECT_TRUE(Shown(view->acUseButton.Get()));
  EXPECT_TRUE(Shown(view->acDisassembleButton.Get()));
  EXPECT_FALSE(Shown(view->acEquipButton.Get()));
  EXPECT_EQ(view->acUseButton->text()->text(), "Use");
  EXPECT_EQ(view->acDisassembleButton->text()->text(), "Break");
  // Pressable because row 50 lists a monster in drop_monster.
  EXPECT_TRUE(view->acDropItemButton->interactable());
  view->acUseButton->button()->onClick.Invoke();
  EXPECT_EQ(used, 1);
}

// The player's level 10 is below the required 20, so use and equip are disabled. Move stays
// pressable because SetMoveButton passes no level gate.
TEST_F(ItemSingleTooltipTest, ThreeButtonsShowIconsOnlyAndTheLevelGateFollowsTheSetting) {
  actors.controlActorLevel = 10;
  tooltip.ClearContext(true)
      .SetInvenItem(Potion())
      .SetUseButton("Use", [] {})
      .SetEquipButton("Equip", [] {})
      .SetMoveButton("Move", [] {})
      .Show();
  UIItemSingleTooltip* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->acUseButton->text()->text(), "");
  EXPECT_EQ(view->acMoveButton->text()->text(), "");
  EXPECT_FALSE(view->acUseButton->button()->interactable());
  EXPECT_FALSE(view->acEquipButton->button()->interactable());
  EXPECT_TRUE(view->acMoveButton->button()->interactable());
  // The disassemble button is the inventory's only.
  EXPECT_FALSE(Shown(view->acDisassembleButton.Get()));

  // With the requirement switched off, SetLevelRows returns before it fills row 1, so that row
  // stays hidden from ClearOption. The use button, disabled a moment ago, is pressable again
  // because ClearOption re-enables it on each opening.
  tooltip.ClearContext(false).SetInvenItem(Potion()).SetRequireItemLevel(false).SetUseButton("Use", [] {}).Show();
  EXPECT_TRUE(view->acUseButton->button()->interactable());
  EXPECT_FALSE(Shown(view->_itemLevels[1].Get()));
}

TEST_F(ItemSingleTooltipTest, ATouchOutsideClosesWithTheCallbackOnceAndOneInsideOrOnAListedObjectKeepsIt) {
  // The icon sits in a far corner, away from the tooltip, so a tap on it tests the list of inside
  // objects and not the tooltip's own rectangle.
  engine::SceneObject* icon = engine::SceneObject::CreateWith<engine::RectTransform>("Icon", canvas->transform());
  engine::RectTransform::Of(icon)->SetSizeDelta({40, 40});
  engine::RectTransform::Of(icon)->SetAnchoredPosition({-900, -500});
  auto inside = std::make_shared<ItemSingleTooltip::Objects>();
  inside->emplace_back(icon);
  tooltip.ClearContext(true).SetInvenItem(Potion()).SetCloseCallback([this] { ++closed; }).SetExtraInsideArea(inside);
  tooltip.Show();
  frames.Step();
  UIItemSingleTooltip* view = View();
  ASSERT_NE(view, nullptr);
  TapAt(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(view->sceneObject())));
  EXPECT_TRUE(tooltip.IsShow());
  TapAt(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(icon)));
  EXPECT_TRUE(tooltip.IsShow());
  TapAt(engine::testing::UiTestScene::PointOutside(View()->sceneObject()));
  EXPECT_FALSE(tooltip.IsShow());
  EXPECT_EQ(closed, 1);
  // Hiding a tooltip that is already closed must not report the close again, so the count stays at
  // 1.
  tooltip.Hide();
  EXPECT_EQ(closed, 1);
}

// Components name their objects as inside: the list given before is
// emptied in place and refilled, an absent component adds nothing.
TEST_F(ItemSingleTooltipTest, ComponentsGivenAsInsideReplaceTheListInPlace) {
  engine::SceneObject* icon = engine::SceneObject::CreateWith<engine::RectTransform>("Icon", canvas->transform());
  engine::RectTransform::Of(icon)->SetSizeDelta({40, 40});
  engine::RectTransform::Of(icon)->SetAnchoredPosition({-900, -500});
  // Put into the caller's list beforehand to prove that the later call removes it. If the list
  // were appended to, its size would be 2.
  engine::SceneObject* old = engine::SceneObject::CreateWith<engine::RectTransform>("Old", canvas->transform());
  auto callers = std::make_shared<ItemSingleTooltip::Objects>();
  callers->emplace_back(old);
  // A typed null pointer, so the call resolves like one with a real component. It must be skipped
  // and not stored as an empty entry.
  engine::RectTransform* absent = nullptr;
  tooltip.ClearContext(true)
      .SetInvenItem(Potion())
      .SetCloseCallback([this] { ++closed; })
      .SetExtraInsideArea(callers)
      .SetExtraInsideArea(engine::RectTransform::Of(icon), absent);
  // Compares the shared pointers themselves: the context still holds the caller's own list, so the
  // caller sees the changed contents too.
  ASSERT_EQ(tooltip.Context().extraInsideAreaList, callers);
  ASSERT_EQ(callers->size(), 1u);
  EXPECT_EQ((*callers)[0].Get(), icon);
  tooltip.Show();
  frames.Step();
  TapAt(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(icon)));
  EXPECT_TRUE(tooltip.IsShow());
  TapAt(engine::testing::UiTestScene::PointOutside(View()->sceneObject()));
  EXPECT_FALSE(tooltip.IsShow());
  EXPECT_EQ(closed, 1);
}

TEST_F(ItemSingleTooltipTest, ShowHidesTheOtherTooltipAndHideOnlyKeepsTheCallbackForTheNextShow) {
  int otherHidden = 0;
  // Set before ClearContext and still called by the Show after it, so this hook is not part of the
  // context that gets cleared.
  tooltip.SetHideOther([&otherHidden] { ++otherHidden; });
  tooltip.ClearContext(true).SetInvenItem(Potion()).SetCloseCallback([this] { ++closed; }).Show();
  EXPECT_EQ(otherHidden, 1);
  // HideOnly closes without reporting, so closed stays 0. The next ClearContext(true) then starts
  // a context without that callback, and the final Hide does not run it either.
  tooltip.HideOnly();
  frames.Step(2);
  EXPECT_FALSE(tooltip.IsShow());
  EXPECT_EQ(closed, 0);
  tooltip.ClearContext(true).SetItemType(51).Show();
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(Text(View()->acNameText), "Stone");
  tooltip.Hide();
  EXPECT_EQ(closed, 0);
}

TEST_F(ItemSingleTooltipTest, ALockedItemRefusesDisassemblyAndAQuestLockedOneShowsTheLockButton) {
  KVNF::InvenItem record = Record(9, 50);
  record.add_enable(1);
  // This badge gives a lock state above 0 but not 2. That is enough to refuse disassembly and show
  // the lock on the button, but not to show the separate item lock button.
  record.add_icon_badge(2);
  int broken = 0;
  tooltip.ClearContext(true)
      .SetInvenItem(Copy(record))
      .SetInventoryControlType(kInventory)
      .SetDisassembleButton("Break", [&broken] { ++broken; }, false)
      .Show();
  UIItemSingleTooltip* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->acDisassembleLockObj->activeInHierarchy());
  EXPECT_FALSE(Shown(view->acItemLockButton.Get()));
  // The press reaches OnClickDisassemble, which finds the lock, posts the message and returns
  // before running the action, so broken stays 0.
  view->acDisassembleButton->button()->onClick.Invoke();
  EXPECT_EQ(broken, 0);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(Lock_UI_disassemble_disabled)"));

  KVNF::InvenItem quest = Record(10, 50);
  // This badge gives lock state 2, the one value for which SetItemLockBtn shows the button.
  quest.add_icon_badge(3);
  tooltip.ClearContext(true).SetInvenItem(Copy(quest)).Show();
  EXPECT_TRUE(Shown(view->acItemLockButton.Get()));
}

TEST_F(ItemSingleTooltipTest, TheShortCutFlagDecidesWhichShortCutsArePressable) {
  KVNF::InvenItem record = Record(11, 50);
  // The null click event is allowed, as RunShortCut checks the callback before calling it.
  tooltip.ClearContext(true).SetInvenItem(Copy(record)).SetShortCutButton(ToolTipShortCutFlags::EXCHANGE, nullptr).Show();
  UIItemSingleTooltip* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Shown(view->acShortCutExchange.Get()));
  EXPECT_EQ(Text(view->acShortCutExchangeText), "Exchange");
  // The item is not tradeable: its exchange button shows but does not press.
  EXPECT_FALSE(view->acShortCutExchange->interactable());
  // Without SetShortCutButton the layout stays hidden, as ClearButtons left it at the end of the
  // view's Show, even though the previous opening had shown it.
  tooltip.ClearContext(true).SetInvenItem(Copy(record)).Show();
  EXPECT_FALSE(Shown(view->acShortCutExchange.Get()));
}

// The collection caption is localised data: its counts go in .NET style,
// and a text with a broken brace stays as written rather than throwing.
TEST_F(ItemSingleTooltipTest, TheCollectionCaptionTakesTheCountsAndSurvivesABrokenBrace) {
  KVNF::InvenItem record = Record(11, 50);
  // Property 27 carries both counts: 2 collected in fvalue and 3 possible in max_fvalue, which
  // fill {0} and {1} to give "Collect 2/3".
  KVNF::TextItem* collectible = record.add_property();
  collectible->set_id(27);
  collectible->set_fvalue(2);
  collectible->set_max_fvalue(3);
  tooltip.ClearContext(true).SetInvenItem(Copy(record)).SetShortCutButton(ToolTipShortCutFlags::ALL, nullptr).Show();
  UIItemSingleTooltip* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Text(view->acShortCutCollectionText), "Collect 2/3");
  // Changing the text between two openings works because SetShortCutButtons reads the caption
  // afresh each time.
  strings.texts["btn_action_collection_reg"] = "Collect {0/{1}";
  tooltip.ClearContext(true).SetInvenItem(Copy(record)).SetShortCutButton(ToolTipShortCutFlags::ALL, nullptr).Show();
  EXPECT_EQ(Text(view->acShortCutCollectionText), "Collect {0/{1}");
}

// The shortcuts leave the contents under the top bar, then open the
// exchange searching for the shown item and the collection at the item's
// collection.
TEST_F(ItemSingleTooltipTest, TheShortCutsLeaveTheContentsAndOpenTheirTargetForTheItem) {
  // Each recorder is declared before the ScopedFace that points to it. Locals are destroyed in
  // reverse order, so the face is removed while its recorder still exists.
  RecordingExchange exchange;
  ScopedFace<ExchangeFace> exchangeFace{&exchange};
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  RecordingTooltips shared;
  ScopedFace<TooltipsFace> sharedFace{&shared};
  KVNF::InvenItem record = Record(11, 50);
  for (int type : {25, 26}) record.add_property()->set_id(type);
  KVNF::TextItem* collectible = record.add_property();
  collectible->set_id(27);
  collectible->set_max_fvalue(3);
  // This value comes back as the first argument of the collection call below, next to the item's
  // id 11.
  collectible->set_lvalue(42);
  // Both contents must be open. Otherwise their lock objects are active, and RunShortCut shows the
  // opening condition and returns before going anywhere.
  widgetsTutorials.openContents = {UIItemSingleTooltip::kExchangeContents, UIItemSingleTooltip::kCollectionContents};
  widgets.contentsShown = true;
  tooltip.ClearContext(true).SetInvenItem(Copy(record)).SetShortCutButton(ToolTipShortCutFlags::ALL, nullptr).Show();
  UIItemSingleTooltip* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->acShortCutExchange->interactable());
  view->acShortCutExchange->onClick.Invoke();
  EXPECT_TRUE(shared.Has("HideAllTooltip()"));
  EXPECT_TRUE(widgets.Has("HideContentsTopbar()"));
  EXPECT_EQ(exchange.calls, std::vector<std::string>{"OpenExchangeSearchForItem(11)"});
  // The exchange must be opened by the search call alone; a plain push of its panel would lose the
  // item.
  EXPECT_FALSE(widgets.Has("PushContents(UIExchangePanel)"));

  tooltip.ClearContext(true).SetInvenItem(Copy(record)).SetShortCutButton(ToolTipShortCutFlags::ALL, nullptr).Show();
  ASSERT_TRUE(view->acShortCutCollection->interactable());
  view->acShortCutCollection->onClick.Invoke();
  EXPECT_EQ(collections.calls, std::vector<std::string>{"OpenCollectionPanelForItem(42,11)"});
}

TEST_F(ItemSingleTooltipTest, TheSourcesButtonOpensTheSourcePanelAndClosesTheTooltip) {
  RecordingTooltips face;
  ScopedFace<TooltipsFace> tooltipsFace{&face};
  tooltip.ClearContext(true).SetInvenItem(Potion()).SetCloseCallback([this] { ++closed; }).Show();
  ASSERT_NE(View(), nullptr);
  View()->acDropItemButton->onClick.Invoke();
  // The potion has no rarity property, so its key 50 goes out with rarity 0. The press ends in
  // Hide(), which accounts for the one close callback.
  EXPECT_TRUE(face.Has("ShowItemDropInfomationPanel(50,0)"));
  EXPECT_EQ(closed, 1);
}

// The sources go with what the icon shows: an item's row at its rarity, a
// master data row shown in the same open view at rarity 0.
TEST_F(ItemSingleTooltipTest, TheSourcesOfARowShownAfterAnItemComeAtRarityZero) {
  RecordingTooltips face;
  ScopedFace<TooltipsFace> tooltipsFace{&face};
  KVNF::InvenItem record = Record(7, 50);
  Property(record, 10, 0, 3);  // rarity 3
  tooltip.ClearContext(true).SetInvenItem(Copy(record)).Show();
  ASSERT_NE(View(), nullptr);
  View()->acDropItemButton->onClick.Invoke();
  EXPECT_TRUE(face.Has("ShowItemDropInfomationPanel(50,3)")) << (face.calls.empty() ? "" : face.calls.back());

  tooltip.ClearContext(true).SetInvenItem(Copy(record)).Show();
  // Opens a row without putting the first item away, so the view still holds that item. Its rarity
  // of 3 must not leak into the call for row 51.
  tooltip.ClearContext(true).SetItemType(51).Show();
  View()->acDropItemButton->onClick.Invoke();
  EXPECT_TRUE(face.Has("ShowItemDropInfomationPanel(51,0)")) << (face.calls.empty() ? "" : face.calls.back());
}

// The default survives both forms of ClearContext. A position of all zeros is replaced by the
// screen centre, so it must equal the result of passing ScreenCenterPosition() explicitly.
TEST_F(ItemSingleTooltipTest, ClearContextKeepsTheDefaultPositionAndZeroMeansTheScreenCentre) {
  tooltip.SetDefaultPosition({5, 6, 0});
  tooltip.ClearContext(true);
  EXPECT_FLOAT_EQ(tooltip.Context().Position.x, 5);
  tooltip.ClearContext(false);
  EXPECT_FLOAT_EQ(tooltip.Context().Position.y, 6);
  tooltip.SetPosition({0, 0, 0}, false);
  const engine::Vector2 centre = tooltip.Context().Position;
  tooltip.SetPosition(MirelUtil::ScreenCenterPosition(), false);
  EXPECT_FLOAT_EQ(tooltip.Context().Position.x, centre.x);
  EXPECT_FLOAT_EQ(tooltip.Context().Position.y, centre.y);
}

// A soul-stone piece shown from the inventory asks the servants for its
// summon section and counts the section as inside the tooltip; shown from
// elsewhere, while the bag screen is closed, or for another item, it asks
// nothing.
TEST_F(ItemSingleTooltipTest, ASoulStonePieceFromTheInventoryOpensTheServantSummonSection) {
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  engine::SceneObject* section = engine::SceneObject::Create("UIItemTootipSubServant");
  servants.soulStoneSection = section;
  tooltip.ClearContext(true).SetInvenItem(Copy(Record(9, 52))).SetInventoryControlType(kInventory).Show();
  EXPECT_TRUE(servants.calls.empty()) << "the bag screen is closed";
  // Set after the first check, so that each of the three refusals below and above has exactly one
  // condition missing.
  items.inventoryPanelShown = true;
  tooltip.ClearContext(true).SetInvenItem(Copy(Record(9, 52))).Show();
  EXPECT_TRUE(servants.calls.empty()) << "not from the inventory";
  tooltip.ClearContext(true).SetInvenItem(Potion()).SetInventoryControlType(kInventory).Show();
  EXPECT_TRUE(servants.calls.empty()) << "no soul stone";
  // The first opening that meets all three conditions at once: a piece, the inventory control type
  // and an open bag screen. The argument 52 is the item's key, not its record id 9.
  tooltip.ClearContext(true).SetInvenItem(Copy(Record(9, 52))).SetInventoryControlType(kInventory).Show();
  EXPECT_EQ(servants.calls, (std::vector<std::string>{"OpenSoulStoneTooltipSection(52)"}));
  ASSERT_NE(View(), nullptr);
  // The section has to be in the list the view's Update checks, or a tap on it would close the
  // tooltip.
  ASSERT_TRUE(View()->extraInsideArea);
  ASSERT_EQ(View()->extraInsideArea->size(), 1u);
  EXPECT_EQ((*View()->extraInsideArea)[0].Get(), section);
}

// The summon section closes with the tooltip that opened it, after the
// tooltip's own close callback.
TEST_F(ItemSingleTooltipTest, TheServantSummonSectionClosesWithTheTooltip) {
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  engine::SceneObject* section = engine::SceneObject::Create("UIItemTootipSubServant");
  servants.soulStoneSection = section;
  items.inventoryPanelShown = true;
  // Hides the fixture's counter of the same name, so the callback here counts into this local.
  int closed = 0;
  tooltip.ClearContext(true)
      .SetInvenItem(Copy(Record(9, 52)))
      .SetInventoryControlType(kInventory)
      .SetCloseCallback([&] {
        ++closed;
        // Checked from inside the callback because the order cannot be seen afterwards: at this
        // moment no close call may have been recorded.
        EXPECT_FALSE(servants.Has("CloseSoulStoneTooltipSections()"));
      })
      .Show();
  // Drops the call that opened the section, so the exact comparison below covers just what Hide()
  // causes.
  servants.calls.clear();
  tooltip.Hide();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(servants.calls, (std::vector<std::string>{"CloseSoulStoneTooltipSections()"}));
}

// A tooltip put away without its callback (the twin took its place) leaves
// its summon section behind; the next tooltip closes it before it shows
// another item, and a tooltip without a section closes nothing.
TEST_F(ItemSingleTooltipTest, TheNextTooltipClosesASummonSectionLeftBehind) {
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  servants.soulStoneSection = engine::SceneObject::Create("UIItemTootipSubServant");
  items.inventoryPanelShown = true;
  tooltip.ClearContext(true).SetInvenItem(Copy(Record(9, 52))).SetInventoryControlType(kInventory).Show();
  // HideOnly leaves the section open, so the close call expected below can come only from the next
  // Show.
  tooltip.HideOnly();
  servants.calls.clear();
  tooltip.ClearContext(true).SetInvenItem(Potion()).SetInventoryControlType(kInventory).Show();
  EXPECT_EQ(servants.calls, (std::vector<std::string>{"CloseSoulStoneTooltipSections()"}));
  servants.calls.clear();
  // By now the section is gone, so putting the potion away and opening it again must not produce a
  // second close call.
  tooltip.HideOnly();
  tooltip.ClearContext(true).SetInvenItem(Potion()).SetInventoryControlType(kInventory).Show();
  EXPECT_TRUE(servants.calls.empty());
}

}  // namespace
