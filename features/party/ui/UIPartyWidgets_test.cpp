// The party widgets: the number pad's keys, limits and apply, and the
// invitation buttons' states and countdowns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/ui/UIPartyNumberPad.h"
#include "features/party/ui/UIPartyRequestBtn.h"
#include "features/party/ui/UIPartyRequestButton.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "util/MirelTimerEvent.h"

namespace {

// Sets up each test with a number pad built anew from its template, with recording doubles behind
// the HUD and the strings. The buttons of the invitation tests are built in the test itself, as
// only one test needs them.
class PartyWidgetsTest : public engine::testing::EngineTest {
 protected:
  // The engine bed comes first, since the scene object is made in it. A failed ASSERT here makes
  // gtest skip the test body, so the tests use pad without testing it.
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIPartyNumberPad");
    UIPartyNumberPad::BuildTemplate(*object);
    pad = object->GetComponent<UIPartyNumberPad>();
    ASSERT_NE(pad, nullptr);
  }
  void TearDown() override {
    // The timers are reached through static calls, so what they keep would otherwise carry over
    // into the next test.
    MirelTimerEvent::ClearVariables();
    EngineTest::TearDown();
  }
  // Presses the keypad button that shows the key.
  void Press(const std::string& key) {
    // CurrentKeys and captionKeys share their index: the key found at i is pressed through button
    // i. With a key shown twice, the first one is pressed.
    for (std::size_t i = 0; i < pad->CurrentKeys().size(); ++i) {
      if (pad->CurrentKeys()[i] == key) return pad->_keypad.captionKeys[i]->onClick.Invoke();
    }
    // FAIL leaves only this helper; the test that called it runs on and is marked as failed.
    FAIL() << "no key " << key;
  }
  std::string Shown() const { return pad->_inputField->text(); }

  // Each double is declared before the face that points to it, so it is destroyed after that face.
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  UIPartyNumberPad* pad = nullptr;
};

TEST_F(PartyWidgetsTest, KeysAppendAddAndStopAtTheCap) {
  pad->InitNumberPad(0, 0, 9999, false);
  std::vector<std::string> seen;
  for (const char* key : {"1", "2", "3", "4"}) {
    Press(key);
    seen.push_back(Shown());
  }
  // The fourth digit would make 1234; the pad then shows the cap, 999, rather than staying at 123.
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "12", "123", "999"}));
  // 999 + 1000 would be 1999, which the same cap brings back to 999.
  Press("+1000");
  EXPECT_EQ(pad->CurrentValue(), 999);
  Press("Max");
  EXPECT_EQ(pad->CurrentValue(), 9999) << "the maximum is not capped";

  // A pad set up with 7 shows nothing; "+10" adds to 7, a digit then
  // appends to what was typed.
  pad->InitNumberPad(7, 0, 100, false);
  EXPECT_EQ(Shown(), "");
  Press("+10");
  EXPECT_EQ(pad->CurrentValue(), 17);
  Press("3");
  // The digit is put behind 17, not added to it. 173 is above the maximum of 100, so typing is not
  // held to the maximum; the apply test below shows where it counts.
  EXPECT_EQ(pad->CurrentValue(), 173);
}

TEST_F(PartyWidgetsTest, BackAndClearKeepTheMinimum) {
  struct Case {
    std::int64_t start, min, after;
  };
  // Back drops the last digit, so 57 becomes 5. A single digit leaves 0, which the minimum then
  // raises: 5 with minimum 1 gives 1.
  for (const Case& c : {Case{5, 0, 0}, Case{5, 1, 1}, Case{0, 0, 0}, Case{57, 0, 5}}) {
    pad->InitNumberPad(c.start, c.min, 100, true);
    pad->OnClickBackButton();
    EXPECT_EQ(pad->CurrentValue(), c.after) << c.start << " min " << c.min;
  }
  pad->InitNumberPad(40, 3, 100, false);
  Press("C");
  // Clear goes to the minimum, not to zero, and minus does not go below it either.
  EXPECT_EQ(pad->CurrentValue(), 3);
  pad->OnClickMinusBtn();
  EXPECT_EQ(pad->CurrentValue(), 3);
}

TEST_F(PartyWidgetsTest, ApplyRefusesAboveTheMaximumOnlyWithAnErrorText) {
  pad->InitNumberPad(0, 0, 20, false);
  EXPECT_FALSE(pad->_keypad.keys.apply->interactable()) << "zero is not allowed";
  pad->SetTextsAndEnable("Floor", "", "1", "", "Apply", "Cancel", "too high");
  EXPECT_FALSE(pad->_selectedValueText->enabled());
  EXPECT_EQ(pad->_placeholderText->text(), "1");
  std::vector<std::int64_t> applied;
  pad->SetFinishEvent([&](std::int64_t v) { applied.push_back(v); });
  // The two digits make 30, above the maximum of 20: the finish event is not called and the error
  // text goes to the HUD.
  Press("3");
  Press("0");
  pad->OnClickApplyBtn();
  EXPECT_TRUE(applied.empty());
  EXPECT_TRUE(hud.Has("OpenTopMessage(too high,3,100)"));
  // Without the clear, 9 would be appended to the refused number instead of starting a new one.
  Press("C");
  Press("9");
  EXPECT_TRUE(pad->_keypad.keys.apply->interactable());
  pad->OnClickApplyBtn();
  EXPECT_EQ(applied, std::vector<std::int64_t>{9});
}

TEST_F(PartyWidgetsTest, KeysBeyondTheButtonsAreIgnoredAndButtonsBeyondTheKeysShowError) {
  pad->InitNumberPad(0, 0, 10, false, std::vector<std::string>{"1", "Max"});
  EXPECT_EQ(pad->_keypad.captionTexts[1]->text(), "Max");
  EXPECT_EQ(pad->_keypad.captionTexts[2]->text(), "ERROR");
  // The button without a key can still be clicked, and the value must stay as it was.
  pad->_keypad.captionKeys[2]->onClick.Invoke();
  EXPECT_EQ(pad->CurrentValue(), 0);
}

TEST_F(PartyWidgetsTest, TheRequestButtonsCountDownAPendingInvitation) {
  strings.texts = {{"System_party_invite2", "Invited"}, {"System_party_play", "In party"}};
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("request");
  UIPartyRequestBtn* button = UIPartyRequestBtn::Build(*root);
  button->SetStatus(UIPartyRequestBtn::PartyRequestBtnStateType::RequestingParty, 4.2f, 30.0f);
  EXPECT_FALSE(button->partyReqBtn->interactable());
  EXPECT_TRUE(button->acTimeBar->activeSelf());
  EXPECT_EQ(button->acDescText->text(), "Invited");
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(button->partyRequestTimerHash));
  // The tick is called directly, so the test needs no time to pass. 30 - 4.2 leaves 25.8 seconds,
  // shown as 26, and the gauge holds the share left, 25.8 / 30 = 0.86.
  button->UpdatePartyRequestTimer(4.2f, 30.0f);
  EXPECT_EQ(button->acTimeLimitText->text(), "26");
  EXPECT_NEAR(button->acTimeLimitImage->fillAmount(), 0.86f, 1e-6);
  button->SetStatus(UIPartyRequestBtn::PartyRequestBtnStateType::MyParty, 0, 0);
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(button->partyRequestTimerHash));
  EXPECT_FALSE(button->acTimeBar->activeSelf());
  EXPECT_EQ(button->acDescText->text(), "In party");

  engine::SceneObject* other = engine::SceneObject::CreateWith<engine::RectTransform>("request2");
  UIPartyRequestButton* second = UIPartyRequestButton::Build(*other);
  second->SetStatus(UIPartyRequestButton::PartyRequestState::MyParty, 0, 0);
  // The icons are indexed by the number of the state: MyParty is 3 and PosibleParty is 1.
  EXPECT_TRUE(second->_stateIcons[3]->sceneObject()->activeSelf());
  EXPECT_FALSE(second->_stateIcons[1]->sceneObject()->activeSelf());
  EXPECT_EQ(second->_descText->text(), "W!btn_action02");
  second->SetStatus(UIPartyRequestButton::PartyRequestState::RequestingParty, 0, 10);
  EXPECT_FALSE(second->_stateIconObject->activeSelf());
  // This is a copy, since the button and its own string are gone by the time the last check asks
  // for the timer.
  const auto timer = second->TimerHash;
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(timer));
  engine::Object::DestroyImmediate(other);
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(timer)) << "the timer goes with its button";
}

}  // namespace
