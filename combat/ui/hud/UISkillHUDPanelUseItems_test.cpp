/*
 * Checks the potion bar through the skill HUD panel that carries it: item calls passed on to the
 * bar, the states that hide it, and a tap reaching one of its slots. Each test opens the panel
 * through the shared SkillHudTest fixture and compares the panel's answers with the bar's own
 * objects.
 */
#include <gtest/gtest.h>

#include "combat/ui/hud/testing/SkillHudTestBed.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/potion/MirelUseItemSlot.h"
#include "combat/ui/potion/UIUseItemSlotItem.h"
#include "engine/core/SceneObject.h"
#include "services/ItemsFace.h"

namespace {

using namespace skillhud_test;

class UISkillHUDPanelUseItemsTest : public SkillHudTest {};

// Slot indices here start at 1001, so 1002 is the bar's slot 1. The key and amount are fixed;
// tests vary the id and the slot.
UseItemData Entry(std::int64_t id, int slotIndex) {
  UseItemData d;
  d.id = id;
  d.key = 5001;
  d.slotIndex = slotIndex;
  d.totalAmount = 3;
  return d;
}

TEST_F(UISkillHUDPanelUseItemsTest, ThePanelCarriesThePotionBarAndForwardsTheUseItemManagersCalls) {
  UISkillHUDPanel* panel = Open();
  MirelUseItemSlot* bar = panel->UseItemSlot();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(MirelUseItemSlot::Default(), bar);
  EXPECT_EQ(panel->UseItemSlotSceneObject(), bar->sceneObject());
  panel->SetUpdateUseItemSlot(Entry(11, 1002));
  EXPECT_TRUE(panel->IsContainUseItemID(11));
  EXPECT_TRUE(bar->GetUseItemSlot(1)->_filledFace->activeSelf());
  // Emptying goes by slot index, not by item id, yet the id lookup must forget item 11 too.
  panel->SetEmptyUseItemSlot(1002);
  EXPECT_FALSE(panel->IsContainUseItemID(11));
  panel->SetItemSlotPage(1);
  EXPECT_EQ(panel->GetCurrentItemSlotIndex(), 1);
  panel->SetItemSlotPage(0);
}

// Each cause of hiding is undone before the next, so every check starts from a visible bar and a
// failure points to one cause.
TEST_F(UISkillHUDPanelUseItemsTest, TheBarHidesWhenAskedInTheInstantMazeAndInThePrologue) {
  UISkillHUDPanel* panel = Open();
  engine::SceneObject* bar = panel->UseItemSlotSceneObject();
  ASSERT_NE(bar, nullptr);
  panel->SetActiveUseItemSlot(false);
  EXPECT_FALSE(bar->activeSelf());
  panel->SetActiveUseItemSlot(true);
  EXPECT_TRUE(bar->activeSelf());
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, true);
  EXPECT_FALSE(bar->activeSelf());
  panel->SetShowMode(UISkillHUDPanel::INSTANT_MAZE, false);
  EXPECT_TRUE(bar->activeSelf());
  panel->ChangePrologueUI(true);
  EXPECT_FALSE(bar->activeSelf());
  panel->ChangePrologueUI(false);
  EXPECT_TRUE(bar->activeSelf());
}

TEST_F(UISkillHUDPanelUseItemsTest, ATapAtAPotionSlotOfTheHudReachesTheSlot) {
  UISkillHUDPanel* panel = Open();
  UIUseItemSlotItem* slot = panel->UseItemSlot()->GetUseItemSlot(0);
  int taps = 0;
  // Counts a tap only when it reports 1001, the index of slot 0. A tap that lands on another slot,
  // or arrives twice, fails the check for exactly one.
  slot->OnClickEvent = [&taps](int index, const UseItemData*) { taps += index == 1001 ? 1 : 0; };
  input.Tap(ScreenPoint(slot));
  EXPECT_EQ(taps, 1);
}

}  // namespace
