/*
 * Plays the succession panel through a player's picks and hand-written server answers, and checks
 * the step, slots, error type and requests that follow. The fixture opens small tables, fills a
 * bag with six items and joins the panel to an item list, so list filters and picks work on the
 * same records. Requests are recorded by the faces instead of being answered, which lets a test
 * choose when a preview or a succession reply arrives and what it holds. A listener stands in for
 * the result screen and keeps its closing as a callback for the test to run.
 */
#include "features/enchant/succession/UIEnchantSuccessionPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEnchantSuccessionData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/succession/UIEnchantSuccessionSlot.h"
#include "features/enchant/succession/testing/SuccessionFaces.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "util/MirelTimerEvent.h"

namespace {

using Step = UIEnchantSuccessionPanel::SuccessionStep;
// Ids of the bag's items; SetUp gives each its row and level. kLow is a sword at +2, too low for a
// source and already enchanted for a target, so neither step lists it. kTier1 is a sword whose
// tier no succession row accepts.
constexpr std::int64_t kSource = 1, kUIEnchantSuccessionPanelTestTarget = 2, kOtherTarget = 3, kAxe = 4, kLow = 5, kTier1 = 6;

// Swords of tier 3 (an axe beside them); a sword at +5 passes its level to
// swords of tiers 2 and 3, losing one level; succession sources need +4.
class EnchantSuccession : public engine::testing::EngineTest, public SuccessionFaces {
 protected:
  // The rows are opened before the panel is built and the bag is filled before the list is joined
  // to it. The cached item rows are static, so they are cleared here and again in TearDown to keep
  // one test's rows out of the next.
  void SetUp() override {
    EngineTest::SetUp();
    GameItemData::CachedData.clear();
    // The source at +5 finds the row for tier 3 and level 5: swords of tiers 2 and 3 may receive,
    // and the target ends at 5 - 1 = 4. The row for level 4 has no receiving tiers, for the test
    // of a source that fits no target.
    tables
        .Add("GameItemData", R"([{"Key": 1, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "tier": 3},
                                  {"Key": 2, "sort": "weapon", "itemtype": "axe", "equipItemSortType": 1, "tier": 3},
                                  {"Key": 3, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "tier": 1}])")
        .Add("GameItemEnchantSuccessionData", R"([
          {"uniqueId": "weapon_sword_3_5", "tier": 3, "enchantLv": 5, "receive_itemType": ["sword"],
           "tier_Succession": [2, 3], "enchantLv_decrease": 1},
          {"uniqueId": "weapon_sword_3_4", "tier": 3, "enchantLv": 4, "receive_itemType": ["sword"],
           "tier_Succession": [], "enchantLv_decrease": 1}])")
        .Add("GameSystemValueData", R"([{"id": 294, "value": 4}])")
        .Open();
    // Each tuple holds the item id, the key of its GameItemData row and its enchant level.
    for (auto [id, key, elv] : {std::tuple{kSource, 1, 5}, std::tuple{kUIEnchantSuccessionPanelTestTarget, 1, 0}, std::tuple{kOtherTarget, 1, 0},
                                std::tuple{kAxe, 2, 0}, std::tuple{kLow, 1, 2}, std::tuple{kTier1, 3, 0}}) {
      bag.push_back(std::make_shared<KVNF::InvenItem>(Record(id, key, elv)));
      // The lookup by id and the bag's list share one record. Putting a new record in the lookup
      // later leaves the list with the old one.
      items.items[{2, id}] = bag.back();
    }
    items.invenLists[2] = bag;
    engine::SceneObject* listObject = engine::SceneObject::CreateWith<engine::RectTransform>("list");
    list = UIEnchantInventoryControl::BuildTemplate(*listObject);
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIEnchantSuccessionPanel");
    panel = UIEnchantSuccessionPanel::BuildTemplate(*object);
    panel->SetInventoryControl(list);
    // The closing is stored, not run, so a test can look at the panel between the answer and the
    // return from the result screen. shownResult starts at -1, and a test that still finds -1
    // knows that no result was shown.
    EnchantContext::getDefault()->EnchantSuccessionResult.Add([this](const ItemChangeResCopyData& reply,
                                                                     const KVNFCopyClass::InvenItem& target,
                                                                     const KVNFCopyClass::InvenItem& after) {
      shownTarget = target.Id();
      shownAfter = after.Id();
      shownResult = reply.result;
      // The result screen closes.
      closeResult = [] { EnchantContext::NotifyResultClosed(); };
    });
    // One frame passes with everything joined before a test makes its first pick.
    frames.Step();
  }
  void TearDown() override {
    // The listener added in SetUp captures this fixture, so the context is released before the
    // fixture goes away.
    EnchantContext::ReleaseDefault();
    GameItemData::CachedData.clear();
    EngineTest::TearDown();
  }
  static KVNF::InvenItem Record(std::int64_t id, int key, int elv) {
    KVNF::InvenItem record = InvenItemRecords::Record(id, key);
    // The enchant level travels as a property with id 11 and a float value, not as a field of its
    // own.
    KVNF::TextItem* level = record.add_property();
    level->set_id(11);
    level->set_fvalue(static_cast<float>(elv));
    record.add_enable(2);
    return record;
  }
  // Hands the panel a copy of the record that the lookup holds at the time of the call, and
  // returns whether the panel accepted it. A test that wants a different item must replace the
  // record before picking.
  bool Pick(std::int64_t id) {
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(*items.items[{2, id}]);
    return panel->OnAttachEnchantItem(copy);
  }
  // The ids the items' list shows through the panel's filter.
  std::vector<std::int64_t> Listed() {
    std::vector<std::int64_t> ids;
    for (const auto& item : items.InventoryControlItems(*list->_UIInventoryControl.Get())) ids.push_back(item->Id());
    return ids;
  }
  // Answers the latest preview request, so a pick must have sent one first. The id is free to
  // differ from the requested one, which is how a stray answer is made.
  void AnswerPreview(std::int64_t id, int elv) {
    KVNF::sc_management_item_info_res res;
    *res.add_result()->add_item() = Record(id, 1, elv);
    items.itemInfos.back().onAnswer(res);
  }

  tablebuilder::FixtureTables tables;
  std::vector<std::shared_ptr<KVNF::InvenItem>> bag;
  UIEnchantInventoryControl* list = nullptr;
  UIEnchantSuccessionPanel* panel = nullptr;
  std::int64_t shownTarget = 0, shownAfter = 0;
  int shownResult = -1;
  std::function<void()> closeResult;
};

// The same list is read in both steps. With the minimum at 4 only the +5 sword qualifies as a
// source; once it is picked, the filter turns to targets and drops the axe for its type, kTier1
// for its tier and kLow for its level.
TEST_F(EnchantSuccession, TheSourceListKeepsOnlyItemsFromTheMinimumLevel) {
  EXPECT_EQ(panel->Step(), Step::SourceSelect);
  EXPECT_EQ(panel->SuccessionMinLevel(), 4);
  EXPECT_EQ(Listed(), (std::vector<std::int64_t>{kSource}));
  ASSERT_TRUE(Pick(kSource));
  EXPECT_EQ(panel->Step(), Step::TargetSelect);
  EXPECT_EQ(EnchantContext::getDefault()->AttachedEnchantItemID1, kSource);
  // The targets: unenchanted swords of a receiving tier; the axe is greyed.
  EXPECT_EQ(Listed(), (std::vector<std::int64_t>{kUIEnchantSuccessionPanelTestTarget, kOtherTarget}));
}

TEST_F(EnchantSuccession, ASuccessionPreviewsTheTargetSendsTheRequestAndStartsOverAfterTheResult) {
  ASSERT_TRUE(Pick(kSource));
  ASSERT_TRUE(Pick(kUIEnchantSuccessionPanelTestTarget));
  EXPECT_EQ(panel->Step(), Step::ReadyToSuccession);
  // Picking the source sends nothing; the one preview request comes from picking the target.
  ASSERT_EQ(items.itemInfos.size(), 1u);
  EXPECT_EQ(items.itemInfos[0].req.query(0).item_id(), kUIEnchantSuccessionPanelTestTarget);
  EXPECT_EQ(items.itemInfos[0].req.query(0).add_elv(), 4) << "level 5 less one";
  EXPECT_TRUE(panel->_successionButton->interactable());
  AnswerPreview(kUIEnchantSuccessionPanelTestTarget, 4);
  // The result slot fills from the preview answer alone, which is why three items are attached
  // from here on and not just two.
  ASSERT_TRUE(panel->HasSlot(UIEnchantSuccessionPanel::Result));
  EXPECT_EQ(panel->values.EnchantLevel_CurVal->text(), "0");
  EXPECT_EQ(panel->values.EnchantLevel_NextVal->text(), "4");
  EXPECT_EQ(panel->GetAttachItem().size(), 3u);
  // The click only opens the confirmation box. The request goes out when the box is confirmed.
  panel->_successionButton->onClick.Invoke();
  ASSERT_EQ(ui.boxes.size(), 1u);
  ui.boxes[0].onConfirm();
  ASSERT_EQ(items.itemChanges.size(), 1u);
  EXPECT_EQ(static_cast<int>(items.lastItemChange.action), 11);
  EXPECT_EQ(items.lastItemChange.itemId, kUIEnchantSuccessionPanelTestTarget);
  // The request is addressed to the target, and the source goes along as the part to be used up.
  ASSERT_EQ(items.lastItemChange.parts.size(), 1u);
  EXPECT_EQ(items.lastItemChange.parts[0], kSource);
  KVNF::sc_management_item_change_res res;
  // The result field is left at its default of 0, which the panel takes as success; the refusal
  // tests set it to 1.
  res.set_id(kUIEnchantSuccessionPanelTestTarget);
  items.itemChanges[0].onAnswer(res);
  EXPECT_EQ(shownTarget, kUIEnchantSuccessionPanelTestTarget);
  EXPECT_EQ(shownAfter, kUIEnchantSuccessionPanelTestTarget);
  ASSERT_TRUE(closeResult);
  closeResult();
  EXPECT_EQ(panel->Step(), Step::SourceSelect);
  EXPECT_TRUE(panel->GetAttachItem().empty());
  EXPECT_EQ(EnchantContext::getDefault()->AttachedEnchantItemID2, 0);
}

// The confirm button's glow plays for two seconds from the confirmation,
// whenever the answer comes.
TEST_F(EnchantSuccession, TheConfirmButtonsGlowPlaysForTwoSeconds) {
  // The glow's timer moves only when MirelTimerEvent::Update runs, so the test calls it on each
  // frame. The hook and the timers outlive a test unless removed, hence the two calls at the end.
  const int hook = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] { MirelTimerEvent::Update(); });
  ASSERT_TRUE(Pick(kSource));
  ASSERT_TRUE(Pick(kUIEnchantSuccessionPanelTestTarget));
  AnswerPreview(kUIEnchantSuccessionPanelTestTarget, 4);
  engine::SceneObject* glow = panel->_successionButtonGlow.Get();
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->activeSelf());
  panel->_successionButton->onClick.Invoke();
  ASSERT_EQ(ui.boxes.size(), 1u);
  ui.boxes[0].onConfirm();
  EXPECT_TRUE(glow->activeSelf());
  KVNF::sc_management_item_change_res refused;
  refused.set_result(1);
  ASSERT_EQ(items.itemChanges.size(), 1u);
  items.itemChanges[0].onAnswer(refused);
  EXPECT_TRUE(glow->activeSelf()) << "the answer does not cut the glow short";
  // The two steps sit on either side of the two seconds: the glow is still on at 1.8 and off at
  // 2.2.
  frames.StepSeconds(1.8);
  EXPECT_TRUE(glow->activeSelf());
  frames.StepSeconds(0.4);
  EXPECT_FALSE(glow->activeSelf());
  engine::Engine::RemoveFrameHook(hook);
  MirelTimerEvent::ClearVariables();
}

// The axe has a fitting tier but the wrong type, while kTier1 is a sword of tier 1, outside tiers
// 2 and 3, so each pick reaches a different error.
TEST_F(EnchantSuccession, RefusedTargetsShowWhyAndTheCurrentTargetIsRefusedSilently) {
  ASSERT_TRUE(Pick(kSource));
  EXPECT_FALSE(Pick(kAxe));
  EXPECT_EQ(panel->ErrorType(), UIEnchantSuccessionPanel::SuccessionErrorType::NotSameParts);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "W!enchantSuccession_err_same_parts");
  EXPECT_FALSE(Pick(kTier1));
  EXPECT_EQ(panel->ErrorType(), UIEnchantSuccessionPanel::SuccessionErrorType::NotEnoughTier);
  ASSERT_TRUE(Pick(kUIEnchantSuccessionPanelTestTarget));
  // The boxes of the earlier refusals are cleared so that an empty list proves the repeated pick
  // opened none.
  ui.boxes.clear();
  EXPECT_FALSE(Pick(kUIEnchantSuccessionPanelTestTarget));
  EXPECT_TRUE(ui.boxes.empty());
  // Another target replaces it and asks again; the same one does not.
  ASSERT_TRUE(Pick(kOtherTarget));
  // One request for each accepted target; the refused and repeated picks added none.
  EXPECT_EQ(items.itemInfos.size(), 2u);
}

TEST_F(EnchantSuccession, ASourceWithoutReceivingTiersTakesNoTarget) {
  // At +4 the source still meets the minimum but uses the row without receiving tiers. The bag's
  // list keeps the +5 record, which does not matter here because the list is read only in the
  // target step.
  items.items[{2, kSource}] = std::make_shared<KVNF::InvenItem>(Record(kSource, 1, 4));
  ASSERT_TRUE(Pick(kSource));
  EXPECT_FALSE(Pick(kUIEnchantSuccessionPanelTestTarget));
  EXPECT_EQ(panel->ErrorType(), UIEnchantSuccessionPanel::SuccessionErrorType::NotEnoughTier);
  EXPECT_TRUE(Listed().empty());
}

TEST_F(EnchantSuccession, APreviewOfAnotherItemIsDroppedAndRemovingTheTargetKeepsTheSource) {
  ASSERT_TRUE(Pick(kSource));
  ASSERT_TRUE(Pick(kUIEnchantSuccessionPanelTestTarget));
  // The answer carries kOtherTarget while the slot holds another item, so the ids do not match and
  // no result is shown.
  AnswerPreview(kOtherTarget, 4);
  EXPECT_FALSE(panel->HasSlot(UIEnchantSuccessionPanel::Result));
  panel->OnRemoveSlot(UIEnchantSuccessionPanel::Target);
  EXPECT_EQ(panel->Step(), Step::TargetSelect);
  EXPECT_TRUE(panel->HasSlot(UIEnchantSuccessionPanel::Material));
  EXPECT_FALSE(panel->_successionButton->interactable());
  // The empty target slot shows the receiving tiers.
  UIEnchantSuccessionSlot* slot = panel->_slots[UIEnchantSuccessionPanel::Target].Get();
  EXPECT_TRUE(slot->_tierIcons[0].icon->activeSelf());
  EXPECT_EQ(slot->_tierIcons[0].number->text(), "2");
  EXPECT_EQ(slot->_tierIcons[1].number->text(), "3");
  // Two receiving tiers fill two of the three icons, and the last stays hidden.
  EXPECT_FALSE(slot->_tierIcons[2].icon->activeSelf());
}

// A filled slot shows the item's tier number and, on an empty slot, its
// hint over the item; both only show, so a tap reaches the remove button.
TEST_F(EnchantSuccession, ATapOnATargetsRemoveButtonReachesItThroughTheTierNumberOverIt) {
  engine::testing::UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
  panel->transform()->SetParent(canvas->transform(), false);
  ASSERT_TRUE(Pick(kSource));
  ASSERT_TRUE(Pick(kUIEnchantSuccessionPanelTestTarget));
  UIEnchantSuccessionSlot* slot = panel->_slots[UIEnchantSuccessionPanel::Target].Get();
  // The tier icon has to be showing, or the tap would meet nothing above the button and prove
  // little.
  ASSERT_TRUE(slot->_tierIcons[0].icon->activeSelf());
  engine::RectTransform::Of(slot->sceneObject())->SetAnchoredPosition({-400, 250});  // clear of the other parts
  frames.Step();
  engine::testing::UiTestInput input(frames);
  // A real tap is aimed at the button's centre instead of invoking onClick, so whatever lies on
  // top could take it.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(slot->_removeButton->sceneObject())));
  EXPECT_EQ(panel->Step(), Step::TargetSelect);
  EXPECT_FALSE(panel->HasSlot(UIEnchantSuccessionPanel::Target));
  EXPECT_TRUE(panel->HasSlot(UIEnchantSuccessionPanel::Material));
}

// A refused succession changes nothing, and the messages held for its
// result are let go at once.
TEST_F(EnchantSuccession, ARefusedSuccessionKeepsTheSlots) {
  ASSERT_TRUE(Pick(kSource));
  ASSERT_TRUE(Pick(kUIEnchantSuccessionPanelTestTarget));
  panel->_successionButton->onClick.Invoke();
  ui.boxes.at(0).onConfirm();
  KVNF::sc_management_item_change_res res;
  res.set_result(1);
  items.itemChanges.at(0).onAnswer(res);
  // Still the starting value: the refusal never reached the result screen.
  EXPECT_EQ(shownResult, -1);
  EXPECT_EQ(panel->Step(), Step::ReadyToSuccession);
  // No preview was answered in this test, so the two items are the source and the target.
  EXPECT_EQ(panel->GetAttachItem().size(), 2u);
}

}  // namespace
