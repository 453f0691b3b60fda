/*
 * Tests the nickname rules at two levels: the character counter alone, and the popup with its
 * field, button and recording services. The fixture shows the popup and steps one frame, after
 * which setting the field's text drives the filter as typing would. Results are read from the
 * field, the button state, the recorded notices and message boxes, and the names collected from
 * NameConfirmed.
 */
#include "core/create/UICharacterCreatePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "core/create/CreateNicknameFilter.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"

namespace {

TEST(CreateNicknameFilterTest, VisibleCountCountsLettersHangulAndDigitsOnly) {
  struct Case {
    std::string text, composition;
    int count;
  };
  // The count goes by what the player sees as one character, and only some kinds count. A
  // precomposed accented letter gives 0, but e followed by a combining accent is judged by its
  // base letter and gives 1, so with the x that row expects 2. The composition is added to the
  // text: "a" and one syllable make 2.
  const std::vector<Case> cases = {
      {"ab", "", 2},
      {"a", "", 1},
      {"a", "\xED\x95\x9C", 2},                        // one Hangul syllable being composed
      {"\xE3\x82\xA2\xE3\x82\xA4", "", 0},              // two kana
      {"\xE4\xB8\x80\xE4\xBA\x8C", "", 0},              // two ideographs
      {"\xD0\x96\xD0\xB4", "", 0},                      // Cyrillic
      {"\xE0\xB8\x81\xE0\xB8\x82", "", 0},              // Thai letters
      {"\xE0\xB9\x91\xE0\xB9\x92", "", 2},              // Thai digits
      {"\xC3\xA9\xC3\xA8", "", 0},                      // accented Latin letters
      {"e\xCC\x81x", "", 2},                            // e + combining acute is one element
      {"\xED\x95\x9C\xEA\xB8\x80", "", 2},              // two Hangul syllables
      {"12", "", 2},
      {"\xC1\x81\xC1\x82", "", 0},                      // overlong A and B are no letters
      {"\xF0\x8A\xB0\x80\xF0\x8A\xB0\x81", "", 0},  // nor overlong Hangul syllables
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CreateNicknameFilter::VisibleCount(c.text, c.composition), c.count) << c.text << "|" << c.composition;
  }
}

class NicknamePopupTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    FaceSlot<InputCameraFace>::Provide(&input_);
    engine::SceneObject* root = engine::SceneObject::Create("popup");
    // Built inactive, so the field and button references are set before Show activates the object
    // and Start connects them.
    root->SetActive(false);
    popup_ = root->AddComponent<UICharacterCreatePopup>();
    field_ = engine::SceneObject::Create("field", root->transform())->AddComponent<engine::InputField>();
    confirm_ = engine::SceneObject::Create("confirm", root->transform())->AddComponent<engine::Button>();
    popup_->_nicknameInputField = field_;
    popup_->_positiveBtn = confirm_;
    popup_->NameConfirmed.Add([this](const std::string& name) { created_.push_back(name); });
    popup_->Show();
    // Start runs in this frame and adds the handlers; before it, a text change would not reach the
    // filter through the field's event.
    frames.Step();
  }
  void TearDown() override {
    EngineTest::TearDown();
    // The slot is emptied only after the engine teardown, and before input_ is destroyed with the
    // fixture.
    FaceSlot<InputCameraFace>::Provide(nullptr);
    MirelHelper::ResetForTests();
  }

  RecordingInputCamera input_;
  RecordingPlatform sound_;
  ScopedFace<PlatformFace> sound_Face{&sound_};
  RecordingUIFramework popups_;
  ScopedFace<UIFrameworkFace> popupsFace_{&popups_};
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  std::vector<std::string>& tops_ = hud_.topTexts;
  std::vector<std::string> created_;
  UICharacterCreatePopup* popup_ = nullptr;
  engine::InputField* field_ = nullptr;
  engine::Button* confirm_ = nullptr;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(NicknamePopupTest, TypedSpacesAndDisallowedCharactersGoAndTwoCountedCharactersEnableConfirm) {
  EXPECT_FALSE(confirm_->interactable());
  // The change event runs the filter inside SetText, so the result can be checked without stepping
  // a frame.
  field_->SetText("a b");
  EXPECT_EQ(field_->text(), "ab");
  EXPECT_TRUE(tops_.empty());  // white space goes silently
  EXPECT_TRUE(confirm_->interactable());
  // Unlike the space above, this removal is announced with one notice. The single letter left is
  // below the minimum of two, so the button goes off again.
  field_->SetText("a\xE2\x98\x85");  // a star is outside the allowed set
  EXPECT_EQ(field_->text(), "a");
  ASSERT_EQ(tops_.size(), 1u);
  EXPECT_NE(tops_[0].find("comn_FailMsg_chat"), std::string::npos);
  EXPECT_FALSE(confirm_->interactable());
}

TEST_F(NicknamePopupTest, MalformedUtf8IsRemovedNeverTakenForTheCharacterItMimics) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // Decoded without a check for overlong forms, C1 81 would give 0x41, the letter A, and F0 8A B0
  // 80 would give U+AC00, the same syllable as the valid EA B0 80 after it. The literals are split
  // before "b" because b is a hex digit and would otherwise become part of the escape.
  for (const Case& c : {
           Case{"a\xC1\x81" "b", "ab"},                       // two-byte overlong A
           Case{"a\xE0\x81\x81" "b", "ab"},                  // three-byte overlong A
           Case{"\xF0\x8A\xB0\x80\xEA\xB0\x80", "\xEA\xB0\x80"},  // four-byte overlong Hangul, then a real one
           Case{"a\xED\xA0\x80" "b", "ab"},                  // a lone surrogate
           Case{"a\xED\xA0\xBD\xED\xB8\x80" "b", "ab"},      // an emoji as a surrogate pair
       }) {
    // Cleared for each case, so the size checked below is the number of notices for this text
    // alone. The surrogate pair loses two sequences but still gives one notice.
    tops_.clear();
    field_->SetText(c.typed);
    EXPECT_EQ(field_->text(), c.kept) << c.kept;
    EXPECT_EQ(tops_.size(), 1u) << c.kept;
  }
}

TEST_F(NicknamePopupTest, PendingCompositionIsCountedOnTheNextFrame) {
  field_->SetText("a");
  frames.Step();
  EXPECT_FALSE(popup_->positiveEnabled);
  // Only the composition changes here and the field raises no event, so it is the popup's Update
  // that has to notice it.
  input_.composition = "\xED\x95\x9C";
  frames.Step();
  EXPECT_TRUE(popup_->positiveEnabled);
  EXPECT_EQ(popup_->VisibleCount(), 2);
  input_.composition.clear();
  frames.Step();
  EXPECT_FALSE(popup_->positiveEnabled);
}

TEST_F(NicknamePopupTest, ConfirmPassesTheTextOrShowsTheEmptyNameBox) {
  field_->SetText("Hero");
  confirm_->onClick.Invoke();
  EXPECT_EQ(created_, std::vector<std::string>({"Hero"}));
  EXPECT_FALSE(popup_->IsVisible());
  popup_->Show();
  EXPECT_EQ(field_->text(), "");
  EXPECT_FALSE(confirm_->interactable());
  // Called directly because the button is off while the field is empty. The recorded names must
  // stay at one, and the popup stays open for another try.
  popup_->OnClickPositiveBtn();
  EXPECT_EQ(created_.size(), 1u);
  ASSERT_EQ(popups_.boxes.size(), 1u);
  EXPECT_NE(popups_.boxes[0].text.find("charCreate_UI_nickMake"), std::string::npos);
  EXPECT_FALSE(popups_.boxes[0].onConfirm);
  EXPECT_TRUE(sound_.Played("event:/es2d/ui/cant_click"));
  EXPECT_TRUE(popup_->IsVisible());
}

}  // namespace
