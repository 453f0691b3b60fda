// The assembled client against the local servers, on the manual clock over
// loopback: the constellation window opens on the preview list, the wolf
// is chosen, its first talent is learnt (the window names it and shows its
// level) and put into the first slot, and a reset returns the window to
// the preview list with no constellation chosen.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/collections/constellation/UIConstellationPanel.h"
#include "features/collections/constellation/UIConstellationTalentListItem.h"
#include "features/collections/constellation/UIConstellationTalentSlot.h"
#include "features/collections/constellation/UIResetContentsPopup.h"
#include "services/CollectionsFace.h"
#include "services/HudFace.h"
#include "tests/support/LocalRoadTest.h"

namespace {

// Keys of the wolf and its first talent in the sample world's data.
constexpr int kWolf = 10;
constexpr int kHowl = 3001;

class ConstellationRoadTest : public LocalRoadTest {
 protected:
  static UIConstellationPanel* Panel() { return UIConstellationPanel::GetDefault(); }
  // Gives the first row of the talent list, whichever talent that is, and null while the list is
  // empty; the test checks its key against kHowl before using it.
  static UIConstellationTalentListItem* Howl() {
    UIConstellationPanel* panel = Panel();
    if (!panel || panel->_uiActivatedTalentScrollItemList.empty()) return nullptr;
    return panel->_uiActivatedTalentScrollItemList[0].Get();
  }
};

TEST_F(ConstellationRoadTest, AChosenConstellationsTalentIsLearntSlottedAndReset) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;

  CollectionsFace::Get().OpenConstellationPanel();
  // The window exists before its data does, so the loading picture has to be gone too.
  ASSERT_TRUE(Pump([] { return Panel() && !Panel()->_loadingImage->activeSelf(); }, 600)) << "the window stayed loading";
  ASSERT_EQ(Panel()->CurMode(), UIConstellationPanel::ModeType::PreviewList);
  // The current constellation is the one being previewed; the selected one is set only by choosing
  // it, which is checked after the button.
  EXPECT_EQ(Panel()->CurrentConstellationKey(), kWolf);
  Panel()->_selectBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return Panel()->CurMode() == UIConstellationPanel::ModeType::SelectedContellation; }, 600))
      << "choosing the wolf never showed its talents";
  EXPECT_EQ(Panel()->SelectedConstellationKey(), kWolf);
  ASSERT_NE(Howl(), nullptr);
  EXPECT_EQ(Howl()->SkillKey(), kHowl);
  EXPECT_EQ(Howl()->acNameText->text(), "Howl of the Pack");
  ASSERT_TRUE(Howl()->IsLevelUp()) << "the first level is free";

  Howl()->acEnableBtn->onClick.Invoke();
  // Looks at the list the server sent, not at the row, so a level drawn ahead of the answer would
  // not pass. The list is tested for empty before its first entry is read.
  ASSERT_TRUE(Pump([] {
    const auto& learnt = Panel()->ServerSPSkillList();
    return !learnt.empty() && learnt[0].level() == 1;
  }, 600)) << "the talent was not learnt";
  // The label holds its colour tags as text: level 1 of 3, each part in its own tag.
  EXPECT_EQ(Howl()->acRightLevelText->text(), "<color=#6da6e1>Lv. 1</color><color=#6da6e1>/3</color>");
  EXPECT_EQ(servers_.FieldCount("cs_skill_change_req"), 1u);

  // The toggle has to come before the slot's button: it makes the talent the selected one, which
  // the slot then takes.
  Howl()->acToggleButton->SetIsOn(true);
  EXPECT_EQ(Panel()->SelectedSkillKey(), kHowl);
  UIConstellationTalentSlot* first = Panel()->_uiConstellationTalentSlots[0].Get();
  // Learning the talent to level 1 is what opened this slot, so the check belongs after the
  // upgrade.
  ASSERT_FALSE(first->IsActiveLockIcon()) << "the first slot opens at level 1";
  first->acSelectBtn->onClick.Invoke();
  // The slot's picture and the row's registered mark are read once the server's slot list has its
  // entry.
  ASSERT_TRUE(Pump([] { return !Panel()->ServerSlotList().empty(); }, 600)) << "the talent took no slot";
  EXPECT_FALSE(first->ThumbPath().empty());
  EXPECT_TRUE(Howl()->acRegistSkillIconObj->activeSelf());

  Panel()->_resetBtn->onClick.Invoke();
  // The reset button only opens a confirmation; the popup's positive button carries the reset out.
  ASSERT_TRUE(Pump([] { return UIResetContentsPopup::GetDefault() != nullptr; }, 600)) << "no reset confirmation";
  EXPECT_EQ(UIResetContentsPopup::GetDefault()->_itemCountText0->text(), "1");
  UIResetContentsPopup::GetDefault()->_positiveBtn->onClick.Invoke();
  // All three are waited for together, so that the button below is not read while the window is
  // still loading.
  ASSERT_TRUE(Pump([] {
    return !Panel()->IsSelectedConstellation() && Panel()->CurMode() == UIConstellationPanel::ModeType::PreviewList &&
           !Panel()->_loadingImage->activeSelf();
  }, 600)) << "the reset did not return to the preview";
  // With nothing chosen any more, a constellation can be selected again.
  EXPECT_TRUE(Panel()->_selectBtn->interactable());
}

}  // namespace
