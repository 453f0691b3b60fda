#include "ui/widgets/rewards/UICommonSelectRewardPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/rewards/UICommonSelectRewardGroup.h"
#include "ui/widgets/rewards/UICommonSelectRewardItem.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using widgets_test::Record;
using widgets_test::SampleRows;

// A reward record; a selectable one carries its group, drop key and limit.
KVNF::InvenItem Reward(int key, std::optional<int> group = std::nullopt, std::int64_t dropKey = 0, double limit = 0) {
  // Without a group no property is added, which leaves the record a plain reward that the panel
  // must pass over.
  KVNF::InvenItem r = Record(key, 1);
  if (group) {
    KVNF::TextItem* p = r.add_property();
    p->set_id(19);
    p->set_string_id(*group);
    p->set_lvalue(dropKey);
    p->set_limit_fvalue(limit);
  }
  return r;
}

// The optional keeps a null records pointer apart from an empty list, so a test can tell which one
// the panel sent.
struct Report {
  bool complete = false;
  std::optional<std::vector<KVNF::RewardSelectInfo>> records;
};

class UICommonSelectRewardPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables.Add("GameItemData", SampleRows("GameItemData")).Open();
    strings.texts["QuestUI_SelectCountReward"] = "Choose {0} ({1})";
    AddTemplate(std::string(UICommonSelectRewardPanel::kTemplatePath) + ".template", "UICommonSelectRewardPanel",
                UICommonSelectRewardPanel::BuildTemplate);
    Pack();
    // Group 7 (choose 1, its first limit 0), a plain reward, group 3 (choose 2).
    quests.questRewards["q1"] = {Reward(1001, 7, 71, 0), Reward(2001), Reward(1001, 3, 31, 2), Reward(1001, 7, 72, 0),
                                 Reward(2001, 3, 32, 2), Reward(1001, 3, 33, 2)};
  }

  UICommonSelectRewardPanel* Show(const std::string& questId) {
    UICommonSelectRewardPanel* panel = UICommonSelectRewardPanel::CreateOrGetDefault(canvas->transform());
    EXPECT_NE(panel, nullptr);
    panel->Show(questId, [this](bool complete, const std::vector<KVNF::RewardSelectInfo>* records) {
      Report r{complete, std::nullopt};
      // The pointer is good only during the callback, so the records are copied out.
      if (records) r.records = *records;
      reports.push_back(r);
    });
    // The step lets the panel's start routine get past its wait for the end of the frame, which is
    // when it sets the tooltip position.
    frames.Step();
    return panel;
  }
  UICommonSelectRewardGroup* Group(UICommonSelectRewardPanel* panel, int i) {
    return panel->Groups()[static_cast<std::size_t>(i)].Get();
  }
  // A press on candidate `c` of group `g` that turns its icon's toggle to isOn.
  void Press(UICommonSelectRewardPanel* panel, int g, int c, bool isOn = true) {
    UICommonSelectRewardItem* cell = Group(panel, g)->Cells()[static_cast<std::size_t>(c)].Get();
    EXPECT_TRUE(items.Press(*cell->_itemIcon.Get(), isOn));  // the tooltip always goes on
  }
  // One entry per cell in cell order, so {false, true} means that only the second candidate is
  // checked.
  std::vector<bool> Checks(UICommonSelectRewardPanel* panel, int g) {
    std::vector<bool> out;
    for (auto& cell : Group(panel, g)->Cells()) out.push_back(cell->IsChecked());
    return out;
  }

  // Each recorder is declared before the scoped face that takes its address, so it is also
  // destroyed after it.
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  std::vector<Report> reports;
};

// Key 7 comes first in "q1" although 3 is the smaller number, so group 0 is key 7 with two
// candidates and group 1 is key 3 with three.
TEST_F(UICommonSelectRewardPanelTest, GroupsFollowTheFirstAppearanceOfTheirKeysWithTheirCandidates) {
  UICommonSelectRewardPanel* panel = Show("q1");
  ASSERT_EQ(panel->Groups().size(), 2u);
  EXPECT_EQ(Group(panel, 0)->Cells().size(), 2u);
  EXPECT_EQ(Group(panel, 1)->Cells().size(), 3u);
  EXPECT_EQ(Group(panel, 0)->MaxSelectCount(), 1);  // limit 0 allows one
  EXPECT_EQ(Group(panel, 1)->MaxSelectCount(), 2);
  EXPECT_EQ(Group(panel, 1)->_titleLabel->text(), "Choose 2 (0)");
  // The first candidate of key 3 is the third record of the quest; the plain reward before it is
  // counted, which makes its index 2.
  EXPECT_EQ(Group(panel, 1)->Cells()[0]->GetItemData()->selectableIndex, 2);
  EXPECT_EQ(items.icons.at(Group(panel, 0)->Cells()[0]->_itemIcon.Get()).preset, 4);
  EXPECT_TRUE(items.icons.at(Group(panel, 0)->Cells()[0]->_itemIcon.Get()).useTooltip);
  EXPECT_TRUE(tooltips.position.has_value());
}

// Covers both limits: with 1 a second press moves the check, and with 2 a third press drops the
// earlier two. The last press shows that choosing a checked candidate again leaves the group
// empty.
TEST_F(UICommonSelectRewardPanelTest, ChoosingPastTheLimitStartsTheGroupAgain) {
  UICommonSelectRewardPanel* panel = Show("q1");
  Press(panel, 0, 0);
  Press(panel, 0, 1);  // limit 1: the check moves
  EXPECT_EQ(Checks(panel, 0), (std::vector<bool>{false, true}));
  Press(panel, 1, 0);
  Press(panel, 1, 1);
  EXPECT_EQ(Group(panel, 1)->_titleLabel->text(), "Choose 2 (2)");
  Press(panel, 1, 2);  // full: only the new one stays
  EXPECT_EQ(Checks(panel, 1), (std::vector<bool>{false, false, true}));
  Press(panel, 1, 2);  // chosen again: dropped
  EXPECT_EQ(Checks(panel, 1), (std::vector<bool>{false, false, false}));
}

TEST_F(UICommonSelectRewardPanelTest, TheCallerHearsIncompleteUntilEveryGroupIsFullThenTheRecords) {
  UICommonSelectRewardPanel* panel = Show("q1");
  Press(panel, 0, 1);
  Press(panel, 1, 2);
  // Every accepted press makes one report, complete or not.
  ASSERT_EQ(reports.size(), 2u);
  // Group 0 is full with one item, but group 1 has one of its two, so the panel as a whole is
  // still incomplete.
  EXPECT_FALSE(reports.back().complete);
  EXPECT_FALSE(reports.back().records.has_value());
  Press(panel, 1, 0);
  ASSERT_TRUE(reports.back().complete);
  ASSERT_TRUE(reports.back().records.has_value());
  const std::vector<KVNF::RewardSelectInfo>& records = *reports.back().records;
  ASSERT_EQ(records.size(), 2u);
  // The records follow the order of the groups on screen, so key 7 stands before key 3.
  EXPECT_EQ(records[0].reward_idx(), 7);
  EXPECT_EQ(std::vector<int>(records[0].dropitem_key().begin(), records[0].dropitem_key().end()),
            (std::vector<int>{72}));
  EXPECT_EQ(records[1].reward_idx(), 3);
  EXPECT_EQ(std::vector<int>(records[1].dropitem_key().begin(), records[1].dropitem_key().end()),
            (std::vector<int>{33, 31}));  // in the order chosen
}

// Pressing an icon flips its toggle both ways, but only the turn to on reaches the group. The off
// press must therefore neither move a check nor add a report.
TEST_F(UICommonSelectRewardPanelTest, APressThatTurnsTheToggleOffChangesNothing) {
  UICommonSelectRewardPanel* panel = Show("q1");
  Press(panel, 0, 0);
  Press(panel, 0, 0, false);
  EXPECT_EQ(Checks(panel, 0), (std::vector<bool>{true, false}));
  EXPECT_EQ(reports.size(), 1u);
  // The selection does not mirror the toggle: this second turn to on finds the candidate already
  // chosen and removes it.
  Press(panel, 0, 0);  // the next press that turns it on drops it
  EXPECT_EQ(Checks(panel, 0), (std::vector<bool>{false, false}));
}

// An unknown quest must open an empty panel without calling back.
TEST_F(UICommonSelectRewardPanelTest, AQuestWithoutRewardInfoShowsNoGroupsAndHideReleasesThePanel) {
  UICommonSelectRewardPanel* panel = Show("unknown");
  EXPECT_TRUE(panel->Groups().empty());
  EXPECT_TRUE(reports.empty());
  panel->Hide();
  // The default instance is looked up one step after Hide, once the release has taken effect.
  frames.Step();
  EXPECT_EQ(UICommonSelectRewardPanel::GetDefault(), nullptr);
  UICommonSelectRewardPanel* again = Show("q1");
  // Two groups, not more, show that nothing is left over from the earlier panel.
  EXPECT_EQ(again->Groups().size(), 2u);
}

}  // namespace
