/*
 * Drives the popup through a real template while recording doubles stand in for the actor, string
 * and platform services. Stored options are put into the actors double, the popup is shown and its
 * requests answered by hand, then rows, tabs or buttons are worked and the queued changes are
 * inspected. A showing waits for two answers, one per option type, so ShowAnswered comes before
 * anything that reads the rows. Applying is answered step by step too, which lets a test look at
 * the popup between two answers.
 */
#include "features/items/inventory/UIItemExcludeFilterPopup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/items/inventory/UIAutoDisassembleOption.h"
#include "features/items/testing/OptionPopupTaps.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"

namespace {

KVNF::Param UIItemExcludeFilterPopupTestP(int id, std::int64_t value) {
  KVNF::Param p;
  p.set_id(id);
  p.set_value(value);
  return p;
}

class ExcludeFilter : public engine::testing::EngineTest {
 protected:
  // The control actor is set before the template is built, and the base set-up runs before any
  // scene object is made.
  void SetUp() override {
    EngineTest::SetUp();
    actors.SetControlActor(1);
    root = engine::SceneObject::CreateWith<engine::RectTransform>("UIItemExcludeFilterPopup");
    UIItemExcludeFilterPopup::BuildTemplate(*root);
    popup = root->GetComponent<UIItemExcludeFilterPopup>();
  }
  UIAutoDisassembleOption& Row(int i) { return *popup->_autoDisassembleOptions[static_cast<std::size_t>(i)].Get(); }
  // The asserts leave only this helper when they fail; the calling test runs on.
  void ShowAnswered() {
    popup->Show();
    ASSERT_TRUE(actors.AnswerOptionChange());
    ASSERT_TRUE(actors.AnswerOptionChange());
  }

  // Each double is declared before the face that points to it, so on destruction the face goes
  // first.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  engine::SceneObject* root = nullptr;
  UIItemExcludeFilterPopup* popup = nullptr;
};

// Each star of each rarity row, the second tab and Close take a real tap
// at their centre: no two parts of the window share a place.
TEST_F(ExcludeFilter, ATapOnEachStarTabAndCloseReachesIt) {
  ShowAnswered();
  OptionPopupTaps taps(frames, root->transform());
  EXPECT_EQ(taps.TapEachStar(popup->_autoDisassembleOptions), "");
  ASSERT_EQ(popup->_disassembleTabs.size(), 2u);
  // Compared with its earlier state, so the check does not depend on which tab a showing starts
  // with.
  const bool secondWas = popup->_disassembleTabs[1]->isOn();
  taps.Tap(popup->_disassembleTabs[1].Get());
  EXPECT_NE(popup->_disassembleTabs[1]->isOn(), secondWas) << "the second tab";
  taps.Tap(popup->_closeButton.Get());
  EXPECT_FALSE(popup->IsShow()) << "Close";
}

TEST_F(ExcludeFilter, RowsShowTheStoredTierOfTheirRarityId) {
  // Stored in falling order with ids outside 1 to 5, so matching by position would fail: id 1
  // holds 11 and id 5 holds 15.
  for (int id = 8; id >= 0; --id) actors.storedOptions[6].push_back(UIItemExcludeFilterPopupTestP(id, id + 10));
  ShowAnswered();
  EXPECT_EQ(Row(0).Tier(), 11);  // id 1
  EXPECT_EQ(Row(4).Tier(), 15);  // id 5
}

TEST_F(ExcludeFilter, ATabKeepsTheShownRowsAndApplySendsBothTypesThenCloses) {
  actors.storedOptions[6] = {UIItemExcludeFilterPopupTestP(1, 2)};
  actors.storedOptions[4] = {UIItemExcludeFilterPopupTestP(2, 3)};
  ShowAnswered();
  EXPECT_EQ(Row(0).Tier(), 2);
  Row(0)._tierButtons[1]->onClick.Invoke();  // 2 -> 1
  popup->_disassembleTabs[1]->SetIsOn(true);
  EXPECT_EQ(popup->SelectOptionType(), 4);
  EXPECT_EQ(Row(0).Tier(), 0);
  EXPECT_EQ(Row(1).Tier(), 3);
  popup->_applyButton->onClick.Invoke();

  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].type, 6);
  ASSERT_EQ(actors.optionChanges[0].updates.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].updates[0].value(), 1);
  // Rows 1 to 4 stand at tier 0, so their ids 2 to 5 are sent as deletes, not as updates with
  // value 0.
  EXPECT_EQ(actors.optionChanges[0].deletes, (std::vector<int>{2, 3, 4, 5}));
  ASSERT_TRUE(actors.AnswerOptionChange());
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].type, 4);
  ASSERT_EQ(actors.optionChanges[0].updates.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].updates[0].id(), 2);
  EXPECT_TRUE(popup->IsShow());
  ASSERT_TRUE(actors.AnswerOptionChange());
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(ExcludeFilter, AnotherShowingDoesNotResendTheOtherTypesEarlierEdit) {
  actors.storedOptions[4] = {UIItemExcludeFilterPopupTestP(1, 4)};
  ShowAnswered();
  popup->_disassembleTabs[1]->SetIsOn(true);
  popup->_disassembleTabs[0]->SetIsOn(true);  // the orb rows are kept as a change
  popup->Hide();
  ShowAnswered();  // a new showing: no change pending
  popup->OnClickApply();
  // Answering the first request brings out the second, which is the one checked.
  ASSERT_TRUE(actors.AnswerOptionChange());
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_TRUE(actors.optionChanges[0].updates.empty());
  EXPECT_TRUE(actors.optionChanges[0].deletes.empty());
}

TEST_F(ExcludeFilter, ARefusedChangeKeepsThePopupOpen) {
  ShowAnswered();
  popup->OnClickApply();
  ASSERT_TRUE(actors.AnswerOptionChange(false));
  // A refusal also stops the second type's request from being sent.
  EXPECT_TRUE(actors.optionChanges.empty());
  EXPECT_TRUE(popup->IsShow());
}

}  // namespace
