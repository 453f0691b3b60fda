/*
 * Runs the panel against small fixture tables, with the message boxes and item requests captured
 * for inspection. Most tests place a source and a target through OnAttachEnchantItem, then tap
 * options or call the handlers, and check indices, interactability and the request. The fixture
 * listens for OptionSuccessionResult in place of a result screen and keeps a closeResult call, so
 * a test decides when the result closes.
 */
#include "features/enchant/succession/UIOptionSuccessionPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/succession/UISuccessionOption.h"
#include "features/enchant/succession/testing/SuccessionFaces.h"
#include "net/connector/records/items.pb.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Mode = UIOptionSuccessionPanel::SelectItemMode;
// These are item ids. The last one is the id of an item whose data row has another tier, not a
// tier number.
constexpr std::int64_t kUIOptionSuccessionPanelTestSource = 1, kUIOptionSuccessionPanelTestTarget = 2, kOtherTier = 3;

// Swords of tiers 3 and 2; an option passes between swords of the same
// tier for 1,000 gold.
class OptionSuccession : public engine::testing::EngineTest, public SuccessionFaces {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Cleared here and again in TearDown, so that rows cached from one test's tables do not reach
    // another.
    GameItemData::CachedData.clear();
    tables
        .Add("GameItemData", R"([{"Key": 1, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "tier": 3},
                                  {"Key": 2, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "tier": 2}])")
        .Add("GameItemSuccessionData", R"([
          {"uniqueId": "weapon_sword_3", "tier": 1, "parts_tier": "same", "eLv": 0, "parts_eLv": "all", "price": 1000},
          {"uniqueId": "weapon_sword_2", "tier": 1, "parts_tier": "same", "eLv": 0, "parts_eLv": "all", "price": 1000}])")
        .Add("GameStateViewData", R"([{"key": 301, "stateNameString": "st_atk", "stateNumString": "pat_flat"}])")
        .Open();
    // Only stat 301 has a view row and a name, which is why the label test looks at that stat.
    strings.texts["pat_flat"] = "{0}";
    strings.texts["st_atk"] = "Attack";
    // Exactly the price in the tables, so every test starts at the limit where a transfer is just
    // affordable.
    MirelPlayer::GoldObserver.SetValue(1000);
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIOptionSuccessionPanel");
    panel = UIOptionSuccessionPanel::BuildTemplate(*object);
    // Having a listener matters in itself: with none, the panel would reset as soon as a
    // successful answer arrives and never wait for the closing.
    EnchantContext::getDefault()->OptionSuccessionResult.Add([this](const ItemChangeResCopyData& reply,
                                                                    const KVNF::TextItem& carried,
                                                                    const KVNFCopyClass::InvenItem& source) {
      carriedStat = carried.string_id();
      shownSource = source.Id();
      shownId = reply.id;
      // The result screen closes.
      closeResult = [] { EnchantContext::NotifyResultClosed(); };
    });
    // Lets the engine run Start, which clears the tab into Source mode. Without it the first item
    // would not be placed.
    frames.Step();
  }
  void TearDown() override {
    // Drops the context together with the listener that captured this fixture, which would
    // otherwise outlive it.
    EnchantContext::ReleaseDefault();
    MirelPlayer::GoldObserver.SetValue(0);
    GameItemData::CachedData.clear();
    EngineTest::TearDown();
  }
  static KVNFCopyClass::InvenItem Item(std::int64_t id, int key, std::vector<std::pair<int, float>> subs) {
    KVNF::InvenItem record = InvenItemRecords::Record(id, key);
    for (auto [stat, value] : subs) {
      KVNF::TextItem* p = record.add_property();
      // The id the panel selects sub options by. Entries with another id would not show up in the
      // columns.
      p->set_id(2);
      p->set_string_id(stat);
      p->set_fvalue(value);
    }
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(record);
    return copy;
  }
  // A source with five stats (301 twice) and a target with 302 and 306.
  void PlaceBoth() {
    ASSERT_TRUE(panel->OnAttachEnchantItem(
        Item(kUIOptionSuccessionPanelTestSource, 1, {{301, 5.0f}, {302, 3.0f}, {301, 2.0f}, {303, 1.0f}, {304, 1.0f}, {305, 1.0f}})));
    // Built on data row 1 like the source, so both are tier 3 and the "same" tier rule accepts the
    // pair.
    ASSERT_TRUE(panel->OnAttachEnchantItem(Item(kUIOptionSuccessionPanelTestTarget, 1, {{302, 1.0f}, {306, 4.0f}})));
    ASSERT_EQ(panel->Mode(), Mode::Anim);
  }
  UISuccessionOption& Left(int i) { return *panel->leftOptions[static_cast<std::size_t>(i)].Get(); }
  UISuccessionOption& Right(int i) { return *panel->rightOptions[static_cast<std::size_t>(i)].Get(); }

  tablebuilder::FixtureTables tables;
  UIOptionSuccessionPanel* panel = nullptr;
  int carriedStat = 0;
  std::int64_t shownSource = 0, shownId = 0;
  std::function<void()> closeResult;
};

// Six entries with 301 twice make five stats, and 305, the last to appear, is the one that gets no
// row.
TEST_F(OptionSuccession, TheColumnsShowFourMergedOptions) {
  PlaceBoth();
  EXPECT_EQ(panel->LeftOptionCount, 4) << "five stats, four rows";
  EXPECT_EQ(panel->RightOptionCount, 2);
  EXPECT_EQ(Left(0).normalLabel->text(), "Attack");
  EXPECT_EQ(Left(0).normalNumber->text(), "7") << "301 summed: 5 + 2";
  EXPECT_TRUE(Left(3).normalButton->sceneObject()->activeSelf());
  EXPECT_EQ(EnchantContext::getDefault()->AttachedEnchantItemID1, kUIOptionSuccessionPanelTestSource);
  EXPECT_EQ(EnchantContext::getDefault()->AttachedEnchantItemID2, kUIOptionSuccessionPanelTestTarget);
  EXPECT_EQ(panel->transferPrice->text(), "1,000");
}

// Every option row, both remove buttons, the fold toggle and the Transfer
// button have places of their own: a tap at each one's centre reaches it.
TEST_F(OptionSuccession, ATapReachesEachOptionAndButtonOfThePanel) {
  engine::testing::UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
  panel->transform()->SetParent(canvas->transform(), false);
  PlaceBoth();
  frames.Step();
  engine::testing::UiTestInput input(frames);
  auto tap = [&](const engine::Ref<engine::Button>& button) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(button->sceneObject())));
  };
  // No target option is chosen yet, so the source rows stay open and each tap simply moves the
  // choice. The loop ends on row 0, stat 301, which the target lacks, so the target's second row
  // is open for the next tap.
  for (int i : {3, 2, 1, 0}) {
    tap(Left(i).normalButton);
    EXPECT_EQ(panel->SelectedLeftOptionIndex, i);
  }
  tap(Right(1).normalButton);
  EXPECT_EQ(panel->SelectedRightOptionIndex, 1);
  tap(Right(1).selectButton);
  EXPECT_EQ(panel->SelectedRightOptionIndex, -1) << "a tap on the chosen option chooses nothing";
  // Chosen again because the Transfer button accepts a tap only with an option on both sides.
  tap(Right(1).normalButton);
  tap(panel->transferButton);
  EXPECT_EQ(ui.boxes.size(), 1u) << "the Transfer asks to confirm";
  const bool folded = panel->foldIcon->activeSelf();
  tap(panel->foldToggle);
  EXPECT_NE(panel->foldIcon->activeSelf(), folded);
  // The target goes first: removing the source empties both slots and would hide this button.
  tap(panel->destRemoveButton);
  EXPECT_EQ(panel->Mode(), Mode::Dest);
  tap(panel->sourceRemoveButton);
  EXPECT_EQ(panel->Mode(), Mode::Source);
}

// Walks through the interplay of one stat on both sides: source 302 leaves only target row 0 open,
// choosing that row closes everything, and clearing it opens the source rows again.
TEST_F(OptionSuccession, AStatTheTargetHasLeavesOnlyThatTargetOptionAndTheSameStatLocksAll) {
  PlaceBoth();
  Left(1).normalButton->onClick.Invoke();  // 302
  EXPECT_EQ(panel->OrigSourceProp.string_id(), 302);
  EXPECT_TRUE(Right(0).IsInteractable());
  EXPECT_FALSE(Right(1).IsInteractable());
  Right(0).normalButton->onClick.Invoke();
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Right(i).IsInteractable()) << i;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Left(i).IsInteractable()) << i;
  EXPECT_TRUE(panel->transferButton->interactable()) << "gold exactly the price";
  // The source choice of 302 survives this, so the Transfer button is off only because the target
  // side is empty.
  Right(0).selectButton->onClick.Invoke();
  EXPECT_EQ(panel->SelectedRightOptionIndex, -1);
  EXPECT_TRUE(Left(0).IsInteractable());
  EXPECT_FALSE(panel->transferButton->interactable());
}

TEST_F(OptionSuccession, TheTransferSendsTheChosenStatsAndTheResultMarksTheCarriedOne) {
  PlaceBoth();
  Left(0).normalButton->onClick.Invoke();   // 301
  Right(1).normalButton->onClick.Invoke();  // 306
  // Changing the gold does not refresh the button, so the same source option is chosen again to
  // have it worked out anew. The target choice survives, as the target has no 301.
  MirelPlayer::GoldObserver.SetValue(999);
  panel->OnClickLeftOption(0);
  EXPECT_FALSE(panel->transferButton->interactable()) << "one gold short";
  MirelPlayer::GoldObserver.SetValue(1000);
  panel->OnClickLeftOption(0);
  ASSERT_TRUE(panel->transferButton->interactable());
  panel->transferButton->onClick.Invoke();
  ASSERT_EQ(ui.boxes.size(), 1u);
  ui.boxes[0].onConfirm();
  const ItemChangeRequest& req = items.lastItemChange;
  // Pins the number behind ChangeAction::OptionSuccession.
  EXPECT_EQ(static_cast<int>(req.action), 7);
  EXPECT_EQ(req.itemId, kUIOptionSuccessionPanelTestTarget);
  ASSERT_EQ(req.parts.size(), 1u);
  EXPECT_EQ(req.parts[0], kUIOptionSuccessionPanelTestSource);
  ASSERT_EQ(req.partsOption.size(), 1u);
  EXPECT_EQ(req.partsOption[0], 301);
  ASSERT_EQ(req.targetOption.size(), 1u);
  EXPECT_EQ(req.targetOption[0], 306);
  // The result is left unset and reads as 0, which the panel takes as success.
  KVNF::sc_management_item_change_res res;
  res.set_id(kUIOptionSuccessionPanelTestTarget);
  items.itemChanges.at(0).onAnswer(res);
  EXPECT_EQ(carriedStat, 301);
  EXPECT_EQ(shownSource, kUIOptionSuccessionPanelTestSource);
  EXPECT_EQ(shownId, kUIOptionSuccessionPanelTestTarget);
  ASSERT_TRUE(closeResult);
  // Up to here the panel still holds both items. Closing the result is what empties it and returns
  // it to Source mode.
  closeResult();
  EXPECT_EQ(panel->Mode(), Mode::Source);
  EXPECT_TRUE(panel->GetAttachItem().empty());
}

// Data row 1 is tier 3 and row 2 is tier 2. The refusal shows one notice and leaves the source in
// place, with the tab still waiting for a target.
TEST_F(OptionSuccession, ATargetOfAnotherTierIsRefusedWhereTheRuleWantsTheSame) {
  ASSERT_TRUE(panel->OnAttachEnchantItem(Item(kUIOptionSuccessionPanelTestSource, 1, {{301, 1.0f}})));
  EXPECT_FALSE(panel->OnAttachEnchantItem(Item(kOtherTier, 2, {{302, 1.0f}})));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "W!optionSuccession_err3");
  EXPECT_EQ(panel->Mode(), Mode::Dest);
}

TEST_F(OptionSuccession, ARefusalResetsTheTabAndRemovingTheTargetKeepsTheSource) {
  PlaceBoth();
  panel->OnClickRemoveDest();
  EXPECT_EQ(panel->Mode(), Mode::Dest);
  EXPECT_EQ(panel->RightOptionCount, 0);
  EXPECT_EQ(panel->transferPrice->text(), "0");
  EXPECT_EQ(EnchantContext::getDefault()->AttachedEnchantItemID2, 0);
  EXPECT_EQ(panel->GetAttachItem().size(), 1u);
  ASSERT_TRUE(panel->OnAttachEnchantItem(Item(kUIOptionSuccessionPanelTestTarget, 1, {{302, 1.0f}})));
  // Removing the target also cleared the source choice, so both options are chosen anew. They are
  // 301 and 302, two different stats.
  panel->OnClickLeftOption(0);
  panel->OnClickRightOption(0);
  panel->OnClickTransfer();
  ui.boxes.at(0).onConfirm();
  KVNF::sc_management_item_change_res res;
  // Any result other than 0 is a refusal: the listener is not called, so carriedStat keeps its 0,
  // and the tab resets without waiting for a closing.
  res.set_result(1);
  items.itemChanges.at(0).onAnswer(res);
  EXPECT_EQ(carriedStat, 0);
  EXPECT_EQ(panel->Mode(), Mode::Source);
}

}  // namespace
