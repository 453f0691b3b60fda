// The skill HUD's potion quick slots over the item face: the relay start's
// quick-slot list fills the bar, a tap drinks the potion, and the server's
// answer (as the devserver pushes it: the slot's new amount with its cool
// time, the bag's changed record) starts the slot's cool time, which runs
// out on the manual clock.
#include <gtest/gtest.h>

#include "actor/MirelControlActor.h"
#include "combat/ui/potion/MirelUseItemSlot.h"
#include "combat/ui/potion/MirelUseItemSlotTemplate.h"
#include "combat/ui/potion/UIUseItemSlotItem.h"
#include "combat/ui/potion/UseItemSlotAlerts.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/items/MirelItems.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Must equal the Key of the GameItemData row that SetUp adds, since the bag's record and the slot
// entry both refer to the potion by it.
constexpr int kHpPotion = 5001;
// Identifies the one potion in the bag. The slot entry carries the same id, and so does the
// command a tap sends.
constexpr std::int64_t kPotionId = 11;
// The slot number the server's entries use; the bar shows it at index 0, which is where Slot0()
// looks.
constexpr int kSlot0 = 1001;
constexpr int kEnableUse = 8;
constexpr const char* kNick = "Aria";

// The skill HUD as the combat face reaches it: its bar.
class BarCombat : public RecordingCombat {
 public:
  // Records the call first, so a test can ask for it, and then passes it to the bar. While `bar`
  // is empty the call is only recorded. The two overrides below work the same way.
  void SetUpdateUseItemSlot(const UseItemData& entry) override {
    RecordingCombat::SetUpdateUseItemSlot(entry);
    if (MirelUseItemSlot* b = bar.Get()) b->SetUpdateData(entry);
  }
  void SetEmptyUseItemSlot(int slotIndex) override {
    RecordingCombat::SetEmptyUseItemSlot(slotIndex);
    if (MirelUseItemSlot* b = bar.Get()) b->SetEmptyData(slotIndex);
  }
  void SetUseItemClear() override {
    RecordingCombat::SetUseItemClear();
    if (MirelUseItemSlot* b = bar.Get()) b->ClearUI();
  }
  engine::Ref<MirelUseItemSlot> bar;
};

KVNF::InvenItem Potion(std::int64_t count) {
  KVNF::InvenItem r = InvenItemRecords::Record(kPotionId, kHpPotion, count);
  r.add_enable(kEnableUse);
  return r;
}

// Builds a slot entry in which the count fills the current amount, the total and the use count.
// The state follows from the duration: SlotEntry(7, 0) gives state 0, a resting slot, and
// SlotEntry(6, 10000) gives state 1, a cooling one, out of a cool time of 10000 ms.
KVNF::PCControlItem SlotEntry(int count, int durationMs, bool automatic = false) {
  KVNF::PCControlItem c;
  c.set_id(kPotionId);
  c.set_key(kHpPotion);
  c.set_current_amount(count);
  c.set_total_amount(count);
  c.set_slot(kSlot0);
  c.set_slotusecount(count);
  c.set_duration(durationMs);
  c.set_cooltime(10000);
  c.set_state(durationMs > 0 ? 1 : 0);
  if (automatic) c.set_active(1);
  return c;
}

// Joins a real item face to a real potion bar. The server's messages are applied to the items,
// which call the combat face, and BarCombat hands those calls to the bar; taps go the other way
// and end as requests in the connector recorder.
class PotionSlotRoad : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The receiver's variables are static, so they are cleared here and again in TearDown to keep
    // one test's state out of the next.
    MirelNetowrkEventReceiver::ClearVariables();
    tables.Add("GameItemData", R"([{"Key": 5001, "stringIdx": "item_hp", "sort": "potionUse", "itemtype": "char",
                                    "icon": "Item/hp"}])")
        .Add("GameItemEquipSlotData", R"([{"slot": 1, "sort": "potionUse", "itemtype": "char", "quickslot": 1,
                                            "slot_type": 1, "autoUseSlot": 1}])")
        .Open();
    // The equipment slot rows are read into a static cache, so this has to follow Open(), and
    // TearDown empties the cache again.
    GameItemEquipSlotData::ReadAll();
    strings.texts["comn_RemainingTime_MinuteOnly"] = "{0} min";
    strings.texts["comn_RemainingTime_Second"] = "{0} s";
    strings.texts["sysmsg_pc_potion_empty_alert"] = "No automatic potion";
    rows.values[UseItemSlotAlerts::kAlertIntervalId] = 5000;
    selfObject = engine::SceneObject::Create("Self");
    self = selfObject->AddComponent<MirelControlActor>();
    KVNF::PC pc;
    pc.set_hp(40);
    pc.set_hp_max(100);
    pc.set_level(10);
    self->PlayerData().SetPlayerData(pc);
    self->PlayerData().displayName = kNick;
    MirelControlActor::SetControlActor(self);
    // Created here and not with the fixture, so that the tables and the control actor are in place
    // first and TearDown can choose when they go.
    items.emplace();
    itemsFace.emplace(&*items);
    bar = MirelUseItemSlotTemplate::Build(canvas->transform(), -380.0f, -300.0f);
    // Without this link the slot updates would be recorded but never reach the bar. It has to be
    // made before RelayStart.
    combat.bar = bar;
    frames.Step();
  }

  void TearDown() override {
    // Preferences outlive the test, so the page stored under this nick is deleted lest the next
    // bar start from it.
    engine::Prefs::Instance().DeleteKey(std::string(kNick) + MirelUseItemSlot::kPageSaveKeySuffix);
    // The static pointer is cleared before the actor's object is destroyed, so nothing can reach a
    // dead actor through it.
    MirelControlActor::SetControlActor(nullptr);
    engine::SceneObject::Destroy(selfObject);
    engine::SceneObject::Destroy(bar->sceneObject());
    frames.Step();
    // The face is withdrawn before the items it points to are destroyed, and both go before the
    // row caches are emptied.
    itemsFace.reset();
    items.reset();
    GameItemEquipSlotData::CachedData.Clear();
    GameItemData::CachedData.clear();
    MirelNetowrkEventReceiver::ClearVariables();
    WidgetsTestBed::TearDown();
  }

  // The relay start: the bag's list, then the quick slots.
  void RelayStart(std::int64_t count, bool automatic = false) {
    // Bag type 2 and subscription 3 are the same pair DrinkAnswer uses, so the later update speaks
    // of this list.
    items->SetSubscribeData(InvenItemRecords::List(2, 3, {Potion(count)}, 30), true);
    items->ClearUseItems();
    google::protobuf::RepeatedPtrField<KVNF::PCControlItem> slots;
    *slots.Add() = SlotEntry(static_cast<int>(count), 0, automatic);
    items->ApplyPCControlItems(slots);
  }
  // The server's answer to a drink: the bag's record, then the slot.
  void DrinkAnswer(std::int64_t left) {
    // Only the changed record is sent, not the whole bag.
    KVNF::PCControlUpdateSubscribeItem bag;
    bag.set_inven_type(2);
    bag.set_subscribe_id(3);
    *bag.add_update_items() = Potion(left);
    items->UpdateSubscribeData(bag);
    // The duration of 10000 ms makes this entry start the cool time; RelayStart sends 0, so its
    // slot comes up ready.
    KVNF::PCControlUpdateItem update;
    *update.add_update_items() = SlotEntry(static_cast<int>(left), 10000);
    items->ApplyPCControlUpdateItems(update);
  }
  // The pointers lead into the requests the connector has recorded, so they are for immediate
  // checks and are not to be kept.
  std::vector<const KVNF::Command*> Actions() const {
    std::vector<const KVNF::Command*> out;
    for (const auto* req : connector.SentOf<KVNF::cs_channel_action_req>()) out.push_back(&req->command());
    return out;
  }
  UIUseItemSlotItem* Slot0() const { return bar->GetUseItemSlot(0); }
  engine::Vector2 At0() const { return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(Slot0())); }
  // Judges the cool time by whether its image is active, which is what the player sees, and not by
  // the item model.
  bool Cooling() const { return Slot0()->_coolTimeImg->sceneObject()->activeSelf(); }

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
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  BarCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  std::optional<MirelItems> items;
  std::optional<ScopedFace<ItemsFace>> itemsFace;
  engine::SceneObject* selfObject = nullptr;
  MirelControlActor* self = nullptr;
  MirelUseItemSlot* bar = nullptr;
};

TEST_F(PotionSlotRoad, APotionDrunkFromItsQuickSlotRunsItsCoolTimeOnTheClock) {
  RelayStart(7);
  ASSERT_TRUE(Slot0()->_filledFace->activeSelf());
  EXPECT_EQ(Slot0()->_countText->text(), "7");
  EXPECT_FALSE(Cooling());

  // The tap goes through the input at the slot's place on screen, so finding the slot under the
  // finger is part of the test.
  input.Tap(At0());
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->id(), MirelUseItemSlot::kActionItemUse);
  // The command names the potion by its own id, 11, and not by its table key, 5001.
  EXPECT_EQ(Actions()[0]->sub_id(), kPotionId);

  DrinkAnswer(6);
  EXPECT_EQ(Slot0()->_countText->text(), "6");
  EXPECT_TRUE(Cooling());
  EXPECT_TRUE(std::find(platform.played.begin(), platform.played.end(), UIUseItemSlotItem::kPotionUseSound) !=
              platform.played.end());
  // A fresh copy is enough to ask with: the manager knows the cooling potion from the record's
  // data, not from this object.
  KVNFCopyClass::InvenItem held;
  held.CopyEx(Potion(6));
  EXPECT_TRUE(items->CoolTimeManager().IsCoolTime(held));  // the bag's item is cooling too

  // Four of the ten seconds have passed, so six remain: the fill is 6 / 10 = 0.6 and the text
  // reads "6 s". The tolerance of 0.05 is worth half a second.
  frames.StepSeconds(4.0);
  EXPECT_TRUE(Cooling());
  EXPECT_NEAR(Slot0()->_coolTimeImg->fillAmount(), 0.6f, 0.05f);
  EXPECT_EQ(Slot0()->_coolTimeText->text(), "6 s");
  input.Tap(At0());
  EXPECT_EQ(Actions().size(), 1u);  // a cooling slot does not drink

  // Together with the 4 seconds above this makes 10.5, half a second past the end of the cool
  // time.
  frames.StepSeconds(6.5);
  EXPECT_FALSE(Cooling());
  EXPECT_FALSE(items->CoolTimeManager().IsCoolTime(held));
}

TEST_F(PotionSlotRoad, AutomaticUseShowsOnTheSlotAndTheLastPotionLeavesIt) {
  // One potion left, with the entry marked active, which is what puts the automatic mark on the
  // slot.
  RelayStart(1, true);
  EXPECT_TRUE(Slot0()->_autoMark->sceneObject()->activeSelf());
  const std::vector<UseItemEntry>* list = items->GetUseItemList();
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].potionType, 1);

  KVNF::PCControlUpdateItem last;
  // The deletion names the item's id and no slot, so the face has to work out which slot to empty.
  // The bag's record is not touched by this message.
  last.add_deleted_items(kPotionId);
  items->ApplyPCControlUpdateItems(last);
  EXPECT_FALSE(Slot0()->_filledFace->activeSelf());
  // Emptying the slot also asks the combat face to look at the automatic potion alert again.
  EXPECT_TRUE(combat.Has("UpdateAutoPotionAlert()"));
  EXPECT_TRUE(items->GetUseItemList()->empty());
}

}  // namespace
