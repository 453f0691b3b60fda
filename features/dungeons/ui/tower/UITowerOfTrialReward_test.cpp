/*
 * Runs the trial reward row against fixture item rows and the shared context. Each case sets the
 * context, then Open builds a view and steps one frame so that its Start consumes or refuses it.
 * The tests read the result from the count labels and from whether the default context still
 * exists.
 */
#include "features/dungeons/ui/tower/UITowerOfTrialReward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/dungeons/ui/tower/UITowerOfTrialRewardContext.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Supplies item rows plus recording strings and tooltips faces for the item slots.
class TowerOfTrialRewardTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // Key 999 is left out on purpose, so a test can ask for an item without a row.
    tables.Add("GameItemData", R"([
          {"Key": 101, "stringIdx": "a", "stackMax": 99},
          {"Key": 102, "stringIdx": "b", "stackMax": 99},
          {"Key": 104, "stringIdx": "d", "stackMax": 99}])")
        .Open();
  }
  void TearDown() override {
    // The context is shared static state; one refused by a view would otherwise reach the next
    // test.
    UITowerOfTrialRewardContext::ReleaseDefault();
    WidgetsTestBed::TearDown();
  }
  UITowerOfTrialReward* Open() {
    engine::SceneObject* root = engine::SceneObject::Create("UITowerOfTrialReward");
    root->ReplaceTransform<engine::RectTransform>();
    UITowerOfTrialReward::BuildTemplate(*root);
    // Start runs in this frame, so the context has to be filled before Open is called.
    frames.Step();
    return root->GetComponent<UITowerOfTrialReward>();
  }
  static void Context(std::vector<int> keys, std::vector<std::int64_t> counts) {
    UITowerOfTrialRewardContext& context = *UITowerOfTrialRewardContext::getDefault();
    context.itemKeys = std::move(keys);
    context.itemCounts = std::move(counts);
  }
  static std::string CountOf(UITowerOfTrialReward& view, int slot) {
    engine::RichTextLabel* label = view.uiInvenItems[static_cast<std::size_t>(slot)]->countText.Get();
    // A hidden label and an absent one both read as empty, which the tests take as a slot that was
    // not filled.
    return label && label->sceneObject()->activeSelf() ? label->text() : std::string();
  }

  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the scoped face that points to it, so it is destroyed after
  // that face.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
};

TEST_F(TowerOfTrialRewardTest, TheSlotsFillOnceFromTheContextAndAKeyWithoutARowIsLeftAlone) {
  Context({101, 102, 999, 104}, {5, 6, 7, 8});
  UITowerOfTrialReward* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(CountOf(*view, 0), "5");
  EXPECT_EQ(CountOf(*view, 3), "8");
  EXPECT_EQ(CountOf(*view, 2), "") << "no row for 999: the slot keeps its content";
  EXPECT_FALSE(view->uiInvenItems[0]->Toggle()->IsInteractable());
  EXPECT_FALSE(UITowerOfTrialRewardContext::IsDefault()) << "the context is released after the filling";
}

TEST_F(TowerOfTrialRewardTest, AContextThatDoesNotMatchTheSlotsFillsNothingAndStays) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    std::vector<std::int64_t> counts;
  };
  // The first case fails the comparison of keys with slots. The second has four keys and passes
  // it, so the comparison with the counts has to stop it.
  const Case cases[] = {{"three keys for four slots", {101, 102, 104}, {1, 2, 3}},
                        {"fewer counts than keys", {101, 102, 104, 101}, {1, 2}}};
  for (const Case& c : cases) {
    Context(c.keys, c.counts);
    UITowerOfTrialReward* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CountOf(*view, 0), "") << c.name;
    EXPECT_TRUE(UITowerOfTrialRewardContext::IsDefault()) << c.name;
  }
  // With the refused context gone, the next view meets one whose keys were never set, the
  // remaining way out of Start.
  UITowerOfTrialRewardContext::ReleaseDefault();
  UITowerOfTrialReward* view = Open();
  EXPECT_EQ(CountOf(*view, 0), "") << "no keys set";
}

}  // namespace
