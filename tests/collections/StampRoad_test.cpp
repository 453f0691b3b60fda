// The assembled client against the local servers, on the manual clock over
// loopback: the stamp window opens on the carve tab, the guard stamp is
// carved for its chisel and shown equipped, the develop tab raises its
// first special skill for points, and the level-up popup feeds it ink for
// a level.

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextBase.h"
#include "features/collections/stamp/UIStampCarvePanel.h"
#include "features/collections/stamp/UIStampDevelopPanel.h"
#include "features/collections/stamp/UIStampDevelopStepListItem.h"
#include "features/collections/stamp/UIStampDevelopUpgradePopup.h"
#include "features/collections/stamp/UIStampInfoPanel.h"
#include "features/collections/stamp/UIStampLevelUpPopup.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "features/collections/stamp/UIStampScrollItem.h"
#include "services/CollectionsFace.h"
#include "tests/support/LocalRoadTest.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr int kGuard = 1;
// Key passed to GetStampSkillInfo, so it names a skill, whereas kGuard is compared with a stamp's
// own key.
constexpr int kWall = 9101;
constexpr int kChisel = 7301;
constexpr int kInk = 7302;
// Points are counted through GetHaveCommonItem like the chisel and the ink, so this is an item key
// and not an amount.
constexpr int kGuardPoints = 122;

// The accessors are static so that the captureless lambdas given to Pump can call them, and they
// look the panel up afresh on every poll instead of holding a pointer from before it opened.
class StampRoadTest : public LocalRoadTest {
 protected:
  static UIStampPanel* Panel() { return UIStampPanel::GetDefault(); }
  // Gives null while the window does not exist, which lets a wait start before the panel has been
  // created.
  static UIStampCarvePanel* Carve() { return Panel() ? Panel()->_uiStampCarvePanel.Get() : nullptr; }
  static UIStampDevelopPanel* Develop() { return Panel() ? Panel()->_uiStampDevelopPanel.Get() : nullptr; }
};

TEST_F(StampRoadTest, AStampIsCarvedDevelopedAndFedALevel) {
  // Both road helpers return null on success and otherwise a text saying what went wrong, which
  // becomes the failure message.
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  // The held count must have arrived before carving, since the later drop from 2 to 1 is what
  // proves a chisel was spent.
  ASSERT_TRUE(Pump([] { return MirelPlayer::GetHaveCommonItem(kChisel) == 2; }, 600)) << "the chisels are not held";

  CollectionsFace::Get().OpenStampPanel();
  ASSERT_TRUE(Pump([] { return Carve() && Carve()->sceneObject()->activeSelf(); }, 600)) << "no carve tab";
  ASSERT_NE(Carve()->StampCell(2), nullptr);
  // Cells 0 to 2 exist, so index 3 is the first one past the end and must give null.
  ASSERT_EQ(Carve()->StampCell(3), nullptr) << "one cell per stamp type";
  EXPECT_EQ(Carve()->SelectedIndex(), -1) << "nothing is carved yet";
  Carve()->StampCell(0)->SetIsOn(true);
  ASSERT_TRUE(Pump([] { return Carve()->SkillCount() == 2; }, 600)) << "the guard's special skills never showed";
  ASSERT_TRUE(Carve()->EquipButton->interactable());

  Carve()->EquipButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return Carve()->StampCell(0)->IsEquipped(); }, 600)) << "the guard was not carved";
  // Read at once, without a wait: the stamp already shows as equipped while the carving is still
  // running. Pumping until the carving ends before this line would make it fail.
  EXPECT_TRUE(Carve()->IsCarving());
  ASSERT_TRUE(Pump([] { return MirelPlayer::GetHaveCommonItem(kChisel) == 1; }, 600)) << "no chisel was taken";
  ASSERT_TRUE(Pump([] { return !Carve()->IsCarving(); }, 600));
  EXPECT_FALSE(Panel()->EnableFullScreenImage());

  Carve()->StampLevelUpBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return Develop()->sceneObject()->activeSelf() && Develop()->SpecList().size() == 2; }, 600))
      << "the develop tab never opened";
  EXPECT_EQ(Panel()->CurTab(), UIStampPanel::Tab::Develop);
  // The cell is tested for null first because the list can have its two entries before the cell
  // itself is there.
  ASSERT_TRUE(Pump([] { return Develop()->Cell(0, 0) && Develop()->Cell(0, 0)->IsOpen(); }, 600));
  Develop()->Cell(0, 0)->ButtonUpgrade->onClick.Invoke();
  ASSERT_TRUE(Develop()->_uiUpgradePopup->IsShow());
  Develop()->_uiUpgradePopup->ButtonOk->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return Panel()->GetStampSkillInfo(kWall).learnt; }, 600)) << "the wall was not learnt";
  ASSERT_TRUE(Pump([] { return MirelPlayer::GetHaveCommonItem(kGuardPoints) == 90; }, 600)) << "no points were paid";

  UIStampInfoPanel* info = Develop()->_uiStampInfoPanel.Get();
  info->StampLevelUpButton->onClick.Invoke();
  UIStampLevelUpPopup* popup = info->_uiStampLevelUpPopup.Get();
  ASSERT_TRUE(popup->IsShow()) << "no level-up popup";
  ASSERT_EQ(popup->FoodList().size(), 1u);
  EXPECT_EQ(popup->FoodList()[0].key, kInk);
  popup->OnClickPlus();
  popup->OnClickPlus();
  // The popup starts with one ink chosen, so two presses of plus make three.
  ASSERT_EQ(popup->FoodStackCount(), 3);
  // This is a preview, read before OnConfirm sends anything. Three inks give 120, or 40 each,
  // which passes the 100 needed and leaves 20 over.
  EXPECT_EQ(popup->acRightLevelText->text(), "Lv2") << "120 experience of the 100 that level 1 needs";
  popup->OnConfirm();
  ASSERT_TRUE(Pump([] {
    const KVNF::StampInfo* stamp = Panel()->GetSelectStampInfo();
    // The key is checked with the level so that another selected stamp at level 2 cannot satisfy
    // the wait.
    return stamp && stamp->stampkey() == kGuard && stamp->stamplvl() == 2;
  }, 600)) << "the feeding raised no level";
  // Three inks were fed, so 7 left means 10 were held before.
  EXPECT_EQ(MirelPlayer::GetHaveCommonItem(kInk), 7);
  EXPECT_EQ(servers_.FieldCount("cs_stamp_action_req"), 2u);

  // Back to the carve tab by the panel's button: the top bar's back then
  // closes the window.
  info->ButtonChange->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return Carve()->sceneObject()->activeSelf(); }, 600)) << "the carve tab did not come back";
  EXPECT_FALSE(Develop()->sceneObject()->activeSelf());
  ASSERT_NE(UIContentsTopbar::GetDefault(), nullptr);
  // One remaining entry means that the next back press leaves the window instead of returning to
  // the develop tab.
  EXPECT_EQ(UIContentsTopbar::GetDefault()->ContentsParams().size(), 1u) << "the develop tab's back entry is gone";
  EXPECT_EQ(UIContentsTopbar::GetDefault()->titleText->text(), "Stamps");
}

}  // namespace
