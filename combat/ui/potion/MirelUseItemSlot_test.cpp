/*
 * Checks the potion bar from the outside: the fixture builds it with its template on a test
 * canvas, and each test feeds it item entries, taps, drags or elapsed time. Results are read from
 * the slots' visible parts and from recording services, which keep the commands, item changes,
 * messages and sounds the bar asked for. No server answers here, so a test that needs an answer
 * calls the recorded callback itself. The recorders collect over a whole test, which is why many
 * checks compare running totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "actor/MirelControlActor.h"
#include "combat/ui/potion/MirelUseItemSlot.h"
#include "combat/ui/potion/MirelUseItemSlotTemplate.h"
#include "ui/widgets/controls/UIScrollSnapPager.h"
#include "combat/ui/potion/UIUseItemSlotItem.h"
#include "util/EngineEventExtensions.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "services/testing/RecordingItems.h"

namespace {


// Items of the tests: 5001 the character's HP potion, 5002 the servant's,
// 5003 a scroll equipped by a tap, 5004 an item that needs level 30.
constexpr int kHpPotion = 5001, kServantPotion = 5002, kScroll = 5003, kHighItem = 5004;
constexpr const char* kNick = "Aria";

// The bar on the test canvas, with the item rows above, a hurt player
// named kNick and the item query manager present.
class MirelUseItemSlotTest : public widgets_test::WidgetsTestBed {
 protected:
  // Rows 1 and 2 let the potions switch to automatic use, while the scroll's row has autoUseSlot 0
  // and refuses it. The item rows and the slot rows are matched by sort and itemtype.
  void AddTables(tablebuilder::FixtureTables& t) {
    t.Add("GameItemData", R"([
          {"Key": 5001, "stringIdx": "item_hp", "sort": "potionUse", "itemtype": "char", "icon": "Item/hp"},
          {"Key": 5002, "stringIdx": "item_gd", "sort": "potionUse", "itemtype": "summon", "icon": "Item/gd"},
          {"Key": 5003, "stringIdx": "item_sc", "sort": "scroll", "itemtype": "scroll_equip", "icon": "Item/sc"},
          {"Key": 5004, "stringIdx": "item_hi", "sort": "potionUse", "itemtype": "char", "requireLv": 30}])")
        .Add("GameItemEquipSlotData", R"([
          {"slot": 1, "sort": "potionUse", "itemtype": "char", "quickslot": 1, "slot_type": 1, "autoUseSlot": 1},
          {"slot": 2, "sort": "potionUse", "itemtype": "summon", "quickslot": 1, "slot_type": 1, "autoUseSlot": 1},
          {"slot": 3, "sort": "scroll", "itemtype": "scroll_equip", "quickslot": 2, "slot_type": 1,
           "autoUseSlot": 0}])");
  }

  // The tables must be open before the slot rows are read, and the player must exist before the
  // bar is built, because the bar derives its page key from the nickname. The final step lets the
  // bar start before a test touches it.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTables(tables);
    tables.Open();
    GameItemEquipSlotData::ReadAll();
    strings.texts["comn_RemainingTime_MinuteOnly"] = "{0} min";
    strings.texts["comn_RemainingTime_Second"] = "{0} s";
    items.hasItemQueryManager = true;
    strings.texts["sysmsg_potion_lack_alert"] = "{0}: {1} left";
    strings.texts["comn_FailMsg_qslotItemEnd"] = "{0} ran out";
    strings.texts["sysmsg_pc_potion_empty_alert"] = "No automatic potion";
    // In milliseconds: the alert test waits 5.1 seconds to pass it.
    rows.values[UseItemSlotAlerts::kAlertIntervalId] = 5000;
    selfObject = engine::SceneObject::Create("Self");
    self = selfObject->AddComponent<MirelControlActor>();
    // HP 50 of 100 allows a potion and lies below the 80 % of the automatic-potion alert; level 10
    // is too low for item 5004.
    SetPlayer(kNick, 50, 100, 10);
    MirelControlActor::SetControlActor(self);
    bar = MirelUseItemSlotTemplate::Build(canvas->transform(), -380.0f, -300.0f);
    frames.Step();
  }

  // Saved pages and the cached slot rows outlive a single test, so both nicknames' keys and the
  // cache are cleared here. The control actor is unset before its object is destroyed, which
  // leaves no pointer to a dead actor, and the frame step lets the destruction finish while the
  // recorders still exist.
  void TearDown() override {
    engine::Prefs::Instance().DeleteKey(std::string(kNick) + MirelUseItemSlot::kPageSaveKeySuffix);
    engine::Prefs::Instance().DeleteKey(std::string("Bren") + MirelUseItemSlot::kPageSaveKeySuffix);
    MirelControlActor::SetControlActor(nullptr);
    engine::SceneObject::Destroy(selfObject);
    engine::SceneObject::Destroy(bar->sceneObject());
    frames.Step();
    GameItemEquipSlotData::CachedData.Clear();
    WidgetsTestBed::TearDown();
  }

  // Replaces the player's values without telling the bar. A new HP or level counts at the next tap
  // or alert, but a new nickname only once the bar is switched off and on again.
  void SetPlayer(const std::string& nick, std::int64_t hp, std::int64_t hpMax, int level) {
    KVNF::PC pc;
    pc.set_hp(hp);
    pc.set_hp_max(hpMax);
    pc.set_level(level);
    self->PlayerData().SetPlayerData(pc);
    self->PlayerData().displayName = nick;
  }

  // Fields not named here keep the defaults of UseItemData; tests that need a cool time or
  // automatic use set slotState, totalTime or active on the returned entry.
  static UseItemData Entry(std::int64_t id, int key, int slotIndex, std::int64_t total = 7, int useState = 0) {
    UseItemData d;
    d.id = id;
    d.key = key;
    d.slotIndex = slotIndex;
    d.totalAmount = total;
    d.useState = useState;
    return d;
  }

  // The item in the character inventory, equipped or not.
  void Own(std::int64_t id, int key, bool equipped = false) {
    auto item = std::make_shared<KVNF::InvenItem>();
    item->mutable_item()->set_id(id);
    item->mutable_item()->set_key(key);
    item->set_equipped(equipped);
    // The item is filed under inventory 2 and its id, and the second map leads from the id to that
    // inventory. Both must agree, since an item change carries the inventory found this way.
    items.items[{2, id}] = item;
    items.invenTypesById[id] = 2;
  }

  bool Played(const std::string& sound) const {
    return std::find(platform.played.begin(), platform.played.end(), sound) != platform.played.end();
  }
  UIUseItemSlotItem* Slot(int i) const { return bar->GetUseItemSlot(i); }
  bool Filled(int i) const { return Slot(i)->_filledFace->activeSelf(); }
  // The centre is measured when called, so a point taken before a page turn no longer lies on the
  // same slot afterwards.
  engine::Vector2 At(int i) const { return ScreenPoint(Slot(i)); }
  // Holds only commands sent through the connector, such as using an item. Item changes are
  // recorded apart in items.itemChanges, so an empty result here does not rule those out.
  std::vector<const KVNF::Command*> Actions() const { return connector.SentCommands(); }
  // Calls the slot's drag handlers directly, past the input system. The first move is the delta of
  // the begin event and of the first drag event too, so {0, 8}, {0, 3} gives one begin and two
  // drags that add up to 11. At least one move is required, as the first is read unchecked.
  static void Drag(UIUseItemSlotItem* slot, std::initializer_list<engine::Vector2> moves) {
    engine::PointerEventData e(nullptr);
    auto it = moves.begin();
    e.delta = *it;
    slot->OnBeginDrag(e);
    for (; it != moves.end(); ++it) {
      e.delta = *it;
      slot->OnDrag(e);
    }
    slot->OnEndDrag(e);
  }

  static engine::Vector2 ScreenPoint(const engine::Component* c) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c));
  }

  // Each recorder is declared before the face that points to it. Members are destroyed in reverse
  // order, so the face is gone before its recorder; swapping a pair would leave it pointing at a
  // dead object.
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  engine::SceneObject* selfObject = nullptr;
  MirelControlActor* self = nullptr;
  MirelUseItemSlot* bar = nullptr;
};

// Two pages of four slots give 1001 to 1008, so 1000 and 1009 are the nearest numbers outside on
// either side. The same item is then placed at 1001, which shows that the refused entries did not
// block it.
TEST_F(MirelUseItemSlotTest, SlotsAreNumberedFrom1001AndEntriesOutsideTheBarChangeNothing) {
  ASSERT_EQ(bar->SlotCount(), 8);
  EXPECT_EQ(Slot(0)->SlotIndex, 1001);
  EXPECT_EQ(Slot(7)->SlotIndex, 1008);
  bar->SetUpdateData(Entry(11, kHpPotion, 1000));
  bar->SetUpdateData(Entry(11, kHpPotion, 1009));
  for (int i = 0; i < bar->SlotCount(); ++i) EXPECT_FALSE(Filled(i)) << i;
  bar->SetUpdateData(Entry(11, kHpPotion, 1001));
  EXPECT_TRUE(Filled(0));
  EXPECT_FALSE(Slot(0)->_emptyFace->activeSelf());
  EXPECT_EQ(Slot(0)->_countText->text(), "7");
  EXPECT_TRUE(bar->IsContaintUseItemID(11));
  EXPECT_TRUE(bar->IsContaintUseItemKey(kHpPotion));
  EXPECT_FALSE(bar->IsContaintUseItemKey(kScroll));
}

// Slots are addressed by number in the entries but by child index in the checks: 1003 is
// Filled(2).
TEST_F(MirelUseItemSlotTest, AMovedItemLeavesItsOldSlotAndARemovedOneEmptiesItsSlot) {
  bar->SetUpdateData(Entry(11, kHpPotion, 1001));
  bar->SetUpdateData(Entry(11, kHpPotion, 1003));
  EXPECT_FALSE(Filled(0)) << "moved away";
  EXPECT_TRUE(Filled(2));
  // Same item and same slot, but with amount 0 and use state 2: the entry empties the slot instead
  // of showing a count of 0.
  bar->SetUpdateData(Entry(11, kHpPotion, 1003, 0, 2));
  EXPECT_FALSE(Filled(2));
  bar->SetUpdateData(Entry(12, kServantPotion, 1002));
  bar->SetEmptyData(1002);
  EXPECT_FALSE(Filled(1));
  bar->SetUpdateData(Entry(12, kServantPotion, 1002));
  // Clearing must also drop the slot's data, not just its face; otherwise the bar would still
  // report item 12 as contained.
  bar->ClearUI();
  EXPECT_FALSE(Filled(1));
  EXPECT_FALSE(bar->IsContaintUseItemID(12));
}

// The first tap comes at HP 50 of 100 and sends one command that names the item by its id 11, not
// by its key 5001.
TEST_F(MirelUseItemSlotTest, ATapAtTheSlotUsesThePotionOnlyWhileThePlayerIsHurtAndAlive) {
  Own(11, kHpPotion);
  bar->SetUpdateData(Entry(11, kHpPotion, 1001));
  input.Tap(At(0));
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->id(), MirelUseItemSlot::kActionItemUse);
  EXPECT_EQ(Actions()[0]->sub_id(), 11);
  EXPECT_TRUE(tutorials.Has("SetCheckInputConditionClick(false)"));
  struct Case {
    std::int64_t hp;
    const char* what;
  } cases[] = {{100, "full HP"}, {0, "dead"}};
  // The commands are never cleared, so a total that stays at 1 means that the tap at HP 100 or HP
  // 0 sent nothing.
  for (const Case& c : cases) {
    SetPlayer(kNick, c.hp, 100, 10);
    input.Tap(At(0));
    EXPECT_EQ(Actions().size(), 1u) << c.what;
  }
}

// Items 13 and 14 share the key 5003 and differ only in the equipped flag of the inventory, so the
// bar has to look the item up there to choose between the message and the equip request.
TEST_F(MirelUseItemSlotTest, CoolingEmptyEquippedAndTapEquippedItemsAnswerAsTheirKind) {
  Own(11, kHpPotion);
  Own(13, kScroll);
  Own(14, kScroll, true);
  UseItemData cooling = Entry(11, kHpPotion, 1001);
  cooling.slotState = 1;
  bar->SetUpdateData(cooling);
  bar->SetUpdateData(Entry(13, kScroll, 1002));
  bar->SetUpdateData(Entry(14, kScroll, 1003));
  input.Tap(At(0));
  input.Tap(At(3));
  EXPECT_TRUE(Actions().empty()) << "a cooling slot and an empty slot do nothing";
  EXPECT_TRUE(Slot(2)->_equipMark->sceneObject()->activeSelf());
  // The equipped scroll is tapped first, so its message cannot stem from the equip request of the
  // other one.
  input.Tap(At(2));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(systemMsg_equip_already)"));
  input.Tap(At(1));
  EXPECT_TRUE(items.Has("NetSendItemEquipRequest(0)"));
  EXPECT_FALSE(Slot(1)->_countText->sceneObject()->activeSelf()) << "no count on a tap-equipped item";
  EXPECT_TRUE(Actions().empty());
}

// Runs an upward drag that is too short, one that is long enough and then a downward one, all on
// the same slot.
TEST_F(MirelUseItemSlotTest, AnUpwardDragSwitchesAutomaticUseOnAndADownwardOneOff) {
  Own(11, kHpPotion);
  bar->SetUpdateData(Entry(11, kHpPotion, 1001));
  UIUseItemSlotItem* slot = Slot(0);
  Drag(slot, {{0, 8}});
  EXPECT_TRUE(items.itemChanges.empty()) << "8 is not past the start of a vertical drag";
  // The moves of one drag add up: 8 alone did nothing, 8 + 3 = 11 switches. The short drag before
  // it must not count towards this one.
  Drag(slot, {{0, 8}, {0, 3}});
  ASSERT_EQ(items.itemChanges.size(), 1u);
  EXPECT_EQ(items.itemChanges[0].action, static_cast<int>(Define::Inventory::ChangeAction::Auto_Equip_Active));
  EXPECT_EQ(items.itemChanges[0].quickSlotIndex, 1001);
  EXPECT_EQ(items.itemChanges[0].invenType, 2);
  EXPECT_FALSE(items.itemChanges[0].busyIndicator);
  // The slot shows automatic use at once: the callback of this first change is never run, yet
  // state and mark are already on.
  EXPECT_EQ(slot->AutoUseActive(), 1);
  EXPECT_TRUE(slot->_autoMark->sceneObject()->activeSelf());
  EXPECT_TRUE(tutorials.Has("SetCheckInputConditionDrag(false)"));
  Drag(slot, {{0, -10}});
  ASSERT_EQ(items.itemChanges.size(), 2u);
  EXPECT_EQ(items.itemChanges[1].action, static_cast<int>(Define::Inventory::ChangeAction::Auto_Equip_Deactive));
  EXPECT_EQ(slot->AutoUseActive(), 2);
  // The recorder only keeps the callback, so the server's answer is played by hand. With HP at 50
  // % and automatic use just switched off, the alert finds its condition met.
  items.itemChanges[1].onAnswer(KVNF::sc_management_item_change_res());
  EXPECT_TRUE(hud.Has("OpenTopMessage(No automatic potion,3,4001)"))
      << "the answer runs the automatic-potion alert again: HP is below 80 % and no potion is automatic";
}

TEST_F(MirelUseItemSlotTest, NoAutomaticUseSwitchForASlotThatDoesNotAllowIt) {
  Own(13, kScroll);
  bar->SetUpdateData(Entry(13, kScroll, 1001));
  // At 20 this drag is well past the 11 that switched a potion, so it is the scroll's slot row
  // that stops it, not the distance.
  Drag(Slot(0), {{0, 20}});
  EXPECT_TRUE(items.itemChanges.empty());
}

// Unlike the vertical drags, this one goes through the input system, so it also proves that a drag
// begun on a slot is passed on to the pager.
TEST_F(MirelUseItemSlotTest, AHorizontalDragAtTheSlotsPagesTheBarAndThePageIsKeptPerNickname) {
  UIScrollSnapPager* pager = bar->_pager.Get();
  ASSERT_NE(pager, nullptr);
  const engine::Vector2 from = At(2);
  // 200 units are more than half of the page width of 340.
  input.Drag(from, {from.x - 200.0f, from.y}, 6);
  EXPECT_EQ(bar->GetSlotIndex(), 1);
  EXPECT_EQ(bar->GetSlotIndex(), 1);
  EXPECT_TRUE(Actions().empty()) << "a swipe is no tap";
  const std::string key = std::string(kNick) + MirelUseItemSlot::kPageSaveKeySuffix;
  EXPECT_EQ(engine::Prefs::Instance().GetInt(key, -1), 1);
  // A page turned by call is stored as well. The following turn to page 1 is what the first
  // nickname must find again at the end.
  bar->GoToPage(0);
  EXPECT_EQ(engine::Prefs::Instance().GetInt(key, -1), 0);
  bar->GoToPage(1);
  // Another character starts on the first page; the first one on its own.
  bar->sceneObject()->SetActive(false);
  // The nickname changes while the bar is off, because the bar picks the saved page when it is
  // enabled. Nothing is stored for the second nickname, so it gets page 0.
  SetPlayer("Bren", 50, 100, 10);
  bar->sceneObject()->SetActive(true);
  EXPECT_EQ(pager->StartingPage(), 0);
  bar->sceneObject()->SetActive(false);
  SetPlayer(kNick, 50, 100, 10);
  bar->sceneObject()->SetActive(true);
  EXPECT_EQ(pager->StartingPage(), 1);
}

// The same drag is made with the gestures off and on, so the switch alone explains the different
// outcome.
TEST_F(MirelUseItemSlotTest, WithoutItsSwipePagingTheBarKeepsItsPageUnderADrag) {
  bar->SetGestures(false);
  const engine::Vector2 from = At(2);
  input.Drag(from, {from.x - 200.0f, from.y}, 6);
  EXPECT_EQ(bar->GetSlotIndex(), 0);
  bar->GoToPage(1);
  EXPECT_EQ(bar->GetSlotIndex(), 1) << "paging by call still turns it";
  // Back to the first page, where the point measured at the start lies on slot index 2 again.
  bar->GoToPage(0);
  bar->SetGestures(true);
  input.Drag(from, {from.x - 200.0f, from.y}, 6);
  EXPECT_EQ(bar->GetSlotIndex(), 1) << "the swipe pages again";
}

// A setting of 0 turns the alert off. Otherwise it comes once the amount is at or below the
// setting: with 5, an amount of 6 is silent and 5 alerts. An amount of 0 gets the other text.
TEST_F(MirelUseItemSlotTest, ThePotionLackAlertFollowsTheSetting) {
  const std::string name = GameItemData::Find(kHpPotion)->GetItemName();
  struct Case {
    int setting;
    std::int64_t total;
    std::string text;
  } cases[] = {{0, 1, ""}, {5, 6, ""}, {5, 5, name + ": 5 left"}, {5, 0, name + " ran out"}};
  for (const Case& c : cases) {
    settings.potionLackCount = c.setting;
    // Only the chat is cleared for each case. The HUD messages may pile up, since the two expected
    // texts differ and cannot be mistaken for one another.
    chat.calls.clear();
    bar->SetUpdateData(Entry(11, kHpPotion, 1001, c.total, 1));
    if (c.text.empty()) {
      EXPECT_EQ(chat.Count("PushLocalSystemMessage"), 0) << c.setting << "/" << c.total;
    } else {
      EXPECT_TRUE(chat.Has("PushLocalSystemMessage(8," + c.text + ")")) << c.setting << "/" << c.total;
      EXPECT_TRUE(hud.Has("OpenTopMessage(" + c.text + ",3,4003)"));
    }
  }
  settings.potionLackCount = 5;
  chat.calls.clear();
  // An amount of 2 with a setting of 5 would alert, so the silence comes from the tutorial alone.
  tutorials.isPlayingAll = true;
  bar->SetUpdateData(Entry(11, kHpPotion, 1001, 2, 1));
  EXPECT_EQ(chat.Count("PushLocalSystemMessage"), 0) << "not while a tutorial plays";
}

// Follows one alert through its wait: shown, locked, shown again by the timer and finally stopped
// by an automatic potion.
TEST_F(MirelUseItemSlotTest, TheAutomaticPotionAlertRepeatsAfterItsIntervalWhileHPStaysLow) {
  Own(11, kHpPotion);
  bar->SetUpdateData(Entry(11, kHpPotion, 1001));
  SetPlayer(kNick, 10, 100, 10);
  bar->ShowAlertAutoPotionEmpty();
  EXPECT_EQ(hud.Count("OpenTopMessage(No automatic potion,3,4001)"), 1);
  EXPECT_TRUE(chat.Has("PushLocalSystemMessage(8,No automatic potion)"));
  bar->ShowAlertAutoPotionEmpty();
  EXPECT_EQ(hud.Count("OpenTopMessage(No automatic potion,3,4001)"), 1) << "locked until the interval ends";
  // Nothing calls the alert during this wait; the second message comes from the bar's own timer.
  // It also starts the next wait, which the last check lets run out.
  frames.StepSeconds(5.1);
  EXPECT_EQ(hud.Count("OpenTopMessage(No automatic potion,3,4001)"), 2);
  UseItemData on = Entry(11, kHpPotion, 1001);
  on.active = 1;
  // Same item and slot, now with automatic use on. When the running wait ends, the alert finds an
  // automatic potion and stays silent although HP is still 10 of 100.
  bar->SetUpdateData(on);
  frames.StepSeconds(5.1);
  EXPECT_EQ(hud.Count("OpenTopMessage(No automatic potion,3,4001)"), 2) << "automatic use is on now";
}

// The mode lasts until the selection is taken back: after the first item is placed, another can be
// selected and refused without leaving it.
TEST_F(MirelUseItemSlotTest, RegistrationPlacesTheSelectedItemOrRefusesATooHighLevel) {
  Own(21, kHpPotion);
  Own(22, kHighItem);
  items.inventoryPanelShown = true;
  bar->SetUpdateData(Entry(11, kHpPotion, 1001));
  bar->OnSelectedInvenItem(MirelUseItemSlot::kInventoryControlInventory, true, 21, "potionUse", 2);
  EXPECT_TRUE(bar->IsRegistMode());
  EXPECT_TRUE(Slot(1)->_equipEffect->activeSelf());
  // The second slot is empty, and in this mode it still takes the tap: the selected item 21 goes
  // to slot 1002.
  input.Tap(At(1));
  ASSERT_EQ(items.itemChanges.size(), 1u);
  EXPECT_EQ(items.itemChanges[0].action, static_cast<int>(Define::Inventory::ChangeAction::Equip));
  EXPECT_EQ(items.itemChanges[0].id, 21);
  EXPECT_EQ(items.itemChanges[0].quickSlotIndex, 1002);
  EXPECT_EQ(items.itemChanges[0].value, 1);
  EXPECT_TRUE(items.itemChanges[0].busyIndicator);
  EXPECT_TRUE(Actions().empty()) << "registration does not use the slot's item";
  bar->OnSelectedInvenItem(MirelUseItemSlot::kInventoryControlInventory, true, 22, "potionUse", 2);
  // Item 22 needs level 30 and the player has 10, so a message appears and the number of item
  // changes stays at 1.
  input.Tap(At(2));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(comn_equipLv_under)"));
  EXPECT_EQ(items.itemChanges.size(), 1u);
  bar->OnSelectedInvenItem(MirelUseItemSlot::kInventoryControlInventory, false, 0, "", 0);
  EXPECT_FALSE(bar->IsRegistMode());
  EXPECT_FALSE(Slot(1)->_equipEffect->activeSelf());
  // The same selection that worked above, but from control type 2 instead of 1.
  bar->OnSelectedInvenItem(2, true, 21, "potionUse", 2);
  EXPECT_FALSE(bar->IsRegistMode()) << "only the inventory registers";
}

// The button lies within its slot's area, so the test also checks that the tap ends at the button
// and does not use the potion underneath.
TEST_F(MirelUseItemSlotTest, TheDeleteButtonTakesTheItemOffItsSlot) {
  Own(11, kHpPotion);
  bar->SetUpdateData(Entry(11, kHpPotion, 1001));
  bar->ShowDeleteBtns(true);
  EXPECT_TRUE(Slot(0)->_deleteBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(Slot(1)->_deleteBtn->sceneObject()->activeSelf()) << "an empty slot shows none";
  input.Tap(ScreenPoint(Slot(0)->_deleteBtn.Get()));
  ASSERT_EQ(items.itemChanges.size(), 1u);
  EXPECT_EQ(items.itemChanges[0].action, static_cast<int>(Define::Inventory::ChangeAction::TakeOff));
  EXPECT_EQ(items.itemChanges[0].quickSlotIndex, 1001);
  EXPECT_TRUE(Actions().empty());
  EXPECT_TRUE(Played(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick)));
}

// Both loads are still open when the second item takes the slot, and they finish in reverse order.
// A slot that simply showed whatever arrived last would end up with the wrong icon.
TEST_F(MirelUseItemSlotTest, EveryIconLoadIsGivenBackOnceEvenWhenAnotherItemOvertakesIt) {
  bar->SetUpdateData(Entry(11, kHpPotion, 1001));
  bar->SetUpdateData(Entry(12, kServantPotion, 1001));
  ASSERT_EQ(assets.pending.size(), 2u);
  const std::string hpIcon = assets.pending[0].path, gdIcon = assets.pending[1].path;
  assets.CompleteAll(true);  // the servant potion's icon first, the overtaken one late
  ASSERT_NE(Slot(0)->_itemIcon->sprite(), nullptr);
  EXPECT_EQ(Slot(0)->_itemIcon->sprite(), assets.SpriteOf(gdIcon)) << "the late icon does not take the slot";
  EXPECT_EQ(assets.released, std::vector<std::string>{hpIcon}) << "the overtaken load goes back at once";
  // Destroyed at once rather than with the next frame, because the release is checked on the
  // following line.
  engine::Object::DestroyImmediate(Slot(0)->sceneObject());
  EXPECT_EQ(assets.released, (std::vector<std::string>{hpIcon, gdIcon})) << "and the shown one with the slot";
}

TEST_F(MirelUseItemSlotTest, CoolTimesShowTheirFillAndRemainingTime) {
  struct Case {
    float remaining;
    const char* text;
  } cases[] = {{125.0f, "2 min"}, {59.5f, "59 s"}, {0.5f, ""}};
  // The text counts whole units and drops the rest: 125 seconds are 2 minutes, 59.5 are 59
  // seconds, and 0.5 has no full second left, so the text is empty.
  for (const Case& c : cases) EXPECT_EQ(UIUseItemSlotItem::CoolTimeText(c.remaining), c.text) << c.remaining;
  Own(11, kHpPotion);
  UseItemData cooling = Entry(11, kHpPotion, 1001);
  cooling.slotState = 1;
  cooling.totalTime = 10.0f;
  cooling.isCanShowStartCoolTimeEff = true;
  // An entry that arrives cooling with the start flag set passes its 10 seconds on to the item's
  // kind, plays the use sound and clears the flag, so the start is not shown twice.
  bar->SetUpdateData(cooling);
  EXPECT_TRUE(items.Has("SetItemSortAndTypeCoolTime(char,0,10)"));
  EXPECT_TRUE(Played("event:/se2d/ui/ui_potion_use"));
  EXPECT_TRUE(items.Has("ClearUseItemStartCoolTimeEff(1001)")) << "the manager's entry drops its flag too";
  UIUseItemSlotItem* slot = Slot(0);
  MirelItemCoolTimeData sortCool{ItemCoolTimeType::ITEM_SORT_OR_TYPE, 10.0f, "potionUse", ItemValueCompareType::NONE, "", ""};
  EXPECT_TRUE(slot->IsCanPlayCoolTime(sortCool));
  EXPECT_FALSE(slot->IsCanPlayCoolTime({ItemCoolTimeType::GLOBAL_COOLTIME, 10.0f, "", ItemValueCompareType::NONE, "", ""}))
      << "not a tap-equipped item";
  // Started at 0 of 10 seconds; after 4 seconds the fill is (10 - 4) / 10 = 0.6.
  slot->PlayCoolTime(0.0f, 10.0f);
  frames.StepSeconds(4.0);
  EXPECT_NEAR(slot->_coolTimeImg->fillAmount(), 0.6f, 0.05f);
  EXPECT_EQ(slot->_coolTimeText->text(), "6 s");
  // Of two cool times the longer one wins: a new one of 5 seconds must not shorten the 6 that are
  // left. Before the run started, the one of 10 seconds was accepted.
  EXPECT_FALSE(slot->IsCanPlayCoolTime({ItemCoolTimeType::ITEM_SORT_OR_TYPE, 5.0f, "potionUse", ItemValueCompareType::NONE, "", ""}))
      << "its own 6 seconds left are longer";
  // 4 + 7 = 11 seconds pass the end of the 10, so the shade is hidden, the state returns to 0 and
  // the ready sound is played.
  frames.StepSeconds(7.0);
  EXPECT_FALSE(slot->_coolTimeImg->sceneObject()->activeSelf());
  EXPECT_EQ(slot->Data()->slotState, 0) << "ready again";
  EXPECT_TRUE(Played("event:/se2d/ui/ui_potion_ready"));
}

// The state changes with the call, while the canvas group reaches its end values only when the
// animation is over; hence the 0.3 seconds for a duration of 0.2.
TEST_F(MirelUseItemSlotTest, TheBarSlidesOutAndBack) {
  bar->HideAnimationPlay(0.2f, 0);
  EXPECT_EQ(bar->ShowState(), 2);
  frames.StepSeconds(0.3);
  // A hidden bar must let touches through, or it would keep catching taps while invisible.
  EXPECT_FALSE(bar->_canvasGroup->blocksRaycasts());
  EXPECT_NEAR(bar->_canvasGroup->alpha(), 0.0f, 0.01f);
  bar->ShowAnimationPlay(0.2f, 0);
  frames.StepSeconds(0.3);
  EXPECT_EQ(bar->ShowState(), 1);
  EXPECT_NEAR(bar->_canvasGroup->alpha(), 1.0f, 0.01f);
}

}  // namespace
