/*
 * Runs the message-box views against the real popup manager, with no main scene around them. Most
 * tests call Install, send a request through the `popups` face or as a PopupDataContext, and then
 * read the view's parts, press a button and compare `log` with the actions expected to run. The
 * fixture provides the UI and platform faces for the length of each test. Only the centre view is
 * examined; time passes only when a test steps the frames.
 */
#include "app/SystemPopupViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/io/Prefs.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "ui/framework/UISystemPopups.h"
#include "platform/PlatformServices.h"

namespace {

using Popup = UIFrameworkFace::MessageBox;

class SystemPopupViewsTest : public engine::testing::EngineTest {
 protected:
  // Null until Install has run, so tests fetch the view after it.
  static UIPopupView* Center() { return UIPopupManager::View(0); }
  // False for a null part and for one with an inactive ancestor. It does not look at the
  // component's own enabled flag, which the time-out test reads separately.
  static bool Shown(engine::Component* part) { return part && part->sceneObject()->activeInHierarchy(); }
  // Runs the click handlers directly, without raycaster or event system, so it works even on a
  // button that could not be tapped.
  static void Press(engine::Ref<engine::Button>& button) { button->onClick.Invoke(); }
  // Makes a box with a confirm button only. The action keeps the `log` pointer, so the vector has
  // to outlive the box.
  static Popup Ask(std::string text, std::string guid, std::vector<std::string>* log) {
    Popup popup;
    popup.text = std::move(text);
    popup.guid = std::move(guid);
    popup.confirmText = "Yes";
    popup.onConfirm = [log] { log->push_back("confirm"); };
    return popup;
  }

  // The UI framework's face as the client's context provides it.
  UISystemPopups popups;
  // Points at `popups`, which must be declared before it: members are destroyed in reverse order,
  // so the face is withdrawn while its object still exists. The platform pair below follows the
  // same rule.
  ScopedFace<UIFrameworkFace> providedPopups{&popups};
  // The platform as the client's context provides it (no sound manager here).
  PlatformServices platform;
  ScopedFace<PlatformFace> providedPlatform{&platform};
  std::vector<std::string> log;
};

TEST_F(SystemPopupViewsTest, APopupShowsInTheSystemViewWithItsTextAndButtonsAndConfirmRunsItsAction) {
  SystemPopupViews::Install(nullptr);
  ASSERT_TRUE(UIPopupManager::IsLoaded());
  UIPopupView* view = Center();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform()->parent(), UIManager::_SystemCanvasObject->transform());
  EXPECT_EQ(UIManager::_SystemCanvasObject->name(), SystemPopupViews::kSystemCanvasName);

  Popup popup = Ask("Leave the game?", "leave", &log);
  popup.cancelText = "No";
  popup.onCancel = [this] { log.push_back("cancel"); };
  popups.Show(std::move(popup));

  ASSERT_TRUE(view->IsShow());
  EXPECT_EQ(view->MainContentsText()->text(), "Leave the game?");
  ASSERT_TRUE(Shown(view->_positiveBtn.Get()));
  EXPECT_EQ(view->_positiveBtnText->text(), "Yes");
  ASSERT_TRUE(Shown(view->_negativeBtn.Get()));
  EXPECT_EQ(view->_negativeBtnText->text(), "No");
  // The request asked for neither a close button nor a time-out, so both parts stay hidden.
  EXPECT_FALSE(Shown(view->_closeButton.Get()));
  EXPECT_FALSE(Shown(view->_timeoutText.Get()));
  EXPECT_TRUE(popups.IsPopup("leave"));

  // One press has three effects, checked in turn: the action runs, the view closes, and the guid
  // no longer counts as a popup.
  Press(view->_positiveBtn);
  EXPECT_EQ(log, (std::vector<std::string>{"confirm"}));
  EXPECT_FALSE(view->IsShow());
  EXPECT_FALSE(popups.IsPopup("leave"));
}

// Covers the path that Press skips: a tap at a screen position has to get through the canvas's
// raycaster to the button and its handler.
TEST_F(SystemPopupViewsTest, ATapOnTheConfirmButtonReachesTheBox) {
  engine::testing::UiTestScene::MakeEventSystem();
  SystemPopupViews::Install(nullptr);
  EXPECT_NE(UIManager::_SystemCanvasRaycaster.Get(), nullptr);
  UIPopupView* view = Center();
  popups.Show(Ask("Leave the game?", "leave", &log));
  ASSERT_TRUE(view->IsShow());
  // Lets a frame run with the box open before the button's centre is worked out.
  frames.Step();
  engine::testing::UiTestInput input(frames);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(view->_positiveBtn.Get())));
  EXPECT_EQ(log, (std::vector<std::string>{"confirm"}));
  EXPECT_FALSE(view->IsShow());
}

TEST_F(SystemPopupViewsTest, TheRedButtonOnlyWithACancelActionAndTheCloseButtonRunsTheCloseAction) {
  SystemPopupViews::Install(nullptr);
  UIPopupView* view = Center();
  Popup popup = Ask("Signed in elsewhere", "", &log);
  popup.closeButton = true;
  popup.onClose = [this] { log.push_back("close"); };
  popups.Show(std::move(popup));
  ASSERT_TRUE(view->IsShow());
  // The request has neither cancel text nor a cancel action, so the negative button is hidden.
  EXPECT_FALSE(Shown(view->_negativeBtn.Get()));
  ASSERT_TRUE(Shown(view->_closeButton.Get()));
  Press(view->_closeButton);
  // Only the close action is logged; closing this way does not count as confirming.
  EXPECT_EQ(log, (std::vector<std::string>{"close"}));
  EXPECT_FALSE(view->IsShow());

  // Without a confirm action the button is still there and just closes.
  Popup bare;
  bare.text = "Done";
  popups.Show(std::move(bare));
  ASSERT_TRUE(Shown(view->_positiveBtn.Get()));
  Press(view->_positiveBtn);
  EXPECT_FALSE(view->IsShow());
}

TEST_F(SystemPopupViewsTest, IsPopupFollowsTheGuidFromBeforeTheViewsExistUntilTheBoxCloses) {
  EXPECT_FALSE(popups.IsPopup("a"));
  popups.Show(Ask("first", "a", &log));
  EXPECT_TRUE(popups.IsPopup("a"));  // waits for the views
  // An empty guid matches nothing, even while a box is waiting.
  EXPECT_FALSE(popups.IsPopup(""));
  SystemPopupViews::Install(nullptr);
  UIPopupView* view = Center();
  ASSERT_TRUE(view->IsShow());
  EXPECT_EQ(view->Request()->guid, "a");

  // The newer box shows; the displaced one is still a popup, queued.
  popups.Show(Ask("second", "b", &log));
  // Box "b" takes the view and "a" goes back to the queue. The first press confirms "b" and brings
  // "a" back; the second confirms "a" and leaves nothing, which gives the two log entries at the
  // end.
  EXPECT_EQ(view->Request()->guid, "b");
  EXPECT_TRUE(popups.IsPopup("a"));
  EXPECT_TRUE(popups.IsPopup("b"));
  Press(view->_positiveBtn);
  EXPECT_FALSE(popups.IsPopup("b"));
  EXPECT_EQ(view->Request()->guid, "a");
  Press(view->_positiveBtn);
  EXPECT_FALSE(popups.IsPopup("a"));
  EXPECT_EQ(log, (std::vector<std::string>{"confirm", "confirm"}));
}

TEST_F(SystemPopupViewsTest, ATimeOutCountsDownAndOnlyItsLineHidesAtTheEnd) {
  SystemPopupViews::Install(nullptr);
  UIPopupView* view = Center();
  Popup popup = Ask("Maintenance", "maintenance", &log);
  popup.timeoutMs = 2000;
  popups.Show(std::move(popup));
  ASSERT_TRUE(Shown(view->_timeoutText.Get()));
  // Steps of 0.25 s against 2000 ms: after the first, 1.75 s remain and the line has text. The ten
  // further steps bring the total to 2.75 s, past the end.
  frames.SetFrameDelta(0.25);
  frames.Step();
  EXPECT_TRUE(view->_timeoutText->enabled());
  EXPECT_FALSE(view->_timeoutText->text().empty());
  for (int i = 0; i < 10; ++i) frames.Step();
  // Reads the label's enabled flag, since that is what the end of the countdown switches off. The
  // box itself stays open, and no action runs by itself.
  EXPECT_FALSE(view->_timeoutText->enabled());
  EXPECT_TRUE(view->IsShow());
  EXPECT_TRUE(popups.IsPopup("maintenance"));
  EXPECT_TRUE(log.empty());
}

TEST_F(SystemPopupViewsTest, TheViewsAreBuiltOnceAndTheFrameTicksDelayedBoxes) {
  SystemPopupViews::Install(nullptr);
  UIPopupView* view = Center();
  SystemPopupViews::Install(nullptr);
  // The same pointer shows that the second Install returned early instead of building new views.
  EXPECT_EQ(Center(), view);

  PopupDataContext::Ptr later = PopupDataContext::Pop();
  // A start delay of 1.0 s at 0.25 s a frame: three frames make 0.75 s and the box is still
  // hidden, the fourth reaches 1.0 s and opens it.
  later->SetContents("later")->SetPositiveAction([] {})->SetStartDuration(1.0f);
  UIPopupManager::Show(later);
  frames.SetFrameDelta(0.25);
  for (int i = 0; i < 3; ++i) {
    frames.Step();
    // Called by hand after each frame, because a delayed box opens only when the manager is
    // updated.
    UIPopupManager::Update();
  }
  EXPECT_FALSE(view->IsShow());
  frames.Step();
  UIPopupManager::Update();
  ASSERT_TRUE(view->IsShow());
  EXPECT_EQ(view->MainContentsText()->text(), "later");
}

// The private shop's title box: the rich entry shows the text and the
// placeholder given, and every edit passes the request's filter.
TEST_F(SystemPopupViewsTest, ARichEntryBoxShowsItsFieldAndEveryEditPassesTheFilter) {
  SystemPopupViews::Install(nullptr);
  UIPopupView* view = Center();
  std::vector<std::string> seen;
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents("Name your shop")
      ->SetPositiveAction([] {})
      ->SetInputFieldRichText("", "Shop title", 12, [&seen](const std::string& typed) {
        // The filter records what it was given and returns at most four characters, so "Lantern"
        // comes back as "Lant".
        seen.push_back(typed);
        return typed.substr(0, 4);
      });
  UIPopupManager::Show(box);
  ASSERT_TRUE(view->IsShow());
  engine::RichTextInputField* field = view->_richTextInputField.Get();
  ASSERT_TRUE(Shown(field));
  EXPECT_EQ(view->_richTextInputFieldPlaceHolder->text(), "Shop title");
  field->SetText("Lantern");
  // A single entry shows that writing the filtered text back into the field does not run the
  // filter a second time.
  EXPECT_EQ(seen, std::vector<std::string>{"Lantern"});
  EXPECT_EQ(field->text(), "Lant");
  // The request holds the filtered text as well, so its owner reads the same value the field
  // shows.
  EXPECT_EQ(box->richTextInputFieldText, "Lant");
  // A plain box hides the field again.
  Press(view->_positiveBtn);
  popups.Show(Ask("Plain", "", &log));
  EXPECT_FALSE(Shown(view->_richTextInputField.Get()));
}

// The ask-again toggle shows while its key was never ticked; ticking it
// keeps the answer, so the next box with that key does not offer it.
TEST_F(SystemPopupViewsTest, TheAskAgainToggleShowsUntilItIsTicked) {
  SystemPopupViews::Install(nullptr);
  UIPopupView* view = Center();
  // The answer lives in the preferences and not in the view, so a tick left from earlier would
  // hide the toggle. The key is cleared here and again at the end.
  engine::Prefs::Instance().SetInt("low_end_guide_test", 0);
  // Each call makes a new request with the same key, so only the stored answer can link the two
  // boxes.
  auto show = [] {
    PopupDataContext::Ptr box = PopupDataContext::Pop();
    box->SetContents("Lower the graphics?")->SetPositiveAction([] {})->SetAskToggle("low_end_guide_test");
    UIPopupManager::Show(box);
  };
  show();
  engine::Toggle* ask = view->_askToggle.Get();
  ASSERT_NE(ask, nullptr);
  // The toggle's parent is the "AskAgain" object, which also holds the caption; its own active
  // flag is what the view switches.
  EXPECT_TRUE(ask->transform()->parent()->sceneObject()->activeSelf());
  ask->SetIsOn(true);
  // The tick is stored at once, before any button is pressed.
  EXPECT_EQ(engine::Prefs::Instance().GetInt("low_end_guide_test", 0), 1);
  Press(view->_positiveBtn);
  show();
  EXPECT_FALSE(ask->transform()->parent()->sceneObject()->activeSelf());
  Press(view->_positiveBtn);
  engine::Prefs::Instance().SetInt("low_end_guide_test", 0);
}

// A costed confirm button shows its count in place of the plain icon.
TEST_F(SystemPopupViewsTest, ACostedConfirmButtonShowsItsItemCount) {
  SystemPopupViews::Install(nullptr);
  UIPopupView* view = Center();
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  // The count is given as finished text and appears unchanged, "x30".
  box->SetContents("Buy it?")->SetPositiveAction([] {})->SetPositiveItemCount(std::string("x30"));
  UIPopupManager::Show(box);
  ASSERT_TRUE(view->IsShow());
  ASSERT_NE(view->_positiveBtnItemCount.Get(), nullptr);
  EXPECT_TRUE(Shown(view->_positiveBtnItemCount.Get()));
  EXPECT_EQ(view->_positiveBtnItemCountText->text(), "x30");
  // The plain icon is hidden while the count group, which has its own icon, is shown.
  EXPECT_FALSE(Shown(view->_positiveBtnIconImage.Get()));
}

}  // namespace
