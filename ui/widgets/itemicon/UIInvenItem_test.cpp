/*
 * Tests the item icon on the parts its template builds: items are bound or view-model values set,
 * then active flags, texts, sprites and the calls recorded by the fakes are read back. The icon
 * can be filled in two ways. SetData and the plain setters draw at once, while the setters ending
 * in 2 gather state in the icon's Context and Apply draws it if something changed. Some tests run
 * both ways because the two differ for certain counts and presets. A second fixture adds a UI test
 * bed, since the close button comes from a packed template.
 */
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

#include <gtest/gtest.h>

#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/widgets/itemicon/InventoryItemEffect.h"
#include "ui/widgets/itemicon/UIItemAttributeFX.h"
#include "ui/widgets/itemicon/UIItemCoolTime.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

// Tests pick these rows by key. Rows 1 and 5 differ only in itemTypeIcon, which isolates the type
// mark, and row 2 is the plain stackable item. Key 999, used below, is left out so that an item
// without a row can be bound.
constexpr const char* kRows = R"([
    {"Key": 1, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14, "itemDivision": 1, "icon": "sword"},
    {"Key": 2, "sort": "material", "itemtype": "ore", "carryMax": 99, "stackMax": 99, "icon": "ore"},
    {"Key": 3, "sort": "housing", "itemtype": "chair", "icon": "chair"},
    {"Key": 4, "sort": "etc", "itemtype": "stonePiecePerfect", "carryMax": 99, "stackMax": 99, "rarity": "hero", "icon": "stone"},
    {"Key": 5, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14, "itemDivision": 1, "icon": "sword", "itemTypeIcon": "sword_mark"}])";

class ItemIcon : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIInvenItem");
    icon = UIInvenItemTemplate::BuildTemplate(*object);
  }

  // Wraps a record in the item class the icon binds. The item is shared, so a test can change its
  // record afterwards and have the icon draw from the changed values.
  static std::shared_ptr<KVNFCopyClass::InvenItem> Item(std::int64_t id, int key, std::int64_t count = 1) {
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(InvenItemRecords::Record(id, key, count));
    return item;
  }
  // A missing part counts as not shown. Only the object's own flag is read, so a part under a
  // hidden parent still counts as shown.
  static bool Shown(const engine::Component* part) { return part && part->sceneObject()->activeSelf(); }
  static bool Shown(const engine::SceneObject* part) { return part && part->activeSelf(); }

  ItemRowTables rows{kRows};
  // Each fake is declared before the scope that installs it, so the scope is destroyed first and
  // the installed pointer never outlives its fake. Members are also ready before SetUp builds the
  // icon.
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  UIInvenItem* icon = nullptr;
};

// Binding null drops both the item and its row. An item whose key has no row is still held, but
// its picture stays off and no cool time is refreshed; the lock mark does not depend on the row
// and shows anyway.
TEST_F(ItemIcon, NoItemClearsTheSlotAndAnItemWithoutRowDrawsNothing) {
  icon->SetData(Item(10, 1), InvenItemIconPreset::InventoryNormal, false, false);
  ASSERT_NE(icon->gameItemData(), nullptr);
  icon->SetData(nullptr, InvenItemIconPreset::InventoryNormal, false, false);
  EXPECT_EQ(icon->InvenItem(), nullptr);
  EXPECT_EQ(icon->gameItemData(), nullptr);
  EXPECT_FALSE(icon->itemIconImg.active());

  // Forgets the calls of the first binding, so the last check sees only those of the item without
  // a row.
  items.calls.clear();
  icon->SetData(Item(11, 999), InvenItemIconPreset::InventoryNormal, false, true);
  EXPECT_NE(icon->InvenItem(), nullptr);
  EXPECT_FALSE(icon->itemIconImg.active());
  EXPECT_TRUE(Shown(icon->lockedSlotIcon.Get()));
  EXPECT_FALSE(items.Has("RefreshItemCoolTimer(2)"));
}

// An empty cell and a locked one read as a dark slot and a grey mark, not as blank white.
TEST_F(ItemIcon, AnEmptyCellShowsADarkSlotAndTheLockMarkItsOwnColour) {
  icon->SetData(nullptr, InvenItemIconPreset::InventoryNormal, false, false);
  const engine::Color back = icon->sceneObject()->GetComponent<engine::Image>()->color();
  // White would add up to 3, so a sum below 1.5 means the slot is darker than middle grey on
  // average.
  EXPECT_LT(back.r + back.g + back.b, 1.5f);
  EXPECT_EQ(back.a, 1.0f);
  const engine::Color lock = icon->lockedSlotIcon->GetComponent<engine::Image>()->color();
  EXPECT_LT(lock.r + lock.g + lock.b, 2.0f);
}

// The range appears only when the ceiling is above the count: 3 of 5 reads "3 ~ 5", while ceilings
// of 3 and 0 both read "3". A count of 0 hides the text even with a ceiling of 5, yet the bottom
// bar stays on.
TEST_F(ItemIcon, CountsShowTheRangeBelowTheCeilingAndNothingForZero) {
  struct Case {
    std::int64_t count, countMax;
    std::string text;
    bool shown;
  };
  for (const Case& c : {Case{3, 5, "3 ~ 5", true}, Case{3, 3, "3", true}, Case{3, 0, "3", true}, Case{0, 5, "", false}}) {
    auto item = Item(20, 2, c.count);
    item->record().mutable_item()->set_count_max(c.countMax);
    icon->SetData(item, InvenItemIconPreset::InventoryNormal, false, false);
    EXPECT_EQ(Shown(icon->countText.Get()), c.shown) << c.count << "/" << c.countMax;
    if (c.shown) {
      EXPECT_EQ(icon->countText->text(), c.text);
    }
    EXPECT_TRUE(Shown(icon->bottomInfo.Get()));
  }
}

// The text is equipped count over total count. SetStockCount reads the bound record again on each
// call, so the change from 4 to 1 equipped shows without a new SetData.
TEST_F(ItemIcon, StockCountTurnsRedWhenEverythingIsEquipped) {
  auto item = Item(30, 2, 4);
  item->record().set_equipped_count(4);
  icon->SetData(item, InvenItemIconPreset::None, false, false);
  icon->SetStockCount();
  EXPECT_EQ(icon->stockCountText->text(), "<color=#FF0000>4/4</color>");
  item->record().set_equipped_count(1);
  icon->SetStockCount();
  EXPECT_EQ(icon->stockCountText->text(), "1/4");
}

TEST_F(ItemIcon, HousingShowsNoRarityFrameAndAWeaponItsTierAndLevel) {
  auto chair = Item(40, 3);
  chair->record().set_filter(16);
  icon->SetData(chair, InvenItemIconPreset::InvnetoryEquipment, false, false);
  EXPECT_FALSE(Shown(icon->rarityGradeImg.Get()));

  // With false the level reads "+7", and the tier goes to its own label. Level and tier both 0
  // leave nothing to show, so the bottom bar is hidden. Passing true, as SetEnchantLevel does
  // below, switches to the "LV." form.
  icon->SetEnchantLevelAndTier(7, 2, false);
  EXPECT_EQ(icon->elvText->text(), "+7");
  EXPECT_EQ(icon->starLevelText->text(), "2");
  EXPECT_TRUE(Shown(icon->bottomInfo.Get()));
  icon->SetEnchantLevelAndTier(0, 0, false);
  EXPECT_FALSE(Shown(icon->bottomInfo.Get()));
  icon->SetEnchantLevel(3, true);
  EXPECT_EQ(icon->elvText->text(), "LV.3");
}

TEST_F(ItemIcon, ThePerfectStoneShowsItsCountWithoutAttribute) {
  icon->SetData(Item(50, 4, 6), InvenItemIconPreset::InventoryNormal, false, false);
  EXPECT_EQ(icon->countText->text(), "6");
  EXPECT_FALSE(Shown(icon->attributeIconImg.Get()));
}

// The listener's result decides whether the icon goes on to its tooltip: false stops after the
// click, true opens it. The weapon row leads to the twin tooltip, with 0 as the second id because
// comparison is off, and the material row leads to the single one.
TEST_F(ItemIcon, TheClickListenerDecidesAndTheRowPicksTheTooltip) {
  icon->SetData(Item(60, 1), InvenItemIconPreset::InventoryNormal, false, false);
  icon->SetUseTooltip(true, nullptr, false);
  bool allow = false;
  int clicks = 0;
  icon->onClickedInvenItemListener = [&](UIInvenItem*, int, bool) { return ++clicks, allow; };
  icon->SetisOn(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tooltips.Count("ShowItemIcon"), 0);
  // The icon is still on from the refused click. It has to go off silently, or the next
  // SetisOn(true) would be no change and no click.
  icon->SetIsOnWithoutNotify(false);
  allow = true;
  icon->SetisOn(true);
  EXPECT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(60,0)"));
  tooltips.lastIconTooltip->onClose();  // closing from the tooltip turns the icon off
  EXPECT_FALSE(icon->isOn());
  EXPECT_TRUE(tooltips.Has("HideAllTooltip()"));

  icon->SetData(Item(61, 2), InvenItemIconPreset::InventoryNormal, false, false);
  icon->SetisOn(true);
  EXPECT_TRUE(tooltips.Has("ShowItemIconSingleTooltip(61,0)"));
}

// With comparison on, the second id is that of the equipped item, 70, where the same kind of item
// gets 0 with comparison off. The equipped item has to be in the inventory list the fake returns.
TEST_F(ItemIcon, ComparisonPassesTheEquippedItemOfTheSameSlot) {
  auto equipped = std::make_shared<KVNF::InvenItem>(InvenItemRecords::Record(70, 1));
  equipped->set_equipped(true);
  equipped->set_equipped_type(1);
  items.invenLists[2] = {equipped};
  icon->SetData(Item(71, 1), InvenItemIconPreset::InventoryNormal, false, false);
  icon->SetUseTooltip(true, nullptr, true);
  icon->SetisOn(true);
  EXPECT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(71,70)"));
}

// Without a row the listener is called, but its true opens nothing because there is no row to
// choose a tooltip by. Once the Context holds a row, the click no longer reaches the listener, so
// its count stays 1, and the tooltip opens from that row.
TEST_F(ItemIcon, AViewModelTakesOverTheClickAndNoRowOpensNothing) {
  icon->SetUseTooltip(true, nullptr, false);
  int widgetClicks = 0;
  icon->onClickedInvenItemListener = [&](UIInvenItem*, int, bool) { return ++widgetClicks, true; };
  icon->SetisOn(true);  // no row, no view model
  EXPECT_EQ(tooltips.Count("ShowItemIcon"), 0);
  EXPECT_EQ(widgetClicks, 1);
  icon->SetIsOnWithoutNotify(false);
  icon->Context().ItemData = GameItemData::Find(2);
  icon->SetisOn(true);
  EXPECT_EQ(widgetClicks, 1);
  EXPECT_EQ(tooltips.Count("ShowItemIconSingleTooltip"), 1);
}

// A global cool time is refused under the normal inventory preset and taken under the equipped
// one. After that a new time must outlast the one on display: with 10 s running, 5 s is refused
// and 20 s accepted. The second time also names "material", the sort of row 2.
TEST_F(ItemIcon, CoolTimesFollowThePresetAndTheRemainingTime) {
  auto item = Item(80, 2);
  icon->SetData(item, InvenItemIconPreset::InventoryNormal, false, false);
  MirelItemCoolTimeData global;
  global.type = ItemCoolTimeType::GLOBAL_COOLTIME;
  global.RemainTime = 5.0f;
  EXPECT_FALSE(icon->IsCanPlayCoolTime(global));
  icon->SetData(item, InvenItemIconPreset::InventoryEquipped, false, false);
  EXPECT_TRUE(icon->IsCanPlayCoolTime(global));
  icon->PlayCoolTime(0.0f, 10.0f);
  EXPECT_FALSE(icon->IsCanPlayCoolTime(global));  // 10 s already shown
  MirelItemCoolTimeData sortType;
  sortType.type = ItemCoolTimeType::ITEM_SORT_OR_TYPE;
  sortType.RemainTime = 20.0f;
  sortType.sortOrType = "material";
  EXPECT_TRUE(icon->IsCanPlayCoolTime(sortType));
}

// One binding asks for exactly one cool-time refresh; the fake counts the requests.
TEST_F(ItemIcon, BindingAnItemRefreshesItsCoolTimeAndShowsItsIcon) {
  auto item = Item(90, 2);
  icon->SetData(item, InvenItemIconPreset::InventoryNormal, false, false);
  EXPECT_EQ(items.Count("RefreshItemCoolTimer"), 1);
  EXPECT_TRUE(icon->itemIconImg.active());
}

TEST_F(ItemIcon, AttributeEffectsAreForwardedToTheEffectLayer) {
  icon->PlayLoopFX(2);
  icon->PlayGlowFX(4);
  // The loop and the glow keep separate attributes, so starting glow 4 leaves loop 2 as it was.
  ASSERT_NE(icon->_uiItemAttributeFX.Get(), nullptr);
  EXPECT_EQ(icon->_uiItemAttributeFX->LoopAttribute(), 2);
  EXPECT_EQ(icon->_uiItemAttributeFX->GlowAttribute(), 4);
}

// A row without a type mark asks for no sprite (no "Inventory/.png").
TEST_F(ItemIcon, OnlyARowWithATypeMarkLoadsIt) {
  icon->SetData(Item(180, 1), InvenItemIconPreset::InventoryTooltip, false, false);
  EXPECT_FALSE(icon->partsDivisionIconImg.IsSameSpritePath("UI/Mirel2/Inventory/.png"));
  icon->SetData(Item(181, 5), InvenItemIconPreset::InventoryTooltip, false, false);
  // The path is built from the row's itemTypeIcon, here "sword_mark"; row 1 has none.
  EXPECT_TRUE(icon->partsDivisionIconImg.IsSameSpritePath("UI/Mirel2/Inventory/sword_mark.png"));
}

TEST_F(ItemIcon, EquipmentWithoutAttributeShowsTheNoneElementsIcon) {
  auto plain = Item(170, 1);
  // Pins the starting point: an item without an attribute property reports -1. Equipment then
  // shows the sprite for None instead of hiding the attribute icon, unlike the stone above.
  ASSERT_EQ(plain->attribute(), -1);
  icon->SetData(plain, InvenItemIconPreset::InventoryTooltip, false, false);
  EXPECT_TRUE(Shown(icon->attributeIconImg.Get()));
  EXPECT_EQ(icon->attributeIconImg->sprite(),
            MirelIconCache::GetAttributeSprite(MirelIconCache::MirelPlayerOpposition::None));
  auto record = InvenItemRecords::Record(171, 1);
  auto* attribute = record.add_property();
  attribute->set_id(14);
  attribute->set_fvalue(2);
  auto water = std::make_shared<KVNFCopyClass::InvenItem>();
  water->CopyEx(record);
  icon->SetData(water, InvenItemIconPreset::InventoryTooltip, false, false);
  EXPECT_TRUE(Shown(icon->attributeIconImg.Get()));
}

// The inventory key answers with the icon's Index, 4. The equip-part key answers with the number
// given to SetEmptySlotIcon, 7, but only when the first argument is 1; for 0 it answers -1.
TEST_F(ItemIcon, TutorialValues) {
  icon->Index = 4;
  icon->SetEmptySlotIcon("UI/slot.png", 7);
  // The tutorial search looks for the target interface on the icon's parts.
  engine::Component* part = icon;
  // The cast goes sideways from Component to an interface that Component itself does not have, so
  // only a dynamic_cast on the real object can find it.
  auto* target = dynamic_cast<ITutorialDynamicItem*>(part);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetTutorialDynamicItemValue(0, "d_inventory_item"), TutorialDynamicValue(4));
  EXPECT_EQ(target->GetTutorialDynamicItemValue(0, "d_normal_equip_part"), TutorialDynamicValue(-1));
  EXPECT_EQ(target->GetTutorialDynamicItemValue(1, "d_normal_equip_part"), TutorialDynamicValue(7));
}

// Graphics level 2 queues nothing and level 3 does. A second request for the same anchor does not
// add another entry, so the count stays 1, and StopEffect takes the waiting entry out again.
TEST_F(ItemIcon, TheEnchantEffectPlaysOnlyAtHighGraphicsAndOncePerAnchor) {
  InventoryItemEffect* effects = InventoryItemEffect::Instance();
  ASSERT_NE(effects, nullptr);
  settings.graphicsLevel = 2;
  effects->PlayHighEnchantEffect(icon->enchantEffectParent.Get(), 1);
  EXPECT_EQ(effects->PendingCount(), 0u);
  settings.graphicsLevel = 3;
  effects->PlayHighEnchantEffect(icon->enchantEffectParent.Get(), 1);
  effects->PlayHighEnchantEffect(icon->enchantEffectParent.Get(), 1);
  EXPECT_EQ(effects->PendingCount(), 1u);
  effects->StopEffect(icon->enchantEffectParent.Get());
  EXPECT_EQ(effects->PendingCount(), 0u);
}

TEST_F(ItemIcon, LevelTwelveStartsTheEnchantEffectAndLevelElevenStopsIt) {
  settings.graphicsLevel = 4;
  // Makes a weapon whose enchant level sits in a property of the record, the place the icon reads
  // it from.
  auto withLevel = [&](std::int64_t id, double level) {
    auto record = InvenItemRecords::Record(id, 1);
    auto* property = record.add_property();
    property->set_id(11);
    property->set_fvalue(level);
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(record);
    return item;
  };
  icon->SetData(withLevel(110, 12), InvenItemIconPreset::InventoryNormal, false, false);
  ASSERT_TRUE(InventoryItemEffect::IsCheckInstance());
  EXPECT_EQ(InventoryItemEffect::Instance()->PendingCount(), 1u);
  // Binding a lower level to the same icon must also remove the effect the previous item started,
  // or a reused icon would keep it.
  icon->SetData(withLevel(111, 11), InvenItemIconPreset::InventoryNormal, false, false);
  EXPECT_EQ(InventoryItemEffect::Instance()->PendingCount(), 0u);
}

// The two forms differ for a count of 0 with a ceiling of 5: SetData hides the text, while Apply
// draws "0 ~ 5".
TEST_F(ItemIcon, DeferredCountsShowTheRangeEvenForZeroWhereTheImmediateFormShowsNone) {
  auto item = Item(120, 2, 0);
  item->record().mutable_item()->set_count_max(5);
  icon->SetData(item, InvenItemIconPreset::InventoryNormal, false, false);
  EXPECT_FALSE(Shown(icon->countText.Get()));
  icon->Set2(item)->SetPreset2(InvenItemIconPreset::InventoryNormal)->Apply();
  EXPECT_TRUE(Shown(icon->countText.Get()));
  EXPECT_EQ(icon->countText->text(), "0 ~ 5");
}

// A clear reward counts what the entry gained when it names a gain, else the
// item's own count; both forms draw it the same way.
TEST_F(ItemIcon, AClearRewardOfAStackableRowShowsTheGainedCount) {
  struct Case {
    std::int64_t count;
    std::int64_t diff;
    const char* shown;
  } cases[] = {{40, 7, "7"}, {40, 0, "40"}};
  for (const Case& c : cases) {
    auto item = Item(150, 2, c.count);
    item->record().set_count_diff(c.diff);
    icon->SetData(item, InvenItemIconPreset::ClearReward, false, false);
    EXPECT_TRUE(Shown(icon->countText.Get())) << c.diff;
    EXPECT_EQ(icon->countText->text(), c.shown) << "immediate, gain " << c.diff;
    // Clears what the immediate form drew, so the deferred check cannot pass on text left from it.
    icon->Set2(nullptr)->Apply();
    icon->Set2(item)->SetPreset2(InvenItemIconPreset::ClearReward)->Apply();
    EXPECT_EQ(icon->countText->text(), c.shown) << "deferred, gain " << c.diff;
  }
}

// Applied through the builders, this preset turns the toggle off without an event and leaves it
// interactable. Set through SetPreset, it turns the toggle off with one event.
TEST_F(ItemIcon, TheCashItemPresetTurnsTheToggleOffSilentlyOnlyWhenDeferred) {
  int events = 0;
  icon->AddToggleListener([&](UIInvenItem*, bool) { ++events; });
  icon->SetIsOnWithoutNotify(true);
  icon->Set2(Item(130, 2))->SetPreset2(InvenItemIconPreset::PrivateShopCashItem)->Apply();
  EXPECT_FALSE(icon->isOn());
  EXPECT_TRUE(icon->Toggle()->interactable());
  EXPECT_EQ(events, 0);
  icon->SetIsOnWithoutNotify(true);
  icon->SetData(Item(131, 2), InvenItemIconPreset::PrivateShopCashItem, false, false);
  icon->SetisOn(true);
  // Switching the toggle on can raise events too, so the count restarts here and holds only those
  // from SetPreset.
  events = 0;
  icon->SetPreset(InvenItemIconPreset::PrivateShopCashItem);
  EXPECT_EQ(events, 1);
}

// SetRarityGrade2 stores its argument as it is, 3. SetItemData2 takes a rarity as its third
// argument and stores an index one lower, so 3 becomes 2.
TEST_F(ItemIcon, RarityBuildersTakeTheIndexOrTheRarity) {
  icon->Set2(Item(140, 1))->SetRarityGrade2(3)->Apply();
  EXPECT_EQ(icon->Context().RarityGradeValue, 3);
  EXPECT_TRUE(Shown(icon->rarityGradeImg.Get()));
  icon->SetItemData2(1, 1, 3, 0, 0)->Apply();
  EXPECT_EQ(icon->Context().RarityGradeValue, 2);
}

TEST_F(ItemIcon, ApplyDrawsOnlyChangesAndNothingAfterAPlainClear) {
  auto item = Item(150, 2);
  // Setting the same item again is no change, so the cool time is refreshed once. The refresh
  // comes from Set2 itself, before anything is applied.
  icon->Set2(item)->Set2(item);
  EXPECT_EQ(items.Count("RefreshItemCoolTimer"), 1);
  icon->SetRedDot2(true)->Apply();
  EXPECT_TRUE(icon->IsReddot());
  // SetReddot draws directly and does not mark the Context as changed. The following Apply
  // therefore skips drawing, and the dot stays off although the builder last asked for it.
  icon->SetReddot(false);
  icon->Apply();  // no change since the last drawing
  EXPECT_FALSE(icon->IsReddot());
  // A plain clear leaves nothing pending, so the dot set by hand survives Apply. Clearing to a
  // locked slot does leave a change, and the Apply further down draws the lock and disables the
  // toggle.
  icon->InitSlot2(false);
  EXPECT_FALSE(icon->Context().IsDirty);
  icon->SetReddot(true);
  icon->Apply();
  EXPECT_TRUE(icon->IsReddot());
  icon->InitSlot2(true);
  icon->Apply();
  EXPECT_TRUE(Shown(icon->lockedSlotIcon.Get()));
  EXPECT_FALSE(icon->Toggle()->interactable());
}

class ItemIconCloseButton : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // The template has to be added before Pack, and both come before the icon that will ask for it
    // by path.
    AddTemplate(UIInvenItem::kCloseBtnTemplatePath, "UIInvenItem_CloseBtn",
                [](engine::SceneObject& root) { UIInvenItemTemplate::BuildCloseButton(root); });
    Pack();
    icon = UIInvenItemTemplate::BuildTemplate(*engine::SceneObject::CreateWith<engine::RectTransform>("UIInvenItem"));
  }

  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  UIInvenItem* icon = nullptr;
};

TEST_F(ItemIconCloseButton, IsMadeOnceAndReportsTheItemHeldAtThePress) {
  std::vector<std::int64_t> closed;
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(InvenItemRecords::Record(160, 5));
  icon->SetAppendUIType(UIInvenItemAppendUIType::CLOSE_BTN)
      ->SetCloseBtnEvent([&](std::int64_t id) { closed.push_back(id); })
      ->Set2(item)
      ->Apply();
  // Two more Apply calls, one with a change and one without, must not append a second button.
  icon->SetRedDot2(true)->Apply();
  icon->Apply();
  // Several frames pass before the children are counted, which gives a button time to appear.
  for (int i = 0; i < 5; ++i) frames.Step();
  engine::Transform* holder = icon->_appendUITransforms.front().Get();
  ASSERT_EQ(holder->childCount(), 1);
  auto* button = holder->GetChild(0)->sceneObject()->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
  EXPECT_EQ(closed, std::vector<std::int64_t>{160});
  // The handler looks up the item when pressed, not when it was set, so an emptied slot reports
  // nothing and the list keeps its single 160.
  icon->InitSlot2(false);  // the slot holds no item any more
  button->onClick.Invoke();
  EXPECT_EQ(closed, std::vector<std::int64_t>{160});
}

}  // namespace
