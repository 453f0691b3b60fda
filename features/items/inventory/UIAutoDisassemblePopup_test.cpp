/*
 * Checks the popup from button press to request, using recording services in place of a server.
 * The fixture builds the window and counts runs of the apply action; the tests press buttons or
 * tap the screen, then look at the widgets and at actors.optionChanges, which holds the requests
 * still waiting. Each AnswerOptionChange settles one request, and its callback may add the next,
 * so answers have to be given one at a time and in order.
 */
#include "features/items/inventory/UIAutoDisassemblePopup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/items/inventory/UIAutoDisassembleOption.h"
#include "features/items/testing/OptionPopupTaps.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"

namespace {

KVNF::Param P(int id, std::int64_t value) {
  KVNF::Param p;
  p.set_id(id);
  p.set_value(value);
  return p;
}

class AutoDisassembly : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Gives the popup a local player; without one, Show and Apply do nothing, as the last test
    // checks.
    actors.SetControlActor(1);
    root = engine::SceneObject::CreateWith<engine::RectTransform>("UIAutoDisassemblePopup");
    UIAutoDisassemblePopup::BuildTemplate(*root);
    // BuildTemplate adds the component to the root itself, so it can be fetched only after that
    // call.
    popup = root->GetComponent<UIAutoDisassemblePopup>();
    popup->SetApplyAction([this] { ++applied; });
  }
  // Counts from 0: Row(1) is the row of rarity id 2.
  UIAutoDisassembleOption& Row(int i) { return *popup->_autoDisassembleOptions[static_cast<std::size_t>(i)].Get(); }
  // Shows the popup and answers both reads.
  void ShowAnswered() {
    popup->Show();
    // The orb read is queued only by the answer to the first read, hence two separate answers.
    ASSERT_TRUE(actors.AnswerOptionChange());
    ASSERT_TRUE(actors.AnswerOptionChange());
  }

  // Each service is declared before the ScopedFace that points to it, so it is destroyed after it.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  engine::SceneObject* root = nullptr;
  UIAutoDisassemblePopup* popup = nullptr;
  int applied = 0;
};

TEST_F(AutoDisassembly, StarsGoOutFromTheTopAndLightUpToAnUnlitOne) {
  UIAutoDisassembleOption& row = Row(0);
  // From tier 4, star 4 gives 3, the lit star 2 gives 1, star 1 gives 0 and the unlit star 3 gives
  // 3 again.
  row.SetTier(4);
  row._tierButtons[3]->onClick.Invoke();
  EXPECT_EQ(row.Tier(), 3);
  row._tierButtons[1]->onClick.Invoke();
  EXPECT_EQ(row.Tier(), 1);
  row._tierButtons[0]->onClick.Invoke();
  EXPECT_EQ(row.Tier(), 0);
  row._tierButtons[2]->onClick.Invoke();
  EXPECT_EQ(row.Tier(), 3);
  EXPECT_TRUE(row._starsActive[2]->activeSelf());
  EXPECT_FALSE(row._starsActive[3]->activeSelf());
  EXPECT_TRUE(row._starsInactive[3]->activeSelf());
}

// Each part of the window stands in its own place: a real tap on a star,
// a row's switch, an exclusion, the second tab and Cancel each reaches the
// part it lands on.
TEST_F(AutoDisassembly, ATapOnEachPartOfTheWindowReachesThatPart) {
  ShowAnswered();
  OptionPopupTaps taps(frames, root->transform());
  EXPECT_EQ(taps.TapEachStar(popup->_autoDisassembleOptions), "");
  for (auto& box : popup->_enableCheckBoxs) {
    // Compares with the state before the tap, so the test does not depend on how the switch
    // started.
    const bool was = box->isOn();
    taps.Tap(box.Get());
    EXPECT_NE(box->isOn(), was) << "a row's switch";
  }
  for (auto& box : popup->_excludeCheckBoxs) {
    const bool was = box->isOn();
    taps.Tap(box.Get());
    EXPECT_NE(box->isOn(), was) << "an exclusion";
  }
  ASSERT_EQ(popup->_disassembleTabs.size(), 2u);
  const bool secondWas = popup->_disassembleTabs[1]->isOn();
  taps.Tap(popup->_disassembleTabs[1].Get());
  EXPECT_NE(popup->_disassembleTabs[1]->isOn(), secondWas) << "the second tab";
  // Tapped last, since it closes the window the other taps need.
  taps.Tap(popup->_cancelButton.Get());
  EXPECT_FALSE(popup->IsShow()) << "Cancel";
  EXPECT_EQ(applied, 0);
}

TEST_F(AutoDisassembly, ShowingReadsBothRulesAndDrawsTheRowsByRarityId) {
  strings.texts = {{"rarity_magic", "Magic"}};
  // The ids are out of order and have gaps, so matching by position would draw the wrong rows.
  actors.storedOptions[7] = {P(202, 1), P(2, 4), P(101, 0), P(5, 1)};  // rarity 1 and 3 have no tier
  // Turned off beforehand, so finding it on later proves that the missing id 102 was read as on.
  popup->_enableCheckBoxs[1]->SetIsOnWithoutNotify(false);
  popup->Show();
  EXPECT_TRUE(popup->IsShow());
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].type, 7);
  ASSERT_TRUE(actors.AnswerOptionChange());
  // Still one request: the answered one has left the list and the orb read has joined it.
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].type, 4);
  ASSERT_TRUE(actors.AnswerOptionChange());

  EXPECT_EQ(Row(0).Tier(), 0);
  EXPECT_EQ(Row(1).Tier(), 4);
  EXPECT_EQ(Row(1)._rarityText->text(), "Magic");
  EXPECT_EQ(Row(2).Tier(), 0);
  EXPECT_EQ(Row(4).Tier(), 1);
  EXPECT_FALSE(popup->_enableCheckBoxs[0]->isOn());  // stored off
  EXPECT_TRUE(popup->_enableCheckBoxs[1]->isOn());   // missing reads on
  EXPECT_FALSE(popup->_excludeCheckBoxs[0]->isOn()); // missing reads off
  EXPECT_TRUE(popup->_excludeCheckBoxs[1]->isOn());
}

TEST_F(AutoDisassembly, NothingStoredDrawsEmptyRowsAndKeepsTheSwitches) {
  // Sets an exclusion and a tier that differ from the defaults, to show that an empty list resets
  // tiers but leaves switches alone.
  popup->_excludeCheckBoxs[2]->SetIsOnWithoutNotify(true);
  Row(3).SetTier(2);
  ShowAnswered();
  for (int i = 0; i < UIAutoDisassemblePopup::kRarityRows; ++i) EXPECT_EQ(Row(i).Tier(), 0) << i;
  EXPECT_TRUE(popup->_excludeCheckBoxs[2]->isOn());
}

TEST_F(AutoDisassembly, ApplyingStoresTheRuleThenRunsTheActionAndClosesOnTheOrbAnswer) {
  actors.storedOptions[7] = {P(1, 2), P(2, 3)};
  ShowAnswered();
  Row(0)._tierButtons[1]->onClick.Invoke();  // 2 -> 1
  Row(1)._tierButtons[0]->onClick.Invoke();  // 3 -> 0
  for (auto& box : popup->_enableCheckBoxs) box->SetIsOnWithoutNotify(false);
  popup->_applyButton->onClick.Invoke();

  ASSERT_EQ(actors.optionChanges.size(), 1u);
  const RecordingActors::OptionChange& change = actors.optionChanges[0];
  EXPECT_EQ(change.type, 7);
  // Every row's tier is stored though every switch is off; tier 0 deletes.
  ASSERT_GE(change.updates.size(), 1u);
  EXPECT_EQ(change.updates[0].id(), 1);
  EXPECT_EQ(change.updates[0].value(), 1);
  // Id 2 is here because its only remaining star was put out; 3 to 5 stood at tier 0 from the
  // start.
  EXPECT_EQ(change.deletes, (std::vector<int>{2, 3, 4, 5}));
  // One tier, five row switches and three exclusions; the tiers come first, so the first switch,
  // id 101, is at index 1.
  EXPECT_EQ(change.updates.size(), 1u + 5u + 3u);
  EXPECT_EQ(change.updates[1].id(), 101);
  EXPECT_EQ(change.updates[1].value(), 0);
  EXPECT_EQ(change.updates.back().id(), 203);

  ASSERT_TRUE(actors.AnswerOptionChange());
  // The action has run while the orb request is still open; only the second answer closes the
  // window.
  EXPECT_EQ(applied, 1);
  EXPECT_TRUE(popup->IsShow());
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].type, 4);
  ASSERT_TRUE(actors.AnswerOptionChange());
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(AutoDisassembly, ARefusedRuleRunsNoActionAndStaysOpen) {
  ShowAnswered();
  popup->OnClickApply();
  ASSERT_TRUE(actors.AnswerOptionChange(false));
  EXPECT_EQ(applied, 0);
  // The refusal must not let the orb request follow.
  EXPECT_TRUE(actors.optionChanges.empty());
  EXPECT_TRUE(popup->IsShow());
}

TEST_F(AutoDisassembly, WithoutALocalPlayerNothingOpensOrIsSent) {
  actors.controlActorId = -1;
  // Hidden by hand first, so that finding it hidden at the end shows that Show did not open it.
  root->SetActive(false);
  popup->Show();
  popup->OnClickApply();
  EXPECT_FALSE(popup->IsShow());
  EXPECT_TRUE(actors.optionChanges.empty());
}

}  // namespace
