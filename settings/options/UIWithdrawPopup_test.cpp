/*
 * Drives the withdrawal popup through its real path: the template is registered and packed,
 * requested, stepped until it arrives, and then tapped or typed into. Open's callback appends each
 * result code to a shared list, so the tests can check both the code and how often it was
 * reported. The cases cover the comparison of the word, the Return key, reuse of the hidden popup,
 * the choice of the word, and requests or hides that fall into the loading time.
 */
#include "settings/options/UIWithdrawPopup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Random.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "settings/testing/SettingsUITestBed.h"

namespace {

using engine::testing::UiTestScene;

class UIWithdrawPopupTest : public settings_test::SettingsUITestBed {
 protected:
  void SetUp() override {
    SettingsUITestBed::SetUp();
    // The {0} is where the popup puts the word. Keys without a text here come back as "W!" plus
    // the key, which later checks rely on.
    strings.texts["setting_account_exit_caution"] = "Type {0} to leave";
    strings.texts["popUp_btn_confirm"] = "OK";
    AddTemplate(UIWithdrawPopup::kTemplatePath, "UIWithdrawPopup", UIWithdrawPopup::BuildTemplate);
    // Packed after the template is added, and before a test can ask for it.
    Pack();
  }
  void TearDown() override {
    // Hidden and stepped once before the base class tears down, so that no popup or pending load
    // is carried into the next test.
    UIWithdrawPopup::HideWithdrawPopup();
    frames.Step();
    SettingsUITestBed::TearDown();
  }

  // Asks for the popup and steps until it has arrived.
  UIWithdrawPopup* Open() {
    UIWithdrawPopup::ShowWithdrawPopup([this](int result) { results.push_back(result); }, canvas->transform());
    // The limit of ten steps lets a popup that does not arrive end as a null result instead of an
    // endless loop. If one already lives, the loop does not run.
    for (int i = 0; i < 10 && UIWithdrawPopup::Current() == nullptr; ++i) frames.Step();
    frames.Step();
    return UIWithdrawPopup::Current();
  }
  void TapButton(const engine::Ref<engine::Button>& button) {
    input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(button.Get())));
  }
  // Focuses the input by a press, types the text and presses Return.
  void TypeAndEnter(UIWithdrawPopup* popup, const std::string& text, bool holdLeftAlt = false) {
    input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(popup->CommentInputField.Get())));
    input.Type(text);
    // Left Alt is pressed and released separately around Return, so it is still down when the edit
    // ends.
    if (holdLeftAlt) input.source().PressKey(engine::KeyCode::LeftAlt);
    input.PressKey(engine::KeyCode::Return);
    if (holdLeftAlt) input.source().ReleaseKey(engine::KeyCode::LeftAlt);
    frames.Step();
  }

  std::vector<int> results;
};

TEST_F(UIWithdrawPopupTest, TheTypedWordIsTrimmedAndComparedExactly) {
  struct Case {
    const char* name;
    // Builds the input from the word, as the word is drawn at random and not known beforehand.
    std::string (*typed)(const std::string& word);
    int result;
  };
  const Case cases[] = {
      {"as shown", [](const std::string& w) { return w; }, UIWithdrawPopup::kMatch},
      {"trailing space", [](const std::string& w) { return w + " "; }, UIWithdrawPopup::kMatch},
      {"leading space", [](const std::string& w) { return "  " + w; }, UIWithdrawPopup::kMatch},
      {"other case",
       [](const std::string& w) {
         std::string up = w;
         // Works since each entry of kConfirmWords starts with a lower-case letter: "apple!"
         // becomes "Apple!".
         up[0] = static_cast<char>(up[0] - 'a' + 'A');
         return up;
       },
       UIWithdrawPopup::kMismatch},
      {"empty", [](const std::string&) { return std::string(); }, UIWithdrawPopup::kMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    // The popup is hidden but not released between the cases, so from the second case on this
    // shows the same instance with the same word.
    UIWithdrawPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->sceneObject()->activeInHierarchy());
    popup->CommentInputField->SetText(c.typed(popup->InputWithdrawText()));
    TapButton(popup->OKButton);
    EXPECT_EQ(results, std::vector<int>{c.result});
    EXPECT_FALSE(popup->sceneObject()->activeSelf());
  }
}

TEST_F(UIWithdrawPopupTest, ReturnConfirmsUnlessLeftAltIsHeld) {
  UIWithdrawPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const std::string word = popup->InputWithdrawText();
  // With Left Alt held nothing is reported and the popup stays open, with the word still in its
  // field.
  TypeAndEnter(popup, word, true);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(popup->sceneObject()->activeSelf());

  // Types nothing more: the word left from the first attempt is what the second Return confirms.
  TypeAndEnter(popup, "", false);
  EXPECT_EQ(results, std::vector<int>{UIWithdrawPopup::kMatch});
}

TEST_F(UIWithdrawPopupTest, CancelAndCloseReportZeroAndAShownAgainPopupAsksTheSameWord) {
  UIWithdrawPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CancelButton->GetComponentInChildren<engine::RichTextLabel>(true)->text(), "W!popUp_btn_cancel");
  EXPECT_EQ(popup->OKButton->GetComponentInChildren<engine::RichTextLabel>(true)->text(), "OK");
  const std::string word = popup->InputWithdrawText();
  TapButton(popup->CancelButton);
  EXPECT_EQ(results, std::vector<int>{UIWithdrawPopup::kCancel});

  // Put into the hidden popup to prove that showing it again empties the field.
  popup->CommentInputField->SetText("left over");
  // The same pointer shows that the popup was reused and not loaded again, which is why its word
  // is unchanged as well.
  EXPECT_EQ(Open(), popup);
  EXPECT_EQ(popup->CommentInputField->text(), "");
  EXPECT_EQ(popup->InputWithdrawText(), word);
  TapButton(popup->closeButton);
  EXPECT_EQ(results, (std::vector<int>{UIWithdrawPopup::kCancel, UIWithdrawPopup::kCancel}));
  // One sound for each of the two taps, cancel and close.
  EXPECT_EQ(platform.played.size(), 2u);
}

TEST_F(UIWithdrawPopupTest, WithoutACallbackTheButtonsOnlyClose) {
  UIWithdrawPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Replaces the callback given by Open, so the list must stay empty.
  popup->Show(nullptr);
  TapButton(popup->OKButton);
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
  popup->Show(nullptr);
  TapButton(popup->CancelButton);
  EXPECT_FALSE(popup->sceneObject()->activeSelf());
  EXPECT_TRUE(results.empty());
}

TEST_F(UIWithdrawPopupTest, InPlayTheWordIsTheCharactersNameShownAsWritten) {
  actors.SetControlActor(7);
  // A name with markup tells the two uses apart: the word to type keeps the tags, while the label
  // must not contain them as live markup.
  actors.controlActorDisplayName = "<b>Kim</b>";
  UIWithdrawPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->InputWithdrawText(), "<b>Kim</b>");
  const std::string& text = popup->mainContentsText->text();
  EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
  EXPECT_NE(text.find("Kim"), std::string::npos) << text;
  EXPECT_EQ(popup->subContentsText->text(), "W!setting_account_exit_alram");
  // Typed with its tags, the raw name has to match, so the comparison must not use the escaped
  // text.
  popup->CommentInputField->SetText("<b>Kim</b>");
  TapButton(popup->OKButton);
  EXPECT_EQ(results, std::vector<int>{UIWithdrawPopup::kMatch});
}

TEST_F(UIWithdrawPopupTest, OverManyPopupsEachOfTheNineWordsIsAsked) {
  // A fixed seed makes the 120 draws repeatable, so the test cannot fail by chance on some runs
  // only.
  engine::Random::InitState(20261228);
  std::set<std::string> asked;
  for (int i = 0; i < 120; ++i) {
    UIWithdrawPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    asked.insert(popup->InputWithdrawText());
    // The word is picked in Awake, so each round needs a new instance; merely closing the popup
    // would ask the same word 120 times.
    UIWithdrawPopup::HideWithdrawPopup();
    frames.Step();
  }
  const std::set<std::string> all(UIWithdrawPopup::kConfirmWords.begin(), UIWithdrawPopup::kConfirmWords.end());
  EXPECT_EQ(asked, all);
}

TEST_F(UIWithdrawPopupTest, ASecondRequestWhileLoadingShowsOnceWithTheLatestCallback) {
  std::vector<int> first;
  UIWithdrawPopup::ShowWithdrawPopup([&first](int r) { first.push_back(r); }, canvas->transform());
  // No frame has passed since the first request, so this second one falls into the loading time.
  UIWithdrawPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // One child means that the two requests led to a single instance.
  EXPECT_EQ(canvas->transform()->childCount(), 1);
  TapButton(popup->CancelButton);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(results, std::vector<int>{UIWithdrawPopup::kCancel});
}

TEST_F(UIWithdrawPopupTest, AHideWhileLoadingReleasesThePopupWhenItArrives) {
  UIWithdrawPopup::ShowWithdrawPopup([this](int r) { results.push_back(r); }, canvas->transform());
  // Hides before any frame has run, while the template is still loading.
  UIWithdrawPopup::HideWithdrawPopup();
  frames.Step(10);
  EXPECT_EQ(UIWithdrawPopup::Current(), nullptr);
  EXPECT_EQ(canvas->transform()->childCount(), 0);
  EXPECT_TRUE(results.empty());
  // A later request must load and show as usual, so neither the loading flag nor the release flag
  // may stay set.
  ASSERT_NE(Open(), nullptr);
}

}  // namespace
