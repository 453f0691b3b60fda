#include "features/items/fastequip/MirelFastEquipPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/rows/GameItemEquipSlotData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/items/fastequip/UIFastEquipPopup.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/testing/ItemQueryModel.h"
#include "features/items/use/MirelItemCoolTimeManager.h"
#include "net/connector/records/control.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "services/InvenType.h"

namespace {

// Keys of the GameItemData rows that SetUp adds. The sword, axe and prologue sword all resolve to
// equip slot 5 through their item types, so they compete for one place; the ring goes to slot 7
// and the helmet to slot 1.
constexpr int kSword = 500, kAxe = 503, kRing = 501, kHelmet = 502, kPrologueSword = 504;
using Define::Inventory::kCharInven;

// Builds an item record with fp as its item level, carried by the property with id 18 and string
// id 2. Gear(3, kSword, 120) is the item the popup later compares as 120 against 100.
KVNF::InvenItem Gear(std::int64_t id, int key, int fp, bool worn = false) {
  KVNF::InvenItem r = InvenItemRecords::Record(id, key);
  // The queue needs this enable entry: the first test clears it from a helmet and the helmet is
  // refused.
  r.add_enable(6);
  KVNF::TextItem* level = r.add_property();
  level->set_id(18);
  level->set_string_id(2);
  level->set_fvalue(fp);
  if (key == kSword || key == kAxe || key == kPrologueSword) r.set_filter(9);
  if (worn) {
    r.set_equipped(true);
    r.set_equipped_type(1);
  }
  return r;
}

// Fixture that owns the recorders, the item model and the queue under test. A test changes the
// world by setting fields on the recorders, such as the actor's level or a panel's shown flag.
class FastEquip : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    MirelNetowrkEventReceiver::ClearVariables();
    // These values drive the expectations below. Row 258 is the countdown in milliseconds, so 5000
    // gives 5 seconds; row 281 is the fast-equip tutorial key, 55; and the prologue_itemreward
    // list contains 504, the key of kPrologueSword. Skills 1101 and 1015 share weapon type 16
    // while 1102 has 32, which lets one test tell a wrong weapon from a barred skill.
    tables
        .Add("GameItemData", R"([
          {"Key": 500, "stringIdx": "sword", "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1},
          {"Key": 503, "sort": "weapon", "itemtype": "axe", "equipItemSortType": 1},
          {"Key": 504, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1},
          {"Key": 501, "sort": "accessory", "itemtype": "ring", "equipItemSortType": 3},
          {"Key": 502, "sort": "armor", "itemtype": "helmet", "equipItemSortType": 2, "requireLv": 1}])")
        .Add("GameItemEquipSlotData", R"([
          {"slot": 5, "sort": "weapon", "itemtype": "sword", "slot_type": 0},
          {"slot": 5, "sort": "weapon", "itemtype": "axe", "slot_type": 0},
          {"slot": 7, "sort": "accessory", "itemtype": "ring", "slot_type": 0},
          {"slot": 1, "sort": "armor", "itemtype": "helmet", "slot_type": 0}])")
        .Add("GameSystemValueData", R"([{"id": 258, "value": 5000}, {"id": 281, "value": 55},
          {"id": 900, "keyString": "prologue_itemreward", "valueString": "504, x,999"}])")
        .Add("GameSkillData", R"([{"key": 1101, "skillNameString": "skill_slash", "skillIcon": "slash"},
          {"key": 1102, "skillNameString": "skill_shot"}, {"key": 1015, "skillNameString": "skill_dash"}])")
        .Add("GameSkillKlass", R"([{"skillKey": 1101, "actorKlass": 8, "weaponItemType": 16},
          {"skillKey": 1102, "actorKlass": 8, "weaponItemType": 32},
          {"skillKey": 1015, "actorKlass": 8, "weaponItemType": 16}])")
        .Open({}, true);
    // Has to follow Open, because the slot rows are read from the tables just opened.
    GameItemEquipSlotData::ReadAll();
    // The popup's template has to be registered before Pack, or the view would have nothing to be
    // built from.
    AddTemplate(std::string(UIFastEquipPopup::kTemplatePath) + ".template", UIFastEquipPopup::kBuilder,
                UIFastEquipPopup::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    items.hasItemQueryManager = true;
    actors.SetControlActor(1);
    strings.texts["sword_name"] = "Sword";
    // Joins the item model to the queue: each item the manager reports as added reaches
    // OnAddedItemEvent, so a test only has to push a record.
    manager.onAddedItem = [this](Define::Inventory::InvenType t, const KVNF::InvenItem& r) {
      model.OnAddedItemEvent(static_cast<int>(t), r);
    };
    // Sword 1 is worn at level 100. The subscribe id 3 is the one Gain puts in its pushes, so both
    // address the same inventory list.
    manager.SetSubscribeData(InvenItemRecords::List(kCharInven, 3, {Gear(1, kSword, 100, true)}, 50), true);
    model.IsEnable = true;
  }
  void TearDown() override {
    // The queue is cleared and one more frame runs while the UI bed and the tables still exist.
    // The row caches are static and would otherwise carry this test's rows into the next one.
    model.Clear();
    frames.Step();
    GameItemEquipSlotData::CachedData.Clear();
    GameItemData::CachedData.clear();
    MirelNetowrkEventReceiver::ClearVariables();
    UITestBed::TearDown();
  }

  // Delivers an item the way the server does, as a subscription update with one added record, so
  // that the manager's own handling runs before the queue hears of it.
  void Gain(const KVNF::InvenItem& record) {
    KVNF::PCControlUpdateSubscribeItem push;
    push.set_inven_type(kCharInven);
    push.set_subscribe_id(3);
    *push.add_added_items() = record;
    manager.UpdateSubscribeData(push, nullptr);
  }
  // Item ids in queue order, with 0 for an offer that holds no item, such as a skill offer.
  std::vector<std::int64_t> Queued() const {
    std::vector<std::int64_t> ids;
    for (const auto& offer : model.Queue()) ids.push_back(offer._equipItem ? offer._equipItem->Id() : 0);
    return ids;
  }
  // The counterpart of Queued: skill keys in queue order, with 0 for an item offer.
  std::vector<int> QueuedSkills() const {
    std::vector<int> keys;
    for (const auto& offer : model.Queue()) keys.push_back(offer._skillData ? offer._skillData->key : 0);
    return keys;
  }
  // The skill offer of 1101 on screen.
  void ShowSlash() {
    // 0.6 s is enough to pass the queue's 0.5 s look, so the offer has left the queue and is held
    // by the view when this returns.
    model.DoCheckSkill(1101);
    Run(0.6f);
    ASSERT_TRUE(View() && View()->IsShow());
    ASSERT_TRUE(View()->CurrentOffer()._skillData);
  }
  // Frames of 0.1 s.
  void Run(float seconds) {
    // Adding a half rounds to the nearest frame instead of cutting off: 0.6 s gives 6.5 and so 6
    // frames, even if the float product lands just under 6.
    const int frames_ = static_cast<int>(seconds * 10.0f + 0.5f);
    for (int i = 0; i < frames_; ++i) {
      model.ManualUpdate(0.1f);
      frames.Step();
    }
  }
  static UIFastEquipPopup* View() { return UIFastEquipPopup::Get(); }
  // Gives 0 when there is no view, when it is hidden and when it shows a skill, so a 0 alone does
  // not prove that the popup is closed. The skill tests check IsShow for that reason.
  static std::int64_t ShownId() {
    UIFastEquipPopup* view = View();
    return view && view->IsShow() && view->InvenItem() ? view->InvenItem()->Id() : 0;
  }

  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  // Declaration order matters from here on: the queue is built from the manager, the cool times
  // and the change control, so it comes last and is destroyed first.
  items_test::ItemQueryModel manager;
  MirelItemCoolTimeManager coolTimes{[](std::int64_t, std::string&, std::string&) { return false; }};
  MirelItemChangeControl changeControl{manager.manager(), [](const KVNFCopyClass::InvenItem&) { return false; }};
  MirelFastEquipPopup model{manager.manager(), coolTimes, changeControl};
};

// Walks through the reasons to refuse an item: 90 loses to the worn 100, the axe's 110 loses to
// the queued 120 because both want slot 5, and the ring's 15 loses to the queued 20. A missing
// enable entry and a required level of 1 against an actor of level 0 each stop a helmet although
// nothing is worn in its slot.
TEST_F(FastEquip, OnlyItemsThatBeatWhatTheyWouldDisplaceAreQueued) {
  Gain(Gear(2, kSword, 90));   // worse than the worn sword
  Gain(Gear(3, kSword, 120));  // better: queued against the worn sword's level
  ASSERT_EQ(Queued(), std::vector<std::int64_t>{3});
  EXPECT_DOUBLE_EQ(model.Queue()[0]._equipedAbillityValue, 100.0);
  Gain(Gear(4, kAxe, 110));  // the same weapon place, not better than the queued one
  Gain(Gear(5, kRing, 10));
  Gain(Gear(6, kRing, 20));  // replaces the first ring at the end
  Gain(Gear(7, kRing, 15));  // dropped
  EXPECT_EQ(Queued(), (std::vector<std::int64_t>{3, 6}));
  EXPECT_DOUBLE_EQ(model.Queue()[1]._equipedAbillityValue, 0.0);  // nothing worn there
  KVNF::InvenItem noEquip = Gear(8, kHelmet, 50);
  noEquip.clear_enable();
  Gain(noEquip);
  actors.controlActorLevel = 0;
  Gain(Gear(9, kHelmet, 50));  // above the player's level
  EXPECT_EQ(Queued().size(), 2u);
}

// Clear both empties the queue and stops listening. Ring 6, gained in between, is not made up for
// by Listen; only ring 7, gained afterwards, is offered.
TEST_F(FastEquip, AfterThePlaySceneEndsGainedItemsWaitForTheNextOne) {
  Gain(Gear(5, kRing, 10));
  model.Clear();
  EXPECT_FALSE(model.IsListening());
  Gain(Gear(6, kRing, 20));  // between play scenes: no offer
  Run(1.0f);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(ShownId(), 0);
  model.Listen();
  Gain(Gear(7, kRing, 30));
  EXPECT_EQ(Queued(), std::vector<std::int64_t>{7});
}

// Follows offers from the queue to the screen and back: the wait before the first look,
// replacement by a better item of the same slot, and the step to the next offer once the countdown
// ends.
TEST_F(FastEquip, TheQueueShowsOneOfferAtATimeWithItsCountdown) {
  Gain(Gear(5, kRing, 10));
  Run(0.4f);
  EXPECT_EQ(ShownId(), 0);  // the queue is looked at every 0.5 s
  Run(0.2f);
  ASSERT_EQ(ShownId(), 5);
  EXPECT_TRUE(View()->_closeTimer->activeSelf());
  // The tolerance covers the frame or two that may already have been counted down when the offer
  // is read.
  EXPECT_NEAR(View()->AccHideTick(), 5.0f, 0.2f);
  // A better ring replaces the one on screen; a worse one is dropped; a
  // better helmet waits behind.
  Gain(Gear(6, kRing, 20));
  EXPECT_EQ(ShownId(), 0);
  EXPECT_EQ(Queued(), std::vector<std::int64_t>{6});
  Run(0.2f);
  ASSERT_EQ(ShownId(), 6);
  Gain(Gear(7, kRing, 15));
  Gain(Gear(8, kHelmet, 30));
  EXPECT_EQ(Queued(), std::vector<std::int64_t>{8});
  // The inventory screen pauses the countdown.
  items.inventoryPanelShown = true;
  const float left = View()->AccHideTick();
  Run(2.0f);
  EXPECT_FLOAT_EQ(View()->AccHideTick(), left);
  items.inventoryPanelShown = false;
  // 51 frames of 0.1 s use up what is left of the 5 seconds and still leave time for the queue to
  // bring up the helmet.
  Run(5.1f);
  EXPECT_EQ(ShownId(), 8);  // the ring closed by itself, the helmet followed
}

// A reward panel, a quest's reward panel, a dungeon's result panel, a cut scene or a forced tutorial
// on screen hold the queue back; the offer shows once it is gone.
TEST_F(FastEquip, NothingShowsWhileARewardPanelACutSceneOrAForcedTutorialHoldsTheScreen) {
  struct Case {
    const char* name;
    bool* blocker;
  } cases[] = {{"the common reward panel", &widgets.rewardPopupShown},
               {"the quest reward panel", &quests.questRewardPanelOpened},
               {"an instant dungeon's result panel", &dungeons.instantDungeonResultPanelOpened},
               {"a cut scene", &camera.loaded},
               {"a forced tutorial", &tutorials.isPlayingNormal}};
  // Each case gains a ring with a new id, 21 to 25, and uses the id as its level too.
  std::int64_t id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.blocker = true;
    EXPECT_FALSE(model.IsPossibleShow());
    ++id;
    Gain(Gear(id, kRing, static_cast<int>(id)));
    // One second spans at least one look of the queue, so a blocker that failed to hold it back
    // would show up here.
    Run(1.0f);
    EXPECT_EQ(ShownId(), 0);
    *c.blocker = false;
    Run(0.6f);
    EXPECT_EQ(ShownId(), id);
    // Clears the screen, so the next case's ring is not weighed against one still shown.
    View()->Hide();
  }
}

// Follows an item offer through the apply button: the texts and comparison on screen, the single
// request sent, and the popup closing without a further frame. The last part covers an item that
// gets worn while it is still queued.
TEST_F(FastEquip, ApplyingSendsTheEquipRequestAndClosesThePopup) {
  Gain(Gear(3, kSword, 120));
  Run(0.6f);
  ASSERT_EQ(ShownId(), 3);
  EXPECT_EQ(View()->_nameText->text(), "Sword");
  // The item level against the worn sword's, in the tooltips' stat row.
  EXPECT_TRUE(tooltips.Has("ShowAbilityComparison(AbilityLevelOption,equip_itemlv,120,100)"));
  EXPECT_TRUE(View()->_uiAbilityLevelOption->activeSelf());
  View()->_applyBtn->onClick.Invoke();
  const auto sent = connector.SentOf<KVNF::cs_management_item_change_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 8);
  EXPECT_EQ(sent[0]->id(), 3);
  EXPECT_EQ(ShownId(), 0);
  // The equipped item leaves the queue.
  Gain(Gear(6, kRing, 20));
  // The same ring, now marked as worn; the update event is what takes its offer out of the queue.
  KVNF::InvenItem worn = Gear(6, kRing, 20, true);
  model.OnUpdatedItemEvent(kCharInven, worn);
  EXPECT_TRUE(Queued().empty());
}

// The core holds a plain pointer to the sprite, so the test owns it for as long as the checks need
// it.
TEST_F(FastEquip, AnItemWithoutAnElementShowsTheNoneElementsIcon) {
  const auto none = std::make_unique<engine::Sprite>("none", 8, 8);
  core_.attributeSprites["none"] = none.get();  // the core provided while a test runs
  Gain(Gear(3, kSword, 120));  // no attribute entry
  Run(0.6f);
  ASSERT_EQ(ShownId(), 3);
  EXPECT_EQ(View()->_attributeImage->sprite(), none.get());
  EXPECT_TRUE(View()->_attributeImage->sceneObject()->activeSelf());
}

// A forced offer leaves the queue, shows without a frame and has no countdown, so it outlasts the
// 8 seconds that would have closed a normal one. An id that is not in the bag is ignored.
TEST_F(FastEquip, AForcedItemShowsAtOnceAndDuringThePrologueOnlyItsRewardsDo) {
  Gain(Gear(5, kRing, 10));
  model.ForceShowItem(5);
  EXPECT_TRUE(Queued().empty());
  ASSERT_EQ(ShownId(), 5);
  EXPECT_FALSE(View()->_closeTimer->activeSelf());
  Run(8.0f);
  EXPECT_EQ(ShownId(), 5);  // no countdown
  View()->_closeBtn->onClick.Invoke();
  EXPECT_EQ(ShownId(), 0);
  model.ForceShowItem(77);  // not in the bag
  EXPECT_EQ(ShownId(), 0);

  // With IsEnable off, a ring of level 99 is ignored, while the prologue sword shows at once
  // although its level 1 is far below the worn sword's 100.
  model.IsEnable = false;
  Gain(Gear(6, kRing, 99));
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(ShownId(), 0);
  Gain(Gear(7, kPrologueSword, 1));
  EXPECT_EQ(ShownId(), 7);
  EXPECT_EQ(model.GetFastEquipTutorialKey(), 55);
  // Another tutorial's step closes the offer; the fast-equip one does not.
  View()->OnTutorialEvent(55, 2);
  EXPECT_EQ(ShownId(), 7);
  View()->OnTutorialEvent(12, 2);
  EXPECT_EQ(ShownId(), 0);
}

// 1015 has the same weapon type as 1101, so only its key can be what refuses it, while 1102 fails
// on its weapon type. The skill lands ahead of the ring queued earlier, hence 1101 followed by the
// 0 of an item offer.
TEST_F(FastEquip, ANewSkillOfTheCurrentWeaponGoesToTheFrontOnceAndNeverSkill1015) {
  Gain(Gear(5, kRing, 10));
  model.DoCheckSkill(1015);  // never offered
  model.DoCheckSkill(1102);  // a bow skill while a sword is held
  model.DoCheckSkill(1101);
  model.DoCheckSkill(1101);  // queued already
  EXPECT_EQ(QueuedSkills(), (std::vector<int>{1101, 0}));
  const auto& offer = model.Queue()[0];
  EXPECT_EQ(offer._type, MirelFastEquipPopup::EquipType::EQUIP_SKILL);
  EXPECT_EQ(offer.weaponItemType, actors.weaponItemType);
  EXPECT_EQ(offer._equipItem, nullptr);
}

TEST_F(FastEquip, ASkillOfferShowsTheSkillAndDropsEveryItemThatArrives) {
  strings.texts["skill_slash"] = "Slash";
  strings.texts[UIFastEquipPopup::kSkillDescKey] = "Put it in a slot";
  ShowSlash();
  EXPECT_EQ(View()->_nameText->text(), "Slash");
  EXPECT_EQ(View()->_descText->text(), "Put it in a slot");
  EXPECT_TRUE(View()->_skillIconImage->sceneObject()->activeSelf());
  EXPECT_FALSE(View()->_uiInvenItem->sceneObject()->activeSelf());
  EXPECT_FALSE(View()->_attributeImage->sceneObject()->activeSelf());
  // A level of 500 would beat the worn 100 easily, so the empty queue comes from the skill offer
  // on screen and not from the comparison.
  Gain(Gear(3, kSword, 500));
  EXPECT_TRUE(Queued().empty());
}

// Slots 1 and 3 are taken, so the first free one is 2. The save carries the skill key, that slot
// and the weapon index 7 from the combat service.
TEST_F(FastEquip, ApplyingASkillSavesItToTheFirstFreeSlotOfItsWeapon) {
  combat.activeSlots = {{actors.weaponItemType, 1}, {actors.weaponItemType, 3}};
  combat.skillWeaponTypeIndex = 7;
  ShowSlash();
  EXPECT_EQ(model.Queue().size(), 0u);
  EXPECT_EQ(View()->CurrentOffer().SkillSlotIndex(), 2);
  View()->_applyBtn->onClick.Invoke();
  EXPECT_TRUE(collections.Has("SendSkillSlotSave(1101,2,7)"));
  EXPECT_FALSE(combat.Has("OpenSkillSettingPanel()"));
  EXPECT_FALSE(View() && View()->IsShow());
}

// An index of -1 means the weapon type has no row. The save is skipped, but the popup has to close
// all the same.
TEST_F(FastEquip, WithoutAWeaponRowApplyingSendsNothingAndStillCloses) {
  combat.skillWeaponTypeIndex = -1;
  ShowSlash();
  View()->_applyBtn->onClick.Invoke();
  EXPECT_EQ(collections.Count("SendSkillSlotSave"), 0);
  EXPECT_FALSE(View() && View()->IsShow());
}

// With slots 1 to 4 occupied the button changes both its title and its effect: it opens the
// setting screen and saves nothing.
TEST_F(FastEquip, WithAllFourSlotsTakenApplyingOpensTheSkillSettingScreen) {
  for (int slot = 1; slot <= 4; ++slot) combat.activeSlots.emplace_back(actors.weaponItemType, slot);
  strings.texts[UIFastEquipPopup::kSlotsFullTitleKey] = "Skill settings";
  ShowSlash();
  EXPECT_FALSE(View()->CurrentOffer().IsCanEquipSkill());
  EXPECT_EQ(View()->_applyBtnTitleText->text(), "Skill settings");
  View()->_applyBtn->onClick.Invoke();
  EXPECT_TRUE(combat.Has("OpenSkillSettingPanel()"));
  EXPECT_EQ(collections.Count("SendSkillSlotSave"), 0);
  EXPECT_FALSE(View() && View()->IsShow());
}

}  // namespace
