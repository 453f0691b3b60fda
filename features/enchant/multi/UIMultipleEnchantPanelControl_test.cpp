/*
 * Drives the multi-level enchant from the panel's buttons through the process popup, against
 * recorded services in place of the server, the bag and the message boxes. The fixture builds
 * small data tables, a panel and a stocked bag; a test attaches swords, starts a run, waits for
 * its next request and answers it by hand. An answer changes the bag before it is delivered, since
 * the run and the selection take the levels from there. Time moves only when a test steps frames,
 * so waits and timeouts are counted in frames. A small second fixture at the end checks the text
 * of a single rate line.
 */
#include "features/enchant/multi/UIMultipleEnchantAddedEquipItems.h"
#include "features/enchant/multi/UIMultipleEnchantPanelControl.h"
#include "features/enchant/enchant/UIMultipleEnchantPercentItem.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEnchantData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/multi/UIMultipleEnchantLevelItem.h"
#include "features/enchant/multi/UIMultipleEnchantPanel.h"
#include "features/enchant/multi/UIMultipleEnchantProcessPopup.h"
#include "features/enchant/multi/UIMultipleEnchantProcessPopupControl.h"
#include "features/enchant/multi/UIMultipleEnchantRequiredCurrency.h"
#include "features/enchant/multi/UIMultipleEnchantTargetLevel.h"
#include "net/connector/records/items.pb.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Item keys shared by the fixture's tables and the recorded bag. The required list is ordered by
// key, so the stone stands at entry 0 and the gold at entry 1.
constexpr int kSword = 1;
constexpr int kStone = 11;
constexpr int kGold = 101;

// Magic swords of tier 3: levels 1 to 6 cost 100 gold and a stone each at
// a chance of 50 %, level 5 can destroy the sword; two items can be
// selected.
class MultiEnchant : public widgets_test::WidgetsTestBed {
 protected:
  // The order matters: old rows are cleared before the tables open, the templates are added before
  // Pack, and the bag is stocked before the panel is built.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    ClearRows();
    std::string steps = "[";
    for (int lv = 1; lv <= 6; ++lv) {
      // The level is the last part of the row's id, so the loop gives weapon_3_magic_1 to
      // weapon_3_magic_6. A success_per of 5000 is the 50 % that the rate lines show. Only level 5
      // gets a destroy chance above zero, so a run that passes it asks for confirmation and other
      // runs start at once.
      steps += std::string(lv > 1 ? "," : "") + R"({"uniqueId": "weapon_3_magic_)" + std::to_string(lv) +
               R"(", "success_per": 5000, "price": 100, "stuff1": 11, "stuff1_value": 1, "Enchant_destroy": )" +
               (lv == 5 ? "0.05" : "0") + "}";
    }
    tables.Add("GameItemData", R"([{"Key": 1, "sort": "weapon", "equipItemSortType": 1, "tier": 3},
                                    {"Key": 11, "sort": "material"}])")
        .Add("GameItemEnchantData", steps + "]")
        .Add("GameSystemValueData", R"([{"id": 3, "keyString": "multi_enchant_max_select", "value": 2}])")
        .Open();
    AddTemplate(std::string(UIMultipleEnchantProcessPopup::kTemplatePath) + ".template",
                UIMultipleEnchantProcessPopup::kBuilder, UIMultipleEnchantProcessPopup::BuildTemplate);
    AddTemplate(UIInvenItem::kCloseBtnTemplatePath, "UIInvenItem_CloseBtn",
                [](engine::SceneObject& root) { UIInvenItemTemplate::BuildCloseButton(root); });
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    items_.hasItemQueryManager = true;
    // Enough for ten steps at a stone and 100 gold each, so a test that wants a shortage has to
    // make one.
    items_.haveInvenItemCounts = {{kGold, 1000}, {kStone, 10}};
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIMultipleEnchantPanel");
    UIMultipleEnchantPanel::BuildTemplate(*object);
    panel = object->GetComponent<UIMultipleEnchantPanel>();
    EnchantContext::getDefault()->MultiEnchantFinished.Add([this] { ++finished; });
    // The panel's Start runs in this frame and makes the control. Before it, Control() would
    // dereference null and every attach would return false.
    frames.Step();
  }
  void TearDown() override {
    // The shared context goes first: it holds the listener from SetUp that captured this fixture,
    // and it would carry the selection into the next test.
    EnchantContext::ReleaseDefault();
    ClearRows();
    WidgetsTestBed::TearDown();
  }
  // The row caches are static and outlive a test. The enchant data is replaced by an empty object,
  // not by null, so there is still an instance to look rows up in.
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameItemEnchantData::SingleData = std::make_shared<GameItemEnchantData>();
  }
  static KVNF::InvenItem Sword(std::int64_t id, int elv, bool enchantable = true) {
    KVNF::InvenItem record = InvenItemRecords::Record(id, kSword);
    // Property 11 carries the enchant level: Sword(7, 3) is shown as +3.
    for (auto [prop, value] : {std::pair{10, 2}, std::pair{11, elv}}) {
      KVNF::TextItem* p = record.add_property();
      p->set_id(prop);
      p->set_fvalue(static_cast<float>(value));
    }
    // Without this entry the sword is refused with the enchant_impossible message.
    if (enchantable) record.add_enable(2);
    return record;
  }
  // The sword is in the bag at that level.
  void Bag(std::int64_t id, int elv) { items_.items[{2, id}] = std::make_shared<KVNF::InvenItem>(Sword(id, elv)); }
  // Puts the sword in the bag as well as in the selection, because after a run the selection is
  // taken again from the bag.
  bool Attach(std::int64_t id, int elv) {
    Bag(id, elv);
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(Sword(id, elv));
    return panel->OnAttachEnchantItem(copy);
  }
  UIMultipleEnchantPanelControl& Control() { return *panel->Control(); }
  // The required list's cell of entry i (entries by item key: the stone 11,
  // then the gold 101).
  engine::SceneObject* RequiredCell(int i) {
    UIInvenItem* cell = panel->RequiredCurrency()->Cell(i);
    return cell ? cell->sceneObject() : nullptr;
  }
  UIMultipleEnchantTargetLevel& Target() { return *panel->EnchantTargetLevel(); }
  std::string Count() { return Target()._countText->text(); }
  EnchantContext& Context() { return *EnchantContext::getDefault(); }
  // The last request's items, in order.
  std::vector<std::int64_t> Parts() const {
    return {items_.lastItemChange.parts.begin(), items_.lastItemChange.parts.end()};
  }
  // The server answers the outstanding request: each item's result, the
  // bag then holding it at the given level (negative: gone).
  void Answer(std::vector<std::pair<int, int>> resultsAndLevels, int result = 0) {
    // Without a request there is nothing to answer, and back() below would be called on an empty
    // list.
    ASSERT_FALSE(items_.itemChanges.empty());
    KVNF::sc_management_item_change_res res;
    // The number is the count of requests recorded so far, so the answer always belongs to the
    // latest one.
    res.set_context(static_cast<std::int64_t>(items_.itemChanges.size()));
    res.set_result(result);
    const std::vector<std::int64_t> parts = Parts();
    // Results are matched to the request's items by position. A shorter list leaves the remaining
    // items without a result, and an empty one sends the result code alone, as a refusal does.
    for (std::size_t i = 0; i < parts.size() && i < resultsAndLevels.size(); ++i) {
      res.add_result_list(resultsAndLevels[i].first);
      if (resultsAndLevels[i].second < 0) {
        items_.items.erase({2, parts[i]});
      } else {
        Bag(parts[i], resultsAndLevels[i].second);
      }
    }
    // Delivered last, so the run already finds the new levels, or the missing item, in the bag.
    items_.itemChanges.back().onAnswer(res);
  }
  // For runs without a destroy chance. With one, the click only opens the warning and no popup is
  // there yet; StartPastTheWarning covers that case.
  UIMultipleEnchantProcessPopup* Start() {
    panel->_enchantBtn->onClick.Invoke();
    frames.Step();
    return UIMultipleEnchantProcessPopup::Get();
  }
  // Starts a run whose levels can destroy an item: the warning is confirmed.
  UIMultipleEnchantProcessPopup* StartPastTheWarning() {
    // Earlier boxes are dropped so that front() is the one this click opened. An empty list
    // afterwards means no warning came, and the null result makes the caller's assertion fail.
    ui.boxes.clear();
    panel->_enchantBtn->onClick.Invoke();
    if (ui.boxes.empty()) return nullptr;
    ui.boxes.front().onConfirm();
    frames.Step();
    return UIMultipleEnchantProcessPopup::Get();
  }
  // Steps until the run sent its next request (or gave up after `seconds`).
  bool NextRequest(std::size_t sent, double seconds = 6.0) {
    // Thirty frames make a second, so the default of 6.0 steps at most 180. The loop ends on the
    // first frame with more than `sent` requests; a test passes the number it has already seen: 0
    // for the first, 1 for the second.
    for (int i = 0; i < static_cast<int>(seconds * 30) && items_.itemChanges.size() <= sent; ++i) frames.Step();
    return items_.itemChanges.size() > sent;
  }

  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the face that points to it. Members are destroyed in reverse
  // order, so the face lets go before its recorder is gone.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  UIMultipleEnchantPanel* panel = nullptr;
  int finished = 0;
};

TEST_F(MultiEnchant, TheAddedStripShowsEachItemItsCloseButtonDetachesAndATouchOpensItsTooltip) {
  std::vector<std::int64_t> detached;
  EnchantContext::getDefault()->ItemDetachRequested.Add(
      [&](const KVNFCopyClass::InvenItem& item) { detached.push_back(item.Id()); });
  ASSERT_TRUE(Attach(7, 3));
  ASSERT_TRUE(Attach(8, 4));
  UIMultipleEnchantAddedEquipItems* added = panel->_uiAddedEquipItems.Get();
  ASSERT_NE(added, nullptr);
  ASSERT_NE(added->Cell(0), nullptr);
  ASSERT_NE(added->Cell(1), nullptr);
  EXPECT_EQ(added->Cell(2), nullptr);
  // One icon of the strip is on at a time.
  ASSERT_NE(added->_addedEquipItemsScrollViewToggleGroup.Get(), nullptr);
  EXPECT_EQ(items_.icons[added->Cell(0)->sceneObject()].toggleGroup, added->_addedEquipItemsScrollViewToggleGroup.Get());
  EXPECT_EQ(items_.icons[added->Cell(1)->sceneObject()].toggleGroup, added->_addedEquipItemsScrollViewToggleGroup.Get());
  // Each icon holds its attached item itself and wears the equipment look.
  EXPECT_EQ(added->Cell(0)->Context().InvenItem(), Context().MultiEnchantItems()[0]);
  EXPECT_EQ(added->Cell(1)->Context().InvenItem(), Context().MultiEnchantItems()[1]);
  EXPECT_EQ(added->Cell(0)->m_curIconPreset, InvenItemIconPreset::InvnetoryEquipment);
  EXPECT_FALSE(added->_emptyUI->activeSelf());
  EXPECT_TRUE(added->_resetBtn->interactable());
  // The close button passes an item id, not a cell index; an id outside the selection raises no
  // request.
  added->OnClickCloseButton(99);  // not attached: nothing
  EXPECT_TRUE(detached.empty());
  added->OnClickCloseButton(8);
  EXPECT_EQ(detached, (std::vector<std::int64_t>{8}));
  added->OnClickCell(0);
  EXPECT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(7,0)"));
  // Its cancel button takes the item out as the close button does.
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->buttons, ItemIconTooltipRequest::Buttons::Cancel);
  ASSERT_TRUE(tooltips.lastIconTooltip->onRightEvent);
  // The first argument names the tooltip's button and the second the item. Only 6 with an attached
  // id asks for the detach, so these two calls each get one of the two wrong.
  tooltips.lastIconTooltip->onRightEvent(1, 7);  // another button: nothing
  tooltips.lastIconTooltip->onRightEvent(6, 99);  // no such item: nothing
  EXPECT_EQ(detached, (std::vector<std::int64_t>{8}));
  tooltips.lastIconTooltip->onRightEvent(6, 7);
  EXPECT_EQ(detached, (std::vector<std::int64_t>{8, 7}));
  // The clicks above only raised the detach request, and the listener here merely records it, so
  // both swords are still attached. Each round takes out whichever is first. It works on a copy
  // because the detach removes the entry the item was read from.
  for (int i = 0; i < 2; ++i) {
    const KVNFCopyClass::InvenItem first = *Context().MultiEnchantItems()[0];
    EXPECT_TRUE(panel->OnDeAttachEnchantItem(&first));
  }
  EXPECT_TRUE(added->_emptyUI->activeSelf());
  EXPECT_FALSE(added->_resetBtn->interactable());
}

// A tap on an added item opens its tooltip; a tap on its close button
// takes it out.
TEST_F(MultiEnchant, ATapOnAnAddedItemOpensItsTooltipAndOnItsCloseButtonTakesItOut) {
  std::vector<std::int64_t> detached;
  EnchantContext::getDefault()->ItemDetachRequested.Add(
      [&](const KVNFCopyClass::InvenItem& item) { detached.push_back(item.Id()); });
  // The tap goes through the input system, so the panel has to hang under the canvas to be hit.
  panel->transform()->SetParent(canvas->transform(), false);
  ASSERT_TRUE(Attach(7, 3));
  UIMultipleEnchantAddedEquipItems* added = panel->_uiAddedEquipItems.Get();
  engine::RectTransform::Of(added->sceneObject())->SetAnchoredPosition({-500, 300});  // clear of the other parts
  frames.Step();
  ASSERT_NE(added->Cell(0), nullptr);
  engine::RectTransform* cell = engine::RectTransform::Of(added->Cell(0)->sceneObject());
  input.Tap(engine::testing::UiTestScene::CentreOf(cell) + engine::Vector2{-20, -20});
  EXPECT_TRUE(tooltips.Has("ShowItemIconTwinTooltip(7,0)"));
  // The icon's close button arrives from its template and sits on the icon.
  for (int i = 0; i < 5; ++i) frames.Step();
  engine::Transform* holder = added->Cell(0)->_appendUITransforms.front().Get();
  ASSERT_NE(holder, nullptr);
  // The holder is filled from the close button's template, which takes some frames to arrive;
  // looking for the child sooner could find none.
  ASSERT_EQ(holder->childCount(), 1);
  engine::Transform* close = holder->GetChild(0);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(close->sceneObject())));
  EXPECT_EQ(detached, (std::vector<std::int64_t>{7}));
}

TEST_F(MultiEnchant, AttachingSnapsTheTargetToTheLowestNextLevelAndShowsTotalsAndRates) {
  ASSERT_TRUE(Attach(7, 3));
  EXPECT_EQ(Count(), "4");
  ASSERT_TRUE(Attach(8, 4));
  // The next levels are 4 and 5 and the lower one wins, so the second sword does not move the
  // target.
  EXPECT_EQ(Count(), "4") << "the lowest next level of 3 and 4";
  EXPECT_EQ(Context().MultiEnchantTargetLevel(), 4);
  // Each sword shows its own next step, 3 to 4 and 4 to 5, whatever the common target is.
  EXPECT_EQ(panel->SuccessTexts(), (std::vector<std::string>{"3 +3 -> +4 50.0000%", "3 +4 -> +5 50.0000%"}));
  // Level 4 of the first sword only: a stone and 100 gold.
  EXPECT_EQ(panel->RequiredTexts(), (std::vector<std::string>{"1", "100"}));
  EXPECT_TRUE(panel->_enchantBtn->interactable());
  // The target stands at the lowest level allowed, so it can go up but not down.
  EXPECT_FALSE(Target()._minBtn->interactable());
  EXPECT_TRUE(Target()._plusBtn->interactable());
  // The string recorder answers with W! and the key, followed by the argument, so the 2 is the
  // number of attached swords.
  EXPECT_EQ(panel->_selectedEquipItemCountText->text(), "W!count_select_equipment 2");
  // A third is over the limit and changes nothing.
  EXPECT_FALSE(Attach(9, 1));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(multi_enchant_sysmsg_select_limit)"));
  EXPECT_EQ(Context().AddMultiEnchantItemCount(), 2);
}

// A stone is turned away silently, a sword that may not be enchanted with a message. The stone has
// to come first: the recorder keeps its messages, so the check that none was shown would fail
// after the sword.
TEST_F(MultiEnchant, WhatCannotBeEnchantedIsRefused) {
  KVNFCopyClass::InvenItem stone;
  stone.CopyEx(InvenItemRecords::Record(20, kStone, 3));
  EXPECT_FALSE(panel->OnAttachEnchantItem(stone));
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(enchant_impossible)"));
  KVNFCopyClass::InvenItem locked;
  locked.CopyEx(Sword(21, 0, false));
  EXPECT_FALSE(panel->OnAttachEnchantItem(locked));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(enchant_impossible)"));
  EXPECT_EQ(Context().AddMultiEnchantItemCount(), 0);
}

TEST_F(MultiEnchant, TheTargetButtonsMoveTheLevelWithinItsBounds) {
  // A sword at +2 starts with target 3, which is the lower bound for the rest of the test.
  ASSERT_TRUE(Attach(7, 2));
  Target()._plusBtn->onClick.Invoke();
  EXPECT_EQ(Count(), "4");
  EXPECT_TRUE(Target()._minusBtn->interactable());
  // Levels 3 and 4 cost two stones and 200 gold.
  EXPECT_EQ(panel->RequiredTexts(), (std::vector<std::string>{"2", "200"}));
  Target()._maxBtn->onClick.Invoke();
  // The upper bound is 15 although the fixture has rows only up to level 6.
  EXPECT_EQ(Count(), "15");
  EXPECT_FALSE(Target()._maxBtn->interactable());
  EXPECT_FALSE(Target()._plusBtn->interactable());
  Target()._minBtn->onClick.Invoke();
  EXPECT_EQ(Count(), "3");
  EXPECT_FALSE(Target()._minBtn->interactable());
  EXPECT_FALSE(Target()._minusBtn->interactable());
}

// Each of the target's buttons has a place of its own: a tap reaches it.
TEST_F(MultiEnchant, ATapOnEachTargetButtonReachesIt) {
  panel->transform()->SetParent(canvas->transform(), false);
  ASSERT_TRUE(Attach(7, 2));
  engine::RectTransform::Of(Target().sceneObject())->SetAnchoredPosition({-400, 300});  // clear of the other parts
  frames.Step();
  auto tap = [this](const engine::Ref<engine::Button>& button) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(button->sceneObject())));
  };
  // The cases build on each other and must stay in this order. From 3, plus gives 4, max 15, minus
  // 14 and min 3 again. Each expected count differs from the one before, so a tap that misses its
  // button is noticed.
  const struct {
    engine::Ref<engine::Button> UIMultipleEnchantTargetLevel::*button;
    const char* count;
  } cases[] = {{&UIMultipleEnchantTargetLevel::_plusBtn, "4"},
               {&UIMultipleEnchantTargetLevel::_maxBtn, "15"},
               {&UIMultipleEnchantTargetLevel::_minusBtn, "14"},
               {&UIMultipleEnchantTargetLevel::_minBtn, "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    tap(Target().*c.button);
    EXPECT_EQ(Count(), c.count);
  }
}

TEST_F(MultiEnchant, AMissingMaterialIsRedAndKeepsTheButtonOff) {
  // Set before the attach, because attaching works out the totals and whether the player has
  // enough.
  items_.haveInvenItemCounts[kStone] = 0;
  ASSERT_TRUE(Attach(7, 0));
  ASSERT_EQ(panel->RequiredTexts().size(), 2u);
  engine::SceneObject* stoneCell = RequiredCell(0);
  ASSERT_NE(stoneCell, nullptr);
  // Red is recognised by a green part of zero. The gold is still sufficient, so the stone alone
  // keeps the start button off.
  EXPECT_EQ(stoneCell->transform()->Find("countText")->sceneObject()->GetComponent<engine::RichTextLabel>()->color().g,
            0.0f);
  EXPECT_FALSE(panel->_enchantBtn->interactable());
}

// A touch on a material cell asks for the item's record and shows it in
// the twin tooltip, whose closing turns the cell off.
TEST_F(MultiEnchant, AMaterialCellShowsItsItemInTheTwinTooltip) {
  ASSERT_TRUE(Attach(7, 0));
  engine::SceneObject* stoneCell = RequiredCell(0);
  ASSERT_NE(stoneCell, nullptr);
  EXPECT_FALSE(items_.Press(*stoneCell, true)) << "the icon opens no tooltip of its own";
  // The touch only asks for the item's record. The tooltip follows when the test hands the record
  // to the stored callback, which is why none may exist before that.
  ASSERT_EQ(items_.currencyInfoAsks.size(), 1u);
  EXPECT_EQ(items_.currencyInfoAsks[0].first, kStone);
  EXPECT_FALSE(tooltips.lastIconTooltip.has_value()) << "no tooltip before the record";
  KVNF::InvenItem stone = InvenItemRecords::Record(0, kStone);
  auto record = std::make_shared<KVNFCopyClass::InvenItem>();
  record->CopyEx(stone);
  items_.currencyInfoAsks[0].second(record);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  ASSERT_TRUE(tooltips.lastIconTooltip->item);
  EXPECT_EQ(tooltips.lastIconTooltip->item->GetKey(), kStone);
  ASSERT_TRUE(tooltips.lastIconTooltip->onClose);
  // Closing the tooltip has to switch the cell's toggle off again, or the cell would stay marked
  // as chosen.
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(items_.icons[stoneCell].toggle);
}

TEST_F(MultiEnchant, DetachingTheLastItemClearsEverythingAndLeavingTheTabDropsTheSelection) {
  ASSERT_TRUE(Attach(7, 3));
  KVNFCopyClass::InvenItem copy;
  copy.CopyEx(Sword(7, 3));
  EXPECT_TRUE(panel->OnDeAttachEnchantItem(&copy));
  // With nothing selected the label falls back to 1 and all four target buttons go off, since
  // there is no range to move in.
  EXPECT_EQ(Count(), "1");
  for (auto* b : {&Target()._minBtn, &Target()._minusBtn, &Target()._maxBtn, &Target()._plusBtn})
    EXPECT_FALSE((*b)->interactable());
  EXPECT_TRUE(panel->SuccessTexts().empty());
  EXPECT_FALSE(panel->_enchantBtn->interactable());
  ASSERT_TRUE(Attach(7, 3));
  // Both halves of the round trip reset the control, one on disable and one on enable, so the
  // sword attached just before is gone afterwards.
  panel->sceneObject()->SetActive(false);
  panel->sceneObject()->SetActive(true);
  EXPECT_EQ(Context().AddMultiEnchantItemCount(), 0);
}

TEST_F(MultiEnchant, AStepThatCanDestroyAsksFirst) {
  // A sword at +4 has level 5 as its next step, the one row with a destroy chance.
  ASSERT_TRUE(Attach(7, 4));
  EXPECT_TRUE(Context().IsDestroyableOnEnchant);
  panel->_enchantBtn->onClick.Invoke();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "W!multi_enchant_desc_destroy_check");
  // The frame gives a popup the chance to open; it must not do so before the warning is confirmed.
  frames.Step();
  EXPECT_FALSE(UIMultipleEnchantProcessPopup::IsOpened());
  ui.boxes[0].onConfirm();
  frames.Step();
  EXPECT_TRUE(UIMultipleEnchantProcessPopup::IsOpened());
}

// Swords at 3 and 4, target 6: level 4 goes for the first alone; after its
// success level 5 goes for both; a kept level retries it.
TEST_F(MultiEnchant, TheRunGoesLevelByLevelAndRetriesAKeptLevel) {
  ASSERT_TRUE(Attach(7, 3));
  ASSERT_TRUE(Attach(8, 4));
  // The target starts at 4, the lowest next level, and two presses bring it to 6.
  Target()._plusBtn->onClick.Invoke();
  Target()._plusBtn->onClick.Invoke();
  ASSERT_EQ(Count(), "6");
  ui.boxes.clear();
  panel->_enchantBtn->onClick.Invoke();  // level 5 can destroy: confirm
  ASSERT_EQ(ui.boxes.size(), 1u);
  ui.boxes[0].onConfirm();
  frames.Step();
  UIMultipleEnchantProcessPopup* popup = UIMultipleEnchantProcessPopup::Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ProgressText(), "W!multi_enchant_desc_proceed");
  ASSERT_TRUE(NextRequest(0));
  EXPECT_EQ(static_cast<int>(items_.lastItemChange.action), 18);
  EXPECT_EQ(items_.lastItemChange.value, 4);
  EXPECT_EQ(Parts(), (std::vector<std::int64_t>{7}));
  // Only the sword in the request is marked; the one already at +4 waits without a mark.
  EXPECT_EQ(popup->ItemMarks(), (std::vector<std::string>{"target", ""}));
  // The attached items sit in rows of as many cells as the grid's width holds.
  engine::RecyclingGridView* grid = popup->_enchnatItemsScrollView.Get();
  ASSERT_NE(grid, nullptr);
  const float across = grid->scrollRect()->viewport()->rect().width;
  EXPECT_EQ(grid->itemsPerLine(),
            std::max(1, static_cast<int>(across / (grid->cellSize().x + grid->spacing().x))));
  EXPECT_EQ(grid->shownItems().size(), 2u);
  // The cell of level 4 fills over two seconds.
  UIMultipleEnchantLevelItem* cell = popup->GetLevelItem(4);
  ASSERT_NE(cell, nullptr);
  // The request goes out while the cell is still filling, so the fill is looked at before and
  // after. The 2.1 seconds pass the two-second rise by a little, and the end value must be exactly
  // 1.
  EXPECT_LT(cell->CompleteRatio(), 0.5f);
  frames.StepSeconds(2.1);
  EXPECT_FLOAT_EQ(cell->CompleteRatio(), 1.0f);
  // Result 0 is a success: the first sword reaches 4 and is level with the second, so the next
  // request is for level 5 with both.
  Answer({{0, 4}});
  ASSERT_TRUE(NextRequest(1));
  EXPECT_TRUE(platform.Played("event:/se2d/item/multi_enchant_gonext"));
  EXPECT_EQ(items_.lastItemChange.value, 5);
  EXPECT_EQ(Parts(), (std::vector<std::int64_t>{7, 8}));
  // Result 3 keeps the level. The first sword stays at 4 while the second reaches 5, so level 5 is
  // sent again for the first alone.
  Answer({{3, 4}, {0, 5}});
  ASSERT_TRUE(NextRequest(2));
  EXPECT_TRUE(platform.Played("event:/se2d/item/multi_enchant_retry"));
  EXPECT_TRUE(platform.Played("event:/se2d/item/multi_enchant_fail"));
  EXPECT_EQ(items_.lastItemChange.value, 5);
  EXPECT_EQ(Parts(), (std::vector<std::int64_t>{7}));
}

// A failure that lowers the item makes the lowest level fall: no sound,
// the cells show the levels below it done, and the run goes on from there.
TEST_F(MultiEnchant, ALoweredItemTakesTheRunBackToItsLevelWithoutASound) {
  ASSERT_TRUE(Attach(7, 2));
  ASSERT_TRUE(Attach(8, 3));
  Target()._plusBtn->onClick.Invoke();
  ASSERT_EQ(Count(), "4");
  UIMultipleEnchantProcessPopup* popup = Start();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(NextRequest(0));
  EXPECT_EQ(items_.lastItemChange.value, 3);
  EXPECT_EQ(Parts(), (std::vector<std::int64_t>{7}));
  // Emptied before the answer, so the sound checks below hear only what this answer causes.
  platform.played.clear();
  // Result 2 lowers the sword, here from +2 to +1. The lowest next level falls from 3 to 2 and the
  // run asks for 2, while the sword at +3 waits.
  Answer({{2, 1}});
  ASSERT_TRUE(NextRequest(1));
  EXPECT_FALSE(platform.Played("event:/se2d/item/multi_enchant_gonext"));
  EXPECT_FALSE(platform.Played("event:/se2d/item/multi_enchant_retry"));
  EXPECT_EQ(items_.lastItemChange.value, 2);
  EXPECT_EQ(Parts(), (std::vector<std::int64_t>{7}));
  // Level 1 is done, and 3 and 4 are empty again. The cell of level 2 is left out because it is
  // filling at this moment.
  EXPECT_FLOAT_EQ(popup->GetLevelItem(1)->CompleteRatio(), 1.0f);
  for (int level = 3; level <= 4; ++level) EXPECT_FLOAT_EQ(popup->GetLevelItem(level)->CompleteRatio(), 0.0f) << level;
}

// An answer that comes after the run gave up waiting is passed over.
TEST_F(MultiEnchant, AnAnswerAfterTheTimeOutIsPassedOver) {
  ASSERT_TRUE(Attach(7, 0));
  UIMultipleEnchantProcessPopup* popup = Start();
  ASSERT_TRUE(NextRequest(0));
  // One second more than the wait for a reply, so the run has given up before the answer is
  // delivered.
  frames.StepSeconds(UIMultipleEnchantProcessPopupControl::kReplyTimeout + 1.0);
  ASSERT_EQ(popup->ProgressText(), "W!multi_enchant_desc_stop_error");
  Answer({{0, 1}});
  // The sword keeps the state it had when the request went out. After the stop button it is
  // different: there the late result is still recorded.
  EXPECT_EQ(Context().GetMultiEnchantState(7), EnchantContext::kEnchantingState) << "the late result is not recorded";
  frames.StepSeconds(3.0);
  EXPECT_EQ(items_.itemChanges.size(), 1u);
  EXPECT_EQ(popup->ProgressText(), "W!multi_enchant_desc_stop_error");
}

TEST_F(MultiEnchant, ARunToTheTargetEndsCompleteAndTheSelectionFollowsTheBag) {
  ASSERT_TRUE(Attach(7, 0));
  UIMultipleEnchantProcessPopup* popup = Start();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(NextRequest(0));
  Answer({{0, 1}});
  // Long enough for the last level to finish its display. The target is reached, so no second
  // request may follow.
  frames.StepSeconds(4.0);
  EXPECT_EQ(popup->ProgressText(), "W!multi_enchant_desc_stop_complete");
  EXPECT_TRUE(popup->_closeBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->_stopPanel->activeSelf());
  EXPECT_EQ(items_.itemChanges.size(), 1u);
  popup->_closeBtn->onClick.Invoke();
  frames.Step(10);
  EXPECT_EQ(finished, 1);
  // The window then takes the selection again from the bag.
  Control().OnFinishEnchant();
  ASSERT_EQ(Context().AddMultiEnchantItemCount(), 1);
  EXPECT_EQ(Context().MultiEnchantItems()[0]->elv(), 1);
  EXPECT_EQ(Count(), "2");
}

// The faults of the run's ends: every end shows the close button, also a
// refusal by the server, and a request that could not be sent stops the
// run instead of spending the budget again.
TEST_F(MultiEnchant, EveryEndOfTheRunCanBeLeft) {
  struct Case {
    const char* name;
    int result;
    bool lost;
    bool unsent;
    const char* text;
  };
  const Case cases[] = {
      {"refused", 7, false, false, "W!multi_enchant_desc_stop_error"},
      {"no answer", 0, true, false, "W!multi_enchant_desc_stop_error"},
      {"not sent", 0, false, true, "W!multi_enchant_desc_stop_error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the size check below counts this run's requests only.
    items_.itemChanges.clear();
    items_.hasItemQueryManager = true;
    ASSERT_TRUE(Attach(7, 0));
    UIMultipleEnchantProcessPopup* popup = Start();
    ASSERT_NE(popup, nullptr);
    // Switched off only after the popup is open: the start itself is normal and just the sending
    // fails. The top of the loop switches it on again.
    if (c.unsent) items_.hasItemQueryManager = false;
    frames.StepSeconds(1.0);
    if (!c.unsent) {
      ASSERT_EQ(items_.itemChanges.size(), 1u);
      // The refusal is an answer with result 7 and no results per item. In the lost case no answer
      // is given and the run has to end by its timeout.
      if (!c.lost) Answer({}, c.result);
    }
    // All three cases wait the full timeout, though only the lost answer needs it; this also shows
    // that the text of an earlier end is still there afterwards.
    frames.StepSeconds(UIMultipleEnchantProcessPopupControl::kReplyTimeout + 1.0);
    EXPECT_EQ(popup->ProgressText(), c.text);
    EXPECT_TRUE(popup->_closeBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(popup->_stopPanel->activeSelf());
    popup->_closeBtn->onClick.Invoke();
    frames.Step(10);
    EXPECT_FALSE(UIMultipleEnchantProcessPopup::IsOpened());
    // Empties the selection, so the next case attaches its sword to a fresh one.
    Control().OnClearAddedEnchantItem();
  }
}

// The run lives on the main scene: a popup hidden under another view does
// not cut it short, and the popup's end stops it.
TEST_F(MultiEnchant, TheRunGoesOnWhileThePopupIsHidden) {
  class Host : public engine::Behaviour {};
  engine::Ref<Host> host = engine::SceneObject::Create("MainScene")->AddComponent<Host>();
  // The run is started on this object instead of the popup, so its routine can be counted here and
  // is not bound to the popup being active.
  core_.routineHost = host.Get();
  ASSERT_TRUE(Attach(7, 0));
  // Target 2 from +0 gives the run a second level, so there is another request to wait for while
  // the popup is hidden.
  Target()._plusBtn->onClick.Invoke();
  UIMultipleEnchantProcessPopup* popup = Start();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(NextRequest(0));
  EXPECT_EQ(host->RunningRoutineCount(), 1);
  popup->sceneObject()->SetActive(false);
  Answer({{0, 1}});
  ASSERT_TRUE(NextRequest(1));
  EXPECT_EQ(items_.lastItemChange.value, 2);
  popup->sceneObject()->SetActive(true);
  engine::Object::Destroy(popup->sceneObject());
  // The popup's teardown needs a frame; after it the host may have no routine left.
  frames.Step();
  EXPECT_EQ(host->RunningRoutineCount(), 0);
  // Cleared before the host is destroyed, so the recorded core does not keep a pointer to a dead
  // object.
  core_.routineHost = nullptr;
  engine::Object::Destroy(host->sceneObject());
}

TEST_F(MultiEnchant, StopEndsTheRunWithoutWaitingForTheAnswer) {
  ASSERT_TRUE(Attach(7, 0));
  Target()._plusBtn->onClick.Invoke();
  UIMultipleEnchantProcessPopup* popup = Start();
  ASSERT_TRUE(NextRequest(0));
  popup->_stopBtn->onClick.Invoke();
  // The button goes off at once, before the run has ended, so a second press can't ask for the
  // stop again.
  EXPECT_FALSE(popup->_stopBtn->interactable());
  frames.StepSeconds(2.0);
  EXPECT_EQ(popup->ProgressText(), "W!multi_enchant_desc_stop_button");
  EXPECT_TRUE(popup->_closeBtn->sceneObject()->activeSelf());
  // The late answer still records the item's state; nothing more is sent.
  Answer({{0, 1}});
  // State 0 is the result from the late answer. The request had been sent, so its outcome still
  // counts, although the run no longer acts on it.
  EXPECT_EQ(Context().GetMultiEnchantState(7), 0);
  frames.StepSeconds(3.0);
  EXPECT_EQ(items_.itemChanges.size(), 1u);
}

// The stop button, then the close button in its place, take a tap at their
// centre; the fifteen level cells stand in one row, lowest level first.
TEST_F(MultiEnchant, ATapStopsTheRunAndAnotherClosesThePopup) {
  ASSERT_TRUE(Attach(7, 0));
  Target()._plusBtn->onClick.Invoke();
  UIMultipleEnchantProcessPopup* popup = Start();
  ASSERT_TRUE(NextRequest(0));
  popup->transform()->SetParent(canvas->transform(), false);
  frames.Step();
  // Lower than any place on the canvas, so the first cell passes and each later one must lie to
  // the right of the one before.
  float left = -1e9f;
  for (int i = 0; i < UIMultipleEnchantProcessPopup::kLevelCells; ++i) {
    const float x = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(popup->_levelItems[i]->sceneObject())).x;
    EXPECT_GT(x, left) << "cell " << i;
    left = x;
  }
  auto tap = [this](const engine::Ref<engine::Button>& button) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(button->sceneObject())));
  };
  tap(popup->_stopBtn);
  EXPECT_FALSE(popup->_stopBtn->interactable()) << "the stop was taken";
  // The close button takes the stop button's place only once the run has ended, so the second tap
  // has to wait for it.
  frames.StepSeconds(2.0);
  ASSERT_TRUE(popup->_closeBtn->sceneObject()->activeSelf());
  tap(popup->_closeBtn);
  frames.Step(10);
  EXPECT_FALSE(UIMultipleEnchantProcessPopup::IsOpened());
}

TEST_F(MultiEnchant, ADestroyedItemLeavesTheRunAndTheRestGoesOn) {
  ASSERT_TRUE(Attach(7, 4));
  ASSERT_TRUE(Attach(8, 4));
  Target()._plusBtn->onClick.Invoke();
  UIMultipleEnchantProcessPopup* popup = StartPastTheWarning();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(NextRequest(0));
  EXPECT_EQ(items_.lastItemChange.value, 5);
  // Result 10 with a negative level means destroyed: the first sword leaves the bag and the run.
  // The second is kept at +4, so level 5 goes out again for it alone.
  Answer({{10, -1}, {3, 4}});
  ASSERT_TRUE(NextRequest(1));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(multi_enchant_sysmsg_destroy)"));
  EXPECT_EQ(Parts(), (std::vector<std::int64_t>{8}));
  Answer({{0, 5}});
  ASSERT_TRUE(NextRequest(2));
  EXPECT_EQ(items_.lastItemChange.value, 6);
  // The remaining sword reaches the target 6, so the run counts as complete even though one item
  // was lost on the way.
  Answer({{0, 6}});
  frames.StepSeconds(4.0);
  EXPECT_EQ(popup->ProgressText(), "W!multi_enchant_desc_stop_complete");
}

// When every item is gone the run ends with its own text and the close
// button, without another request.
TEST_F(MultiEnchant, NoItemLeftEndsTheRunWithTheStopText) {
  ASSERT_TRUE(Attach(7, 4));
  UIMultipleEnchantProcessPopup* popup = StartPastTheWarning();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(NextRequest(0));
  Answer({{10, -1}});
  // Steps the full six seconds without a new request, which also leaves the run time to show its
  // end text.
  EXPECT_FALSE(NextRequest(1));
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(multi_enchant_sysmsg_destroy)"));
  EXPECT_EQ(popup->ProgressText(), "W!multi_enchant_sysmsg_stop");
  EXPECT_TRUE(popup->_closeBtn->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->_stopPanel->activeSelf());
}

// Retries spend what was planned for the later levels: once what is left
// does not cover the next step the run stops for lack of materials, and
// the short material is drawn red.
TEST_F(MultiEnchant, RetriesThatUseUpThePlanEndTheRunForLackOfMaterials) {
  // From +1 to target 3 the plan is two steps: two stones and 200 gold. Two failures at level 2
  // spend all of it, leaving 0 and 0, and a third try is not covered. The bag was stocked with ten
  // stones, so it is the plan that runs out and not the bag.
  ASSERT_TRUE(Attach(7, 1));
  Target()._plusBtn->onClick.Invoke();
  ASSERT_EQ(Count(), "3");
  UIMultipleEnchantProcessPopup* popup = Start();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(NextRequest(0));
  Answer({{3, 1}});
  ASSERT_TRUE(NextRequest(1));
  EXPECT_EQ(items_.lastItemChange.value, 2) << "the kept level is tried again";
  Answer({{3, 1}});
  EXPECT_FALSE(NextRequest(2));
  EXPECT_EQ(popup->ProgressText(), "W!multi_enchant_desc_stop_money");
  EXPECT_TRUE(popup->_closeBtn->sceneObject()->activeSelf());
  UIMultipleEnchantRequiredCurrency* left = popup->_uiRequiredCurrency.Get();
  EXPECT_EQ(left->AmountTexts(), (std::vector<std::string>{"0", "0"}));
  for (int i = 0; i < 2; ++i) {
    UIInvenItem* cell = left->Cell(i);
    ASSERT_NE(cell, nullptr);
    const auto* amount = cell->transform()->Find("countText")->sceneObject()->GetComponent<engine::RichTextLabel>();
    // The next step needs both the stone and the gold, so both entries are short and drawn red.
    EXPECT_EQ(amount->color().g, 0.0f) << "red: entry " << i;
  }
}

// The run's remaining cells open their item in the twin tooltip as the
// selection's do; a record that comes after the popup went shows nothing.
TEST_F(MultiEnchant, ARemainingCellOfTheRunShowsItsItemInTheTwinTooltip) {
  ASSERT_TRUE(Attach(7, 0));
  UIMultipleEnchantProcessPopup* popup = Start();
  ASSERT_NE(popup, nullptr);
  UIInvenItem* cell = popup->_uiRequiredCurrency->Cell(0);
  ASSERT_NE(cell, nullptr);
  // Emptied so that the index 0 below is the first request made by this cell.
  items_.currencyInfoAsks.clear();
  popup->Control()->OnClickCurrencyInvenItem(cell, 0, false);
  EXPECT_TRUE(items_.currencyInfoAsks.empty()) << "turning the cell off asks nothing";
  EXPECT_FALSE(items_.Press(*cell->sceneObject(), true)) << "the icon opens no tooltip of its own";
  ASSERT_EQ(items_.currencyInfoAsks.size(), 1u);
  EXPECT_EQ(items_.currencyInfoAsks[0].first, kStone);
  auto record = std::make_shared<KVNFCopyClass::InvenItem>();
  record->CopyEx(InvenItemRecords::Record(0, kStone));
  items_.currencyInfoAsks[0].second(record);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->GetKey(), kStone);
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(items_.icons[cell->sceneObject()].toggle);

  tooltips.lastIconTooltip.reset();
  EXPECT_FALSE(items_.Press(*cell->sceneObject(), true));
  ASSERT_EQ(items_.currencyInfoAsks.size(), 2u);
  // The record is asked for while the control lives and arrives after its disposal; the stored
  // callback must then do nothing. The old tooltip was reset above, so a new one would be seen.
  popup->Control()->Dispose();
  items_.currencyInfoAsks[1].second(record);
  EXPECT_FALSE(tooltips.lastIconTooltip.has_value()) << "the run's popup went";
}

TEST_F(MultiEnchant, TheLevelCellsCoverFifteenLevelsEndingAtTheTarget) {
  using Control = UIMultipleEnchantProcessPopupControl;
  // A target of 6 is below the fifteen cells, so the range can't end there without going under 1;
  // it runs from 1 to 15 instead. With the target 15 it covers exactly the same levels.
  EXPECT_EQ(Control::GenerateLevelRange(3, 6, 15).front(), 1);
  EXPECT_EQ(Control::GenerateLevelRange(3, 6, 15).back(), 15);
  EXPECT_EQ(Control::GenerateLevelRange(1, 15, 15).front(), 1);
  EXPECT_EQ(Control::GenerateLevelRange(1, 15, 15).size(), 15u);
}

// The opened run numbers its cells 1 to 15, shows the levels below the
// start as done and marks only the target; clearing empties every cell.
TEST_F(MultiEnchant, TheRunsLevelCellsStartFromTheSelectionAndClearToEmpty) {
  // At +2 the start is level 3 and one press makes the target 4. So cells 1 and 2 are full, the
  // rest are empty, and only cell 4 carries the mark.
  ASSERT_TRUE(Attach(7, 2));
  Target()._plusBtn->onClick.Invoke();
  ASSERT_EQ(Count(), "4");
  UIMultipleEnchantProcessPopup* popup = Start();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->_levelItems.size(), static_cast<std::size_t>(UIMultipleEnchantProcessPopup::kLevelCells));
  for (int i = 0; i < UIMultipleEnchantProcessPopup::kLevelCells; ++i) {
    SCOPED_TRACE(i);
    UIMultipleEnchantLevelItem* cell = popup->_levelItems[static_cast<std::size_t>(i)].Get();
    EXPECT_EQ(cell->Level, i + 1);
    EXPECT_EQ(cell->_numberText->text(), std::to_string(i + 1));
    EXPECT_FLOAT_EQ(cell->CompleteRatio(), i + 1 < 3 ? 1.0f : 0.0f);
    EXPECT_EQ(cell->_selectImg->activeSelf(), i + 1 == 4);
    EXPECT_FALSE(cell->_effectObject->activeSelf());
  }
  // Level 16 has no cell. The lookup goes by level and gives null outside the shown range, so
  // callers have to check it.
  EXPECT_EQ(popup->GetLevelItem(16), nullptr);
  popup->SetClearLevelItem();
  for (const auto& cell : popup->_levelItems) {
    EXPECT_FLOAT_EQ(cell->CompleteRatio(), 0.0f);
    EXPECT_FALSE(cell->_selectImg->activeSelf());
  }
}

}  // namespace

namespace {

// Separate from the large fixture because a single cell needs only the strings: no tables, no bag
// and no panel.
class EnchantPercentItem : public widgets_test::WidgetsTestBed {
 protected:
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
};

TEST_F(EnchantPercentItem, ALineShowsTheLevelsOrTheSuccessCaptionAndTheRateToFourDecimals) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("cells");
  auto* cell = UIMultipleEnchantPercentItem::Build(root->transform())->GetComponent<UIMultipleEnchantPercentItem>();
  cell->SetMultipleEnchant(4, 7, 8, 12.5f);
  EXPECT_EQ(cell->Line(), "4 +7 -> +8 12.5000%");
  // Without an entry the recorder would answer with the marked key, so the caption is set before
  // the cell asks for it.
  strings.texts["comn_probability_success"] = "Success rate";
  // The rate is taken as a percentage already: 0.05 is shown as 0.0500%, not as 5%. The call
  // passes no tier, so the 4 in the line is left from the call before it.
  cell->SetSingleEnchant(0.05f);
  EXPECT_EQ(cell->Line(), "4 Success rate 0.0500%");
}

}  // namespace
