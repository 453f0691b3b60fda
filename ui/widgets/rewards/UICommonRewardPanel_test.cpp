#include "ui/widgets/rewards/UICommonRewardPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Texture2D.h"
#include "engine/io/Files.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "net/session/model/DataObserver.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIManager.h"
#include "net/session/model/DataObserverRegistry.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using namespace Data::RewardItem;
using engine::testing::UiTestScene;

using widgets_test::Record;
using widgets_test::SampleRows;

// Builds a client copy by way of a server record. A change of 0 counts as no change when the panel
// merges items.
RewardItemCopy Copy(int key, std::int64_t count, std::int64_t countDiff = 0) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(Record(key, count, countDiff));
  return copy;
}

// Makes separate objects with one key, and that key does not stack in the sample rows, so n copies
// give n cells.
std::vector<RewardItemCopy> Copies(int n) {
  std::vector<RewardItemCopy> list;
  for (int i = 0; i < n; ++i) list.push_back(Copy(2001, 1));
  return list;
}

// Owns the recorders and puts the panel's template, table rows and strings in place before each
// test.
class UICommonRewardPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The merge test needs these rows: the panel reads the stack limit from the item's table row.
    tables.Add("GameItemData", SampleRows("GameItemData")).Open();
    observer = std::make_unique<widgets_test::RewardObserver>();
    strings.texts["instant_popup_reward"] = "Rewards";
    strings.texts["instant_dungeon_rewardMsg"] = "The box held";
    // The row the panel reads its delay from; 500 becomes 0.5 seconds.
    rows.values[334] = 500;
    AddTemplate(std::string(UICommonRewardPanel::kTemplatePath) + ".template", "UICommonRewardPanel",
                UICommonRewardPanel::BuildTemplate);
    // The template is added before packing and the panel is opened after it.
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    RewardManager::MakeInstance();
  }
  void TearDown() override {
    {
      // Holds back log output while the panels are closed, and its scope ends before the rest of
      // the teardown.
      engine::testing::LogCapture quiet;
      UICommonRewardPanel::CloseAll(true);
      // One more frame lets the close finish while the observer and the recorders still exist.
      frames.Step();
    }
    observer.reset();
    WidgetsTestBed::TearDown();
  }

  UICommonRewardPanel* Open() {
    UICommonRewardPanel* panel = UICommonRewardPanel::OpenAndGet();
    EXPECT_NE(panel, nullptr);
    // The panel sets the tooltip position from a routine that waits for the end of a frame, so one
    // frame has to pass.
    frames.Step();
    return panel;
  }
  static engine::Vector2 FrameSize(UICommonRewardPanel* p) { return p->_scrollViewFrame->sizeDelta(); }
  static TargetRewardItem& Target() { return *Main::RewardItem(); }
  bool Played(const std::string& sound) const {
    return std::find(platform.played.begin(), platform.played.end(), sound) != platform.played.end();
  }
  std::string LastBlock() const {
    // Searches from the newest call backwards, since the last one decides whether input is
    // blocked. The result is empty if no such call was made.
    for (auto it = camera.calls.rbegin(); it != camera.calls.rend(); ++it)
      if (it->starts_with("SetBlockAllInput")) return *it;
    return {};
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<widgets_test::RewardObserver> observer;
  RecordingStrings strings;
  // Here and below the face is declared after its recorder. Members are destroyed in reverse
  // order, so the face goes first and does not outlive what it points to.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
};

TEST_F(UICommonRewardPanelTest, TheGridHasAtMostFiveColumnsAndTwoRowsAndScrollsAboveTen) {
  struct Case {
    int items;
    float width;
    float height;
    bool scrolls;
  };
  // Width is 120 per column and height 120 per row, plus 12 each. Three items give 372 by 132, ten
  // give 612 by 252, and the eleventh leaves the size alone but turns scrolling on.
  const Case cases[] = {
      {3, 3 * 120 + 12, 120 + 12, false},
      {10, 5 * 120 + 12, 2 * 120 + 12, false},
      {11, 5 * 120 + 12, 2 * 120 + 12, true},
  };
  UICommonRewardPanel* panel = Open();
  // One panel serves all cases, so the test also covers a grid that is resized by a later show.
  for (const Case& c : cases) {
    panel->Show(Copies(c.items), "", "", false, "", false, false, nullptr);
    frames.Step();
    EXPECT_EQ(FrameSize(panel), (engine::Vector2{c.width, c.height})) << c.items;
    // The panel adds 50 to the height it asks of the layout, so 132 becomes 182; the width gets no
    // extra.
    EXPECT_FLOAT_EQ(panel->_layoutElement->minHeight(), c.height + 50) << c.items;
    EXPECT_FLOAT_EQ(panel->_layoutElement->minWidth(), c.width) << c.items;
    EXPECT_EQ(panel->_scrollRect->vertical(), c.scrolls) << c.items;
    EXPECT_EQ(panel->ScrollView()->GetItemTotalCount(), c.items);
  }
  // Each shown cell draws its item as a cleared reward with a tooltip.
  EXPECT_FALSE(quests.rewardCells.empty());
  EXPECT_TRUE(quests.Has("SetRewardItem(2001,14)"));
  ASSERT_FALSE(items.icons.empty());
  EXPECT_TRUE(items.icons.begin()->second.useTooltip);
  EXPECT_FALSE(items.icons.begin()->second.toggle);
  // An empty push empties the list.
  panel->Show(Copies(0), "", "", false, "", false, false, nullptr);
  EXPECT_EQ(panel->ScrollView()->GetItemTotalCount(), 0);
}

TEST_F(UICommonRewardPanelTest, ANullTitleShowsTheDefaultAndNamesAreShownAsText) {
  UICommonRewardPanel* panel = Open();
  // Both spellings differ from the lower-case word, which shows that case is ignored for title and
  // subtitle.
  panel->Show(Copies(1), "NULL", "Null", false, "", false, false, nullptr);
  EXPECT_EQ(panel->_labelTitle->text(), "Rewards");
  EXPECT_FALSE(panel->_sceneObjectSubTitle->activeSelf());
  panel->Show(Copies(1), "<color=red>Kim</color>", "from <b>Lee</b>", false, "", false, false, nullptr);
  // The tag must not survive as markup, while the name inside it must still be readable.
  EXPECT_EQ(panel->_labelTitle->text().find("<color"), std::string::npos);
  EXPECT_NE(panel->_labelTitle->text().find("Kim"), std::string::npos);
  EXPECT_TRUE(panel->_sceneObjectSubTitle->activeSelf());
  EXPECT_EQ(panel->_labelSubTitle->text().find("<b>"), std::string::npos);
}

TEST_F(UICommonRewardPanelTest, APlainListRevealsAtOnceAndTheConfirmWaitsForTheDelay) {
  UICommonRewardPanel* panel = Open();
  std::vector<std::string> order;
  // Both callbacks write to one list, so their order can be checked and not just that they ran.
  RewardManager::SetRewardFinishedEvent([&] { order.push_back("finished"); });
  panel->Show(Copies(3), "", "", false, "", false, false, [&] { order.push_back("closed"); });
  EXPECT_TRUE(RewardManager::IsPlaying());
  // Checked without stepping a frame: the push reaches the panel inside Show.
  EXPECT_TRUE(panel->IsRevealed());
  EXPECT_TRUE(tutorials.directings.empty());
  EXPECT_TRUE(Played("event:/se2d/ui/ui_item_reward"));
  EXPECT_FLOAT_EQ(panel->TouchDelayTime(), 0.5f);
  // Before the delay a press on the confirm button does nothing.
  const engine::Vector2 ok = UiTestScene::CentreOf(engine::RectTransform::Of(panel->_buttonOk.Get()));
  // No time has passed since the reveal, so the button is still locked.
  input.Tap(ok);
  EXPECT_TRUE(order.empty());
  // Passes the delay of 0.5 seconds.
  frames.StepSeconds(0.6);
  EXPECT_TRUE(panel->_buttonOk->interactable());
  input.Tap(ok);
  frames.Step();
  // The finished event comes first because the click handler raises it before it hides the panel.
  EXPECT_EQ(order, (std::vector<std::string>{"finished", "closed"}));
  EXPECT_TRUE(Played("event:/es2d/ui/UI_common_click"));
  EXPECT_FALSE(UICommonRewardPanel::IsOpened());
  EXPECT_FALSE(RewardManager::IsPlaying());
  EXPECT_TRUE(hud.Has("SetLeftMessageStop(false)"));
}

TEST_F(UICommonRewardPanelTest, APackageOpenPlaysTheDirectingAndRevealsWhenItEnds) {
  UICommonRewardPanel* panel = Open();
  panel->Show(Copies(2), "", "", true, "FX/box", true, false, nullptr);
  ASSERT_EQ(tutorials.directings.size(), 1u);
  EXPECT_TRUE(tutorials.Has("ShowDirectUI(FX/box.template,true,0,0,,true)"));
  EXPECT_FALSE(panel->IsRevealed());
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(true)");
  // Twice the confirm delay. Input staying blocked shows that the timer does not start with the
  // push.
  frames.StepSeconds(1.0);
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(true)");  // blocked until the reveal's delay is over
  // Ending the directing fires its close event, which reveals the grid and starts the delay.
  tutorials.Finish(panel->DirectingHandle());
  EXPECT_TRUE(panel->IsRevealed());
  // The reveal drops the handle, so a later close has no directing left to hide.
  EXPECT_EQ(panel->DirectingHandle(), 0);
  frames.StepSeconds(0.6);
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(false)");
  EXPECT_TRUE(panel->_buttonOk->interactable());
}

TEST_F(UICommonRewardPanelTest, ADirectingThatCannotOpenRevealsAtOnce) {
  // A zero handle means that no directing was opened. It has to be set before the show asks for
  // one.
  tutorials.nextHandle = 0;
  UICommonRewardPanel* panel = Open();
  panel->Show(Copies(2), "", "", true, "", false, false, nullptr);
  EXPECT_TRUE(panel->IsRevealed());
  frames.StepSeconds(0.6);
  // The push had already blocked input, so this path must lift the block too, or the player would
  // be stuck.
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(false)");
  EXPECT_TRUE(panel->_buttonOk->interactable());
}

TEST_F(UICommonRewardPanelTest, APanelClosedDuringItsDirectingRevealsNothingAndUnblocks) {
  // The panel hides tooltips only while the UI manager exists, so the tooltip checks below depend
  // on this.
  ASSERT_NE(UIManager::Instance(), nullptr);
  UICommonRewardPanel* panel = Open();
  int closes = 0;
  panel->Show(Copies(2), "", "", true, "", false, false, [&] { ++closes; });
  ASSERT_EQ(tutorials.directings.size(), 1u);
  // Forgets earlier sounds, so the checks below see just what is played from the close onwards.
  platform.played.clear();
  panel->Hide();
  frames.Step();
  // Hide runs the callback, and the disabling that follows must not run it again.
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(tutorials.directings.empty());  // hidden with the panel
  EXPECT_FALSE(Played("event:/se2d/ui/ui_item_reward"));
  // No reveal took place, so the timer cannot have lifted the block; closing the panel did.
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(false)");
  EXPECT_FALSE(RewardManager::IsPlaying());
  // The shared target is emptied as well, so the next panel does not find old items in it.
  EXPECT_TRUE(Target().RewardItemList.empty());
  EXPECT_TRUE(tooltips.Has("HideSingleTooltip()"));
  EXPECT_TRUE(tooltips.Has("HideTwinTooltip()"));
  EXPECT_TRUE(tooltips.Has("HideAllTooltip()"));
  EXPECT_FALSE(tooltips.position.has_value());
  // A push after the close reaches no panel.
  SourceRewardItem::Get().Set(UpdateType::CommonRewardItemList, Copies(1), "", "", false).Update();
  // Longer than the delay, so a timer left running by the closed panel would have shown itself.
  frames.StepSeconds(1.0);
  EXPECT_FALSE(Played("event:/se2d/ui/ui_item_reward"));
  EXPECT_FALSE(UICommonRewardPanel::IsOpened());
}

TEST_F(UICommonRewardPanelTest, SameStackableItemsAreSummedWhenAsked) {
  UICommonRewardPanel* panel = Open();
  // The first two 1001 items add their changes, 3 + 2 = 5. The third has no change and adds its
  // count, 1 + 4 = 5. The two 2001 items do not stack and stay apart, which leaves three entries.
  panel->Show({Copy(1001, 1, 3), Copy(1001, 1, 2), Copy(1001, 4), Copy(2001, 1), Copy(2001, 1)}, "", "", false, "",
              false, true, nullptr);
  ASSERT_EQ(panel->Items().size(), 3u);
  EXPECT_EQ(panel->Items()[0]->record().count_diff(), 5);
  EXPECT_EQ(panel->Items()[0]->record().item().count(), 5);  // the change-less one adds its count
  // The same stackable items with merging off keep one entry each.
  panel->Show({Copy(1001, 1, 3), Copy(1001, 1, 2)}, "", "", false, "", false, false, nullptr);
  EXPECT_EQ(panel->Items().size(), 2u);
}

TEST_F(UICommonRewardPanelTest, APackageOpenTakesTheChangesOfTheParallelListAndToleratesAShortOne) {
  UICommonRewardPanel* panel = Open();
  engine::Texture2D blur("blur", 8, 8);
  // Stands in for the camera's blurred picture, which the panel puts on its background.
  camera.blurBackTexture = &blur;
  // Three items but one change: the first takes 7, the others keep what their records hold.
  panel->ShowPackageOpen({Record(1001, 10), Record(2001, 1), Record(3001, 1)}, {Record(1001, 7)}, nullptr);
  EXPECT_EQ(panel->_labelSubTitle->text(), "The box held");
  EXPECT_EQ(panel->_labelTitle->text(), "Rewards");
  EXPECT_TRUE(panel->_rawImageBackground->sceneObject()->activeSelf());
  EXPECT_EQ(panel->_rawImageBackground->texture(), &blur);
  ASSERT_EQ(tutorials.directings.size(), 1u);  // this kind always plays the directing
  ASSERT_EQ(Target().RewardItemList.size(), 3u);
  EXPECT_EQ(Target().RewardItemList[0]->record().count_diff(), 7);
  // The second item has no partner in the change list and keeps its own change of 0.
  EXPECT_EQ(Target().RewardItemList[1]->record().count_diff(), 0);
}

TEST_F(UICommonRewardPanelTest, ASecondOpenIsTheSameInstanceAndTheTooltipAnchorIsSet) {
  UICommonRewardPanel* panel = Open();
  EXPECT_EQ(UICommonRewardPanel::OpenAndGet(), panel);
  // Set by the routine that ran during the frame stepped in Open.
  EXPECT_TRUE(tooltips.position.has_value());
  // No show was called here, so an open panel is enough to count as a shown reward popup.
  EXPECT_TRUE(RewardManager::IsAnyShowRewardPopup());
}

}  // namespace
