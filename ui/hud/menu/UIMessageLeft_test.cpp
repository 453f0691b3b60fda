#include "ui/hud/menu/UIMessageLeft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/UIMessageLeftItem.h"
#include "ui/hud/menu/UIMessageProgress.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using UI::Message::UIMessageLeft;
using UI::Message::UIMessageProgress;

class UIMessageLeftTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    Ready();
  }
  MirelHudMenu menu;
};

TEST_F(UIMessageLeftTest, TheSpeedFactorFollowsTheNumberWaiting) {
  menu.ShowLeftMessage("first", 0, 0);
  UIMessageLeft* left = UIMessageLeft::Get();
  ASSERT_NE(left, nullptr);
  left->SetStop(true);
  struct Case {
    int waiting;
    float factor;
  };
  // Added one by one while stopped: none, one, five, ten and twelve waiting.
  for (const Case& c : {Case{1, 0.575f}, Case{5, 0.875f}, Case{10, 1.25f}, Case{12, 1.25f}}) {
    while (static_cast<int>(left->QueuedCount()) < c.waiting) left->Add("more", 0, 0);
    EXPECT_NEAR(left->Speed(), c.factor, 1e-5f) << c.waiting;
  }
}

TEST_F(UIMessageLeftTest, RowsStartOneAtATimeAndTheListClosesWhenAllAreBack) {
  menu.ShowLeftMessage("gold +10", 0, 0);
  menu.ShowLeftMessage("potion +1", 0, 3);
  UIMessageLeft* left = UIMessageLeft::Get();
  ASSERT_NE(left, nullptr);
  frames.Step();
  EXPECT_EQ(left->ShownCount(), 1);
  EXPECT_EQ(left->QueuedCount(), 1u);
  // The second row waits until the first has climbed its height and the spacing.
  frames.StepUntil([&] { return left->ShownCount() == 2; }, 120);
  EXPECT_EQ(left->QueuedCount(), 0u);
  // A single row at 0.575 climbs 455 units in about 5.2 s; both are back by then.
  frames.StepUntil([] { return !UIMessageLeft::IsOpened(); }, 30 * 8);
  EXPECT_FALSE(UIMessageLeft::IsOpened());
}

// A list closed while a row climbs gives the row back, so that opened
// again it still closes once its own rows are back.
TEST_F(UIMessageLeftTest, AListClosedMidClimbClosesAgainAfterItsNextRows) {
  menu.ShowLeftMessage("gold +10", 0, 0);
  frames.Step(3);
  ASSERT_NE(UIMessageLeft::Get(), nullptr);
  EXPECT_EQ(UIMessageLeft::Get()->ShownCount(), 1);
  UIMessageLeft::CloseAll(false);
  frames.Step();
  ASSERT_FALSE(UIMessageLeft::IsOpened());
  menu.ShowLeftMessage("potion +1", 0, 0);
  UIMessageLeft* left = UIMessageLeft::Get();
  ASSERT_NE(left, nullptr);
  frames.Step();
  EXPECT_EQ(left->ShownCount(), 1);
  frames.StepUntil([] { return !UIMessageLeft::IsOpened(); }, 30 * 8);
  EXPECT_FALSE(UIMessageLeft::IsOpened());
}

// A shown row starts at the column's bottom left with its message beside
// the item's icon, wide enough for a line rather than a narrow column.
TEST_F(UIMessageLeftTest, AShownRowsMessageStandsBesideItsIconAcrossTheRow) {
  menu.ShowLeftMessage("Bought Healing Potion x1.", 0, 0);
  UIMessageLeft* left = UIMessageLeft::Get();
  ASSERT_NE(left, nullptr);
  // Past the row's grow-in.
  frames.StepSeconds(0.6);
  UI::Message::UIMessageLeftItem* row = nullptr;
  for (auto* item : left->GetComponentsInChildren<UI::Message::UIMessageLeftItem>()) row = item;
  ASSERT_NE(row, nullptr);
  const auto* rect = engine::RectTransform::Of(row->sceneObject());
  EXPECT_EQ(rect->anchorMin().x, 0.0f);
  EXPECT_EQ(rect->anchorMin().y, 0.0f);
  const auto icon = engine::RectTransform::Of(row->_imageItemIcon.Get())->GetWorldCorners();
  const auto message = engine::RectTransform::Of(row->_richTextLabelMessage.Get())->GetWorldCorners();
  EXPECT_GE(message[0].x, icon[2].x);
  EXPECT_GE(message[2].x - message[0].x, 400.0f);
}

TEST_F(UIMessageLeftTest, AStoppedListHoldsItsTextsAndStaysOpenUntilResumed) {
  menu.ShowLeftMessage("held", 0, 0);
  menu.SetLeftMessageStop(true);
  frames.StepSeconds(10.0);
  ASSERT_TRUE(UIMessageLeft::IsOpened());
  EXPECT_EQ(UIMessageLeft::Get()->QueuedCount(), 1u);
  menu.SetLeftMessageStop(false);
  frames.Step();
  EXPECT_EQ(UIMessageLeft::Get()->ShownCount(), 1);
  EXPECT_EQ(UIMessageLeft::Get()->QueuedCount(), 0u);
}

TEST_F(UIMessageLeftTest, TheStopDoesNothingWhileTheListIsClosed) {
  menu.SetLeftMessageStop(true);
  EXPECT_FALSE(UIMessageLeft::IsOpened());
  menu.ShowLeftMessage("shown", 0, 0);
  EXPECT_FALSE(UIMessageLeft::Get()->IsStop());
}

// A burst of gains well over a hundred (a mass loot held back by a reward
// panel) is shown in full, one row per gain, in the order they came.
TEST_F(UIMessageLeftTest, ABurstOfMoreThanAHundredGainsIsShownInFullInOrder) {
  constexpr int kBurst = 150;
  menu.ShowLeftMessage("0", 0, 0);
  menu.SetLeftMessageStop(true);
  for (int i = 1; i < kBurst; ++i) menu.ShowLeftMessage(std::to_string(i), 0, 0);
  UIMessageLeft* left = UIMessageLeft::Get();
  ASSERT_EQ(left->QueuedCount(), static_cast<std::size_t>(kBurst));
  menu.SetLeftMessageStop(false);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 30 * 600 && UIMessageLeft::IsOpened(); ++frame) {
    frames.Step();
    const UI::Message::UIMessageLeftItem* row = left->LastItem();
    if (!row || !row->_richTextLabelMessage.Get()) continue;
    const std::string text = row->_richTextLabelMessage.Get()->text();
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kBurst));
  for (int i = 0; i < kBurst; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], std::to_string(i));
}

TEST_F(UIMessageLeftTest, TheTierShowsFromOneAndTheIconOnlyForAnItem) {
  menu.ShowLeftMessage("tiered", 0, 2);
  frames.Step();
  UIMessageLeft* left = UIMessageLeft::Get();
  ASSERT_EQ(left->ShownCount(), 1);
  UI::Message::UIMessageLeftItem* row = nullptr;
  for (int i = 0; i < left->transform()->childCount(); ++i)
    if (auto* r = left->transform()->GetChild(i)->sceneObject()->GetComponent<UI::Message::UIMessageLeftItem>();
        r && r->sceneObject()->activeInHierarchy())
      row = r;
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->_sceneObjectTierStar->activeSelf());
  EXPECT_EQ(row->_richTextLabelTier->text(), "2");
  EXPECT_FALSE(row->_imageItemIcon->sceneObject()->activeSelf());
  EXPECT_EQ(row->_richTextLabelMessage->text(), "tiered");
}

TEST_F(UIMessageLeftTest, TheProgressMessageFadesOverASecondAfterItsTime) {
  menu.OpenProgressMessage("loading the field", 2.0f);
  UIMessageProgress* progress = UIMessageProgress::Get();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->_richTextLabelMessage->text(), "loading the field");
  frames.StepSeconds(2.5);
  ASSERT_TRUE(UIMessageProgress::IsOpened());
  EXPECT_LT(progress->_canvasGroupRoot->alpha(), 1.0f);
  frames.StepSeconds(0.7);
  EXPECT_FALSE(UIMessageProgress::IsOpened());
  // The close button stops it at once.
  menu.OpenProgressMessage("stays", 0.0f);
  frames.StepSeconds(5.0);
  ASSERT_TRUE(UIMessageProgress::IsOpened());
  platform.played.clear();
  UIMessageProgress::Get()->_buttonClose->onClick.Invoke();
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
  frames.Step();
  EXPECT_FALSE(UIMessageProgress::IsOpened());
}

}  // namespace
}  // namespace hud_menu_test
