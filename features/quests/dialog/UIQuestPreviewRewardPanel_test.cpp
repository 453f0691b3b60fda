/*
 * Drives the panel through Build, Show, cell toggles and Hide, with a real QuestManager whose
 * reward cache is filled by a made-up answer. The tests check the cells, the width and place of
 * the labels, which tooltip opens and where, and that a label is reused after Hide. The fixture
 * makes a new panel for each test, and AnswerRewards has to run before Show for a quest's rewards
 * to appear. Tooltip calls end up in a recorder, which the tests read back.
 */
#include "features/quests/dialog/UIQuestPreviewRewardPanel.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UISelectRewardItemGroupLabel.h"

namespace {

// These keys match the two item rows in the fixture: a potion, which opens the single tooltip, and
// a weapon, which opens the twin one.
constexpr int kPotion = 100;
constexpr int kSword = 200;
// An item carrying this property is a selectable reward, and the property's string_id holds its
// group number.
constexpr int kSelectableProperty = 19;

// A strip in a canvas with the label template packed, and the quest
// manager's reward cache filled by a reward answer.
class PreviewStrip : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // The template has to be added before Pack, and both come before any Show, which is when
    // labels are first asked for.
    AddTemplate(UIQuestPreviewRewardPanel::kLabelTemplatePath, UIQuestPreviewRewardPanel::kLabelBuilder,
                UIQuestPreviewRewardPanel::BuildGroupLabelTemplate);
    Pack();
    engine::SceneObject* canvas = UiParts::Rect(nullptr, "Canvas", {1280, 720});
    panel = UIQuestPreviewRewardPanel::Build(canvas->transform(), {600, 160}, {0, -100});
  }

  // Rewards of a quest: each item key with the selectable group it is in
  // (0: a fixed reward).
  void AnswerRewards(const std::string& questId, const std::vector<std::pair<int, int>>& items) {
    // The rewards go in through the manager's own answer handler, so Show reads them from the
    // cache as it would in play.
    KVNF::sc_reward_info_res res;
    // Added even when `items` is empty, which gives a quest that has a reward record with nothing
    // in it.
    KVNF::RewardInfo* reward = res.add_reward();
    reward->set_quest_id(questId);
    for (const auto& [key, group] : items) {
      KVNF::InvenItem* item = reward->add_item();
      item->mutable_item()->set_key(key);
      if (group == 0) continue;
      KVNF::TextItem* property = item->add_property();
      property->set_id(kSelectableProperty);
      property->set_string_id(group);
    }
    manager.OnRewardInfoRes(res);
  }
  UIInvenItem* Cell(int index) { return panel->List() ? panel->List()->Get(index) : nullptr; }

  QuestsTestFaces faces;
  RecordingTooltips tooltips;
  // Declared after `tooltips` because it holds that object's address; members are destroyed in
  // reverse order, so the face goes first.
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  QuestRowTables rows{{.items = R"([{"Key": 100, "sort": "potion"},
                                     {"Key": 200, "sort": "weapon", "equipItemSortType": 1}])",
                       .strings = R"([{"key": "questUI_rewardTitle", "text": "Rewards"}])"}};
  QuestManager manager;
  UIQuestPreviewRewardPanel* panel = nullptr;
};

TEST_F(PreviewStrip, ShowsOneIconPerRewardAndALabelOverEachSelectableGroup) {
  AnswerRewards("q1", {{kPotion, 0}, {kSword, 1}, {kPotion, 1}, {kSword, 2}});
  panel->Show("q1", manager);
  ASSERT_TRUE(panel->IsShow());
  EXPECT_EQ(panel->CurrentQuestId(), "q1");
  ASSERT_EQ(panel->Rewards().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    UIInvenItem* cell = Cell(i);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->Index, i);
    EXPECT_EQ(cell->m_curIconPreset, InvenItemIconPreset::QuestRewardItem);
  }
  // Group 1 covers cells 1 and 2, group 2 cell 3.
  ASSERT_EQ(panel->ActiveLabels().size(), 2u);
  const engine::Vector2 cell = panel->List()->GetItemSize();
  auto width = [](const engine::Ref<UISelectRewardItemGroupLabel>& label) {
    return engine::RectTransform::Of(label->sceneObject())->sizeDelta().x;
  };
  // The panel walks its groups in a sorted map, so label 0 belongs to group 1 and label 1 to group
  // 2.
  EXPECT_FLOAT_EQ(width(panel->ActiveLabels()[0]), cell.x * 2);
  EXPECT_FLOAT_EQ(width(panel->ActiveLabels()[1]), cell.x);
  EXPECT_FLOAT_EQ(panel->ActiveLabels()[0]->transform()->localPosition().x, panel->List()->GetItemLocalPosition(1).x);
  EXPECT_FLOAT_EQ(panel->ActiveLabels()[1]->transform()->localPosition().x, panel->List()->GetItemLocalPosition(3).x);
}

// Two different ways to have nothing to show: the first quest has no reward record at all, the
// second has one with zero items.
TEST_F(PreviewStrip, AQuestWithoutCachedRewardsHidesTheStrip) {
  panel->Show("q_none", manager);
  EXPECT_FALSE(panel->IsShow());
  AnswerRewards("q_empty", {});
  panel->Show("q_empty", manager);
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(PreviewStrip, AWeaponOpensTheTwinTooltipAtTheAnchorAPotionTheSingleOne) {
  AnswerRewards("q1", {{kPotion, 0}, {kSword, 0}});
  panel->Show("q1", manager);
  ASSERT_NE(Cell(1), nullptr);
  // Switching the toggle runs the cell's listener, which finds the reward through the cell's Index
  // of 1.
  Cell(1)->Toggle()->SetIsOn(true);
  ASSERT_TRUE(tooltips.lastTwinPosition.has_value());
  EXPECT_EQ(*tooltips.lastTwinPosition, panel->tooltipTargetPosition->position());
  EXPECT_GT(tooltips.Count("HideSingleTooltip"), 0);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  // Compares shared pointers, so the tooltip must be given the panel's own reward object and not
  // an equal copy.
  EXPECT_EQ(tooltips.lastIconTooltip->item, panel->Rewards()[1]);
  // Closing the tooltip switches the cell off without opening another one.
  const std::size_t calls = tooltips.calls.size();
  // The panel's handler opens a tooltip for on and off alike, so an unchanged call count shows
  // that closing switches the toggle without reaching it.
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(Cell(1)->Toggle()->isOn());
  EXPECT_EQ(tooltips.calls.size(), calls);

  // Cleared so that the counts below belong to the potion alone.
  tooltips.calls.clear();
  Cell(0)->Toggle()->SetIsOn(true);
  EXPECT_EQ(tooltips.Count("ShowSingleTooltipAt"), 1);
  ASSERT_TRUE(tooltips.lastSinglePosition.has_value());
  EXPECT_EQ(*tooltips.lastSinglePosition, panel->tooltipTargetPosition->position())
      << "the single tooltip opens at the strip's marker too";
  EXPECT_GT(tooltips.Count("HideTwinTooltip"), 0);
  EXPECT_EQ(tooltips.lastIconTooltip->item, panel->Rewards()[0]);
}

TEST_F(PreviewStrip, HideEmptiesTheStripAndKeepsItsLabelsForTheNextQuest) {
  AnswerRewards("q1", {{kSword, 1}, {kPotion, 1}});
  panel->Show("q1", manager);
  ASSERT_EQ(panel->ActiveLabels().size(), 1u);
  // Kept across Hide to check that the label is switched off rather than destroyed, and that the
  // next Show brings back this same object.
  const engine::Ref<UISelectRewardItemGroupLabel> label = panel->ActiveLabels()[0];
  // Hide leaves the manager's cache as it is, so the same quest can be shown again below without a
  // new answer.
  panel->Hide();
  EXPECT_FALSE(panel->IsShow());
  EXPECT_TRUE(panel->Rewards().empty());
  EXPECT_EQ(panel->CurrentQuestId(), "");
  EXPECT_TRUE(panel->ActiveLabels().empty());
  ASSERT_TRUE(label);
  EXPECT_FALSE(label->sceneObject()->activeSelf());
  EXPECT_GT(tooltips.Count("HideSingleTooltip"), 0);
  EXPECT_GT(tooltips.Count("HideTwinTooltip"), 0);
  // The pooled label serves again.
  panel->Show("q1", manager);
  ASSERT_EQ(panel->ActiveLabels().size(), 1u);
  EXPECT_EQ(panel->ActiveLabels()[0], label);
}

}  // namespace
