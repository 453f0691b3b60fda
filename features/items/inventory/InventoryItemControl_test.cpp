/*
 * Exercises the tap controls of the inventory and storage screens against recording services, with
 * one real icon and a real change control over a test item model. A typical test makes an item,
 * sends it through a selection or double touch, then looks at the recorded tooltips, messages or
 * requests. Requests get no answer by themselves: Sent lists them and Reply plays the server,
 * which lets a test decide the order and result of the answers. The table rows and receiver
 * variables are static and are cleared around each test.
 */
#include "features/items/inventory/InventoryItemControl.h"

#include <gtest/gtest.h>

#include "data/rows/GameItemData.h"
#include "data/rows/GameStorageUIData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "features/items/inventory/EnchantItemControl.h"
#include "features/items/inventory/InventoryItemControlFactory.h"
#include "features/items/inventory/StorageItemControl.h"
#include "features/items/inventory/UICommonInvenItemPanelContext.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/testing/ItemQueryModel.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;

// Sets up one icon, one context and one InventoryItemControl for all tests; the tests change the
// context or the actor to reach the case they need.
class ClickControls : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelNetowrkEventReceiver::ClearVariables();
    ClearRows();
    // Each key stands for one path: 1 and 2 are weapons of different equip types, 3 an accessory,
    // 4 a skin, 5 a potion, 6 a package and 7 an item bound by its storageType. Only the sword
    // asks for a level, 10.
    tables
        .Add("GameItemData", R"([
            {"Key": 1, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14, "requireLv": 10},
            {"Key": 2, "sort": "weapon", "itemtype": "bow", "equipItemSortType": 1, "equipItemType": 15},
            {"Key": 3, "sort": "accessory", "itemtype": "ring", "equipItemSortType": 3},
            {"Key": 4, "sort": "skin", "itemtype": "skinBox"},
            {"Key": 5, "sort": "potion", "itemtype": "potionUse"},
            {"Key": 6, "sort": "box", "itemtype": "packageall"},
            {"Key": 7, "sort": "material", "itemtype": "ore", "storageType": 1}])")
        .Add("GameStorageUIData", R"([
            {"key": 1, "TabTop": 1, "TabSecond": "weapon", "itemType": "sword"},
            {"key": 2, "TabTop": 1, "TabSecond": "weapon", "itemType": "bow"},
            {"key": 3, "TabTop": 1, "TabSecond": "accessory", "itemType": "ring"},
            {"key": 4, "TabTop": 1, "TabSecond": "consume", "itemType": "potionUse"},
            {"key": 5, "TabTop": 1, "TabSecond": "consume", "itemType": "skinBox"},
            {"key": 6, "TabTop": 1, "TabSecond": "consume", "itemType": "packageall"}])")
        .Open({}, true);
    faces.actors.SetControlActor(1);
    // Above the sword's required level 10, so the level refuses nothing until a test lowers it.
    faces.actors.controlActorLevel = 20;
    platform.hasAudioManager = true;
    manager.SetItemCapacity(Define::Inventory::InvenType::CharInven, 30);
    context.ChangeControl = &change;
    context.ItemModel = &manager.manager();
    context.BagType = InventoryBagType::Inventory;
    context.OpenSlotCount = 30;
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIInvenItem");
    icon = UIInvenItemTemplate::BuildTemplate(*object);
    // Index 0 lies within the 30 open slots given above.
    icon->Index = 0;
  }
  void TearDown() override {
    ClearRows();
    MirelNetowrkEventReceiver::ClearVariables();
    // The base comes last here and first in SetUp, so the engine is there for the whole of the
    // fixture's own work.
    EngineTest::TearDown();
  }
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameStorageUIData::Clear();
  }
  // The enable values go into the record as given: the tests use 6 for items that may be equipped
  // and 8 for items that may be used.
  static Item Make(std::int64_t id, int key, std::int64_t count = 1, std::vector<int> enables = {}) {
    KVNF::InvenItem r = InvenItemRecords::Record(id, key, count);
    for (int e : enables) r.add_enable(e);
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(r);
    return item;
  }
  // The double-touch button's text after a selection ("" when hidden).
  std::string ButtonAfterSelect(const Item& item) {
    // Hidden first, because the control leaves the button alone when neither equip nor use
    // applies; otherwise the text of the item before could pass for this one's.
    icon->doubleClickButton->sceneObject()->SetActive(false);
    control.SetItem(*icon, item, context);
    // The button is only offered on a selected icon, so the toggle has to be on before the
    // selection is handled. It is set without notifying, so that no toggle listener runs.
    icon->SetIsOnWithoutNotify(true);
    control.HandleItemSelection(icon, item, context, tooltipMgr());
    const bool shown = icon->doubleClickButton->sceneObject()->activeSelf();
    return shown ? std::string(icon->doubleClickText->text()) : std::string();
  }
  // The requests come in the order they were sent, so index 0 is the first one of the test.
  std::vector<const KVNF::cs_management_item_change_req*> Sent() const {
    return faces.connector.SentOf<KVNF::cs_management_item_change_req>();
  }
  void Reply(const KVNF::cs_management_item_change_req& req, int result) {
    KVNF::sc_management_item_change_res res;
    // The request's context is copied into the answer so that it reaches the callback of that very
    // request, even when answers come out of order. A result of 0 is success, and the tests use 1
    // for a refusal.
    res.set_context(req.context());
    res.set_result(result);
    manager.On_sc_management_item_change_res(AGENTTYPE::FIELD, res.context(), res);
  }
  // The address of a plain int: it can be passed on, but must not be read as a manager.
  InventoryTooltipManager* tooltipMgr() { return reinterpret_cast<InventoryTooltipManager*>(&tooltipToken); }

  ItemsTestFaces faces;
  RecordingHud hud;
  // Each scoped face takes the address of the recorder declared just before it. Keeping the pairs
  // in this order means that the face goes before its recorder does.
  ScopedFace<HudFace> hudFace{&hud};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  tablebuilder::FixtureTables tables;
  items_test::ItemQueryModel manager;
  // Built over the manager's model, so it has to stay below it. The predicate answers false for
  // every item.
  MirelItemChangeControl change{manager.manager(), [](const KVNFCopyClass::InvenItem&) { return false; }};
  UICommonInvenItemPanelContext context;
  InventoryItemControl control;
  UIInvenItem* icon = nullptr;
  int tooltipToken = 0;
};

TEST_F(ClickControls, TheFactorySharesOneControlPerScreenAndMakesAFreshDefault) {
  EXPECT_EQ(InventoryItemControlFactory::Get(InventoryControlType::Storage),
            InventoryItemControlFactory::Get(InventoryControlType::Storage));
  // Both results stay alive during the comparison, so different pointers really mean two objects
  // and not one address used twice.
  EXPECT_NE(InventoryItemControlFactory::Get(InventoryControlType::Default),
            InventoryItemControlFactory::Get(InventoryControlType::Default));
  EXPECT_NE(dynamic_cast<EnchantItemControl*>(InventoryItemControlFactory::Get(InventoryControlType::Servant).get()),
            nullptr);
  // Both are enchant controls, yet not the same one, because each mode has its own entry in the
  // cache.
  EXPECT_NE(InventoryItemControlFactory::Get(InventoryControlType::Servant),
            InventoryItemControlFactory::Get(InventoryControlType::Enchant));
}

TEST_F(ClickControls, TheDoubleTouchButtonOffersEquipOrUseByViewLevelAndWeapon) {
  faces.strings.texts = {{"smUI_equipOK", "Equip"}, {"popUp_btn_use", "Use"}};
  EXPECT_EQ(ButtonAfterSelect(Make(1, 1, 1, {6})), "Equip");
  faces.actors.controlActorLevel = 5;  // below the sword's level 10
  EXPECT_EQ(ButtonAfterSelect(Make(1, 1, 1, {6})), "");
  // Back above the required level, so that the refusals that follow have another cause.
  faces.actors.controlActorLevel = 20;

  context.EquipMode = EquipmentMode::LOOK;
  EXPECT_EQ(ButtonAfterSelect(Make(3, 3, 1, {6})), "");  // an accessory never in the look view
  faces.actors.weaponItemType = 16;                        // a sword is worn
  EXPECT_EQ(ButtonAfterSelect(Make(1, 1, 1, {6})), "Equip");
  // The bow has the same enable value 6 as the sword and its row asks for no level, so only the
  // weapon type is left to refuse it.
  EXPECT_EQ(ButtonAfterSelect(Make(2, 2, 1, {6})), "");  // a bow is another weapon type
  context.EquipMode = EquipmentMode::NORMAL;

  EXPECT_EQ(ButtonAfterSelect(Make(4, 4)), "Use");  // a skin without the use flag
  context.IsMultiSelectMode = true;
  // The potion has the use value 8 and the icon is selected, so the empty text comes from
  // multi-selection alone.
  EXPECT_EQ(ButtonAfterSelect(Make(5, 5, 3, {8})), "");
}

TEST_F(ClickControls, ASelectionOpensTheTooltipComparedWithTheWornItemAndTellsTheScreen) {
  int changed = 0;
  context.OnValueChangedInventoryItemList = [&] { ++changed; };
  KVNF::InvenItem worn = InvenItemRecords::Record(50, 2);
  // The sword below gets the same filter 9. The worn bow is expected as the item to compare with,
  // although its key is another.
  worn.set_filter(9);
  worn.set_equipped(true);
  worn.set_equipped_type(1);
  auto wornItem = std::make_shared<KVNFCopyClass::InvenItem>();
  wornItem->CopyEx(worn);
  context.EquippedInvenItemList = {wornItem};
  Item sword = Make(1, 1, 1, {6});
  sword->record().set_filter(9);
  engine::SceneObject* potionBar = engine::SceneObject::CreateWith<engine::RectTransform>("UseItemSlot");
  // This is what the control gets when it asks the combat service for the potion bar; with none
  // set, the bar is left out of the inside objects.
  combat.useItemSlotArea = potionBar->transform();
  control.HandleItemSelection(icon, sword, context, tooltipMgr());
  ASSERT_EQ(tooltips.gridTooltips.size(), 1u);
  EXPECT_EQ(tooltips.gridTooltips[0].item, sword);
  EXPECT_EQ(tooltips.gridTooltips[0].equippedItem, wornItem);
  EXPECT_FALSE(tooltips.gridTooltips[0].isDisableButtons);
  // Touches on the icon and on the skill HUD's potion bar keep it open.
  ASSERT_GE(tooltips.gridTooltips[0].extraInsideObjects.size(), 2u);
  // The icon comes first and the potion bar second. The screen's own parts may follow, which is
  // why only a minimum size is asked for.
  EXPECT_EQ(tooltips.gridTooltips[0].extraInsideObjects[0].Get(), icon->sceneObject());
  EXPECT_EQ(tooltips.gridTooltips[0].extraInsideObjects[1].Get(), potionBar);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));

  control.HandleItemSelection(icon, sword, context, nullptr);  // no tooltip service: the rest still runs
  EXPECT_EQ(tooltips.gridTooltips.size(), 1u);
  EXPECT_EQ(changed, 2);
}

TEST_F(ClickControls, UsingTheLastPieceClosesTheTooltipOnceTheServerConfirms) {
  // The grid's tooltip service (the recording face never reads it).
  auto service = std::shared_ptr<InventoryTooltipManager>(tooltipMgr(), [](InventoryTooltipManager*) {});
  // The context keeps only a weak link, so the local service has to live until the last reply for
  // the tooltip to be closed.
  context.TooltipService = service;
  // The first request uses a stack of one piece, the second a stack of three; they are answered in
  // the opposite order.
  control.HandleDoubleClick(icon, Make(5, 5, 1, {8}), context, tooltipMgr());
  control.HandleDoubleClick(icon, Make(6, 5, 3, {8}), context, tooltipMgr());
  ASSERT_EQ(Sent().size(), 2u);
  // Three pieces less one leaves two, so success does not close the tooltip.
  Reply(*Sent()[1], 0);
  EXPECT_FALSE(tooltips.Has("HideGridTooltip()"));
  Reply(*Sent()[0], 1);  // refused: the piece is still there
  EXPECT_FALSE(tooltips.Has("HideGridTooltip()"));
  control.HandleDoubleClick(icon, Make(7, 5, 1, {8}), context, tooltipMgr());
  // One piece less one leaves none and the server agreed: the only one of the three answers that
  // meets both conditions.
  Reply(*Sent()[2], 0);
  // Only the grid's own tooltip closes, without the close callbacks of a
  // hide of every tooltip.
  EXPECT_TRUE(tooltips.Has("HideGridTooltip()"));
  EXPECT_FALSE(tooltips.Has("HideAllTooltip()"));
}

TEST_F(ClickControls, AUseAnsweredAfterTheGridWentClosesNothing) {
  // The deleter does nothing, because the pointer leads to the fixture's int, which the shared
  // pointer must not delete.
  auto service = std::shared_ptr<InventoryTooltipManager>(tooltipMgr(), [](InventoryTooltipManager*) {});
  context.TooltipService = service;
  control.HandleDoubleClick(icon, Make(5, 5, 1, {8}), context, tooltipMgr());
  ASSERT_EQ(Sent().size(), 1u);
  service.reset();  // the grid and its tooltip service are gone
  // A confirmed use of the last piece would close the tooltip; here the weak link can no longer be
  // locked, so the callback ends without a call.
  Reply(*Sent()[0], 0);
  EXPECT_FALSE(tooltips.Has("HideGridTooltip()"));
  EXPECT_FALSE(tooltips.Has("HideAllTooltip()"));
}

TEST_F(ClickControls, APackageOfOnePieceOpensAtOnceAndMorePiecesGoToTheBoxPanel) {
  std::vector<std::int64_t> boxes;
  // Packs item id and package type into one number, so that a single comparison checks both.
  control.SetBoxOpener([&](int packageType, const Item& item) { boxes.push_back(item->Id() * 10 + packageType); });
  control.HandleDoubleClick(icon, Make(8, 6, 1, {8}), context, tooltipMgr());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->value(), 1);
  control.HandleDoubleClick(icon, Make(9, 6, 4, {8}), context, tooltipMgr());
  // Still one request: for four pieces the control sends nothing itself and leaves the opening to
  // the panel.
  EXPECT_EQ(Sent().size(), 1u);
  // Item 9 with package type 1 gives 9 * 10 + 1 = 91. Item 8 is absent, since a single piece never
  // reaches the panel.
  EXPECT_EQ(boxes, (std::vector<std::int64_t>{91}));
}

TEST_F(ClickControls, EquipmentOfTheOtherClassIsDimmedWithThatClass) {
  // The key is the id of the controlled actor set in SetUp.
  faces.actors.klassTypes[1] = 8;  // humanM
  context.CurrentTabSecond = "all";
  Item bow = Make(2, 2);  // no equip flag, not worn
  control.SetUIActive(*icon, bow, context);
  // The player is humanM, so the W mark is shown and the M mark is not.
  EXPECT_TRUE(icon->genderLockWImg.active());
  EXPECT_FALSE(icon->genderLockMImg.active());
  Item wearable = Make(3, 2, 1, {6});
  control.SetUIActive(*icon, wearable, context);
  // The same bow with the enable value 6 is drawn on the icon that was just dimmed, so the dimmed
  // state must not stick.
  EXPECT_TRUE(icon->Toggle()->interactable());
}

TEST_F(ClickControls, StorageBoundItemsAreRefusedWithAMessage) {
  StorageItemControl storage;
  std::vector<std::int64_t> moved;
  // Packs event type and item id into one number, as the box test does.
  storage.SetScreenEvent([&](int eventType, std::int64_t id) { moved.push_back(eventType * 100 + id); });
  icon->SetIsOnWithoutNotify(true);
  // Key 7 has storageType 1. The refusal shows a message, switches the icon's toggle off again and
  // opens no tooltip.
  storage.HandleItemSelection(icon, Make(7, 7), context, tooltipMgr());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(chStorage_moveImpossible)"));
  EXPECT_FALSE(icon->isOn());
  EXPECT_TRUE(tooltips.gridTooltips.empty());
  storage.HandleDoubleClick(icon, Make(5, 5), context, tooltipMgr());
  // Event type 5 for item 5 gives 5 * 100 + 5 = 505. The bound item left no entry.
  EXPECT_EQ(moved, (std::vector<std::int64_t>{505}));
}

}  // namespace
