/*
 * Opens the download popup through the real assets service, moves its state, and checks the view's
 * fields and the results its callback recorded. Closing and checking take frames, so the tests set
 * a state, step the bed's frames and only then look. Normal mode reports its outcome through the
 * callback with the close buttons hidden; prologue mode gets no callback here and is closed from
 * its own button. The last test sets the play scene shared through MirelHelper, which the fixture
 * clears afterwards.
 */
#include "core/UIAssetBundleDownloadPopupView.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "assets/AssetBundleDownloadManager.h"
#include "assets/MirelAddressablesServiceImpl.h"
#include "core/MirelHelper.h"
#include "core/MirelSceneBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UISystemPopups.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

using ASSETBUNDLE::DOWNLOAD::UIAssetBundleDownloadPopup;

// The popup as the asset loader's face opens it: the real view manager
// behind the UI framework's face, the view's template in a bundle, the
// download manager.
class DownloadPopupViewTest : public ui_test::UITestBed {
 protected:
  // The template is added and the view registered before Pack and before a test opens the popup.
  // The builder is the view's own BuildTemplate, so the fields that the tests read are the ones
  // the view's code sets up.
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate(std::string(UIAssetBundleDownloadPopup::kTemplatePath) + ".template",
                UIAssetBundleDownloadPopupView::kViewName,
                [](engine::SceneObject& root) { UIAssetBundleDownloadPopupView::BuildTemplate(root); });
    Core::UI::Manager::Register<UIAssetBundleDownloadPopupView>();
    Pack();
    manager_ = AssetBundleDownloadManager::Instance();
  }
  void TearDown() override {
    // This pointer is static and outlives the fixture. Left set, it would make later tests in the
    // same process run as if a play scene existed.
    MirelHelper::mirelPlayScene = nullptr;
    UITestBed::TearDown();
  }

  UIAssetBundleDownloadPopupView* View() { return UIAssetBundleDownloadPopupView::Get(); }
  // A null reference counts as not shown, so an EXPECT_FALSE on this also passes for a part that
  // the template lacks. Only the object's own flag is read, not whether a parent is hidden.
  static bool Shown(engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
  static bool Shown(engine::SceneObject* o) { return o && o->activeSelf(); }

  // Each recorder stands before the ScopedFace that holds its address. Members are destroyed in
  // reverse order, so a face is gone before the object it points to.
  RecordingStrings strings_;
  ScopedFace<StringsFace> stringsFace_{&strings_};
  UISystemPopups framework_;
  ScopedFace<UIFrameworkFace> frameworkFace_{&framework_};
  RecordingPlatform platform_;
  ScopedFace<PlatformFace> platformFace_{&platform_};
  RecordingInputCamera input_;
  ScopedFace<InputCameraFace> inputFace_{&input_};
  RecordingGuildsParties parties_;
  ScopedFace<GuildsPartiesFace> partiesFace_{&parties_};
  RecordingChat chat_;
  ScopedFace<ChatFace> chatFace_{&chat_};
  RecordingTutorials tutorials_;
  ScopedFace<TutorialsFace> tutorialsFace_{&tutorials_};
  MirelAddressablesServiceImpl assets_;
  AssetBundleDownloadManager* manager_ = nullptr;
  std::vector<bool> closed_;
};

TEST_F(DownloadPopupViewTest, NormalModeHoldsTheWayInAndCallsBackAtTheEnd) {
  assets_.ShowDownloadPopup(false, [this](bool completed) { closed_.push_back(completed); });
  UIAssetBundleDownloadPopupView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(assets_.IsDownloadPopupOpen());
  EXPECT_EQ(view->_richTextLabelTitle->text(), "W!popUp_resource_download_title");
  EXPECT_FLOAT_EQ(view->_rectFrameRoot->anchoredPosition().y, -220.0f);
  EXPECT_TRUE(Shown(view->_buttonCancel.Get()));
  EXPECT_FALSE(Shown(view->_buttonOk.Get()));
  for (auto& close : view->_buttonClose) EXPECT_FALSE(Shown(close.Get()));

  // Nothing pending: the check completes at once.
  assets_.SetDownloadState(AssetsFace::DownloadState::Check);
  // Stops at the first callback and gives up after 10 frames, so a check that never ends fails the
  // next expectation instead of hanging.
  frames.StepUntil([&] { return !closed_.empty(); }, 10);
  EXPECT_EQ(closed_, std::vector<bool>({true}));
  EXPECT_FALSE(Shown(view->_sceneObjectButtons.Get()));
  EXPECT_EQ(view->_richTextLabelMessage->text(), "W!resource_all_complete");

  // The end of the check leaves the popup open with its final message; closing is up to the opener
  // and needs some frames to finish.
  assets_.CloseAllDownloadPopups();
  frames.Step(30);
  EXPECT_FALSE(UIAssetBundleDownloadPopupView::IsOpened());
  EXPECT_FALSE(assets_.IsDownloadPopupOpen());
}

TEST_F(DownloadPopupViewTest, AFailedStepCallsBackWithFalseAndTheOpenerMayCloseThePopupThere) {
  // The opener closes the popup from its callback, as the main scene does.
  assets_.ShowDownloadPopup(false, [this](bool completed) {
    closed_.push_back(completed);
    assets_.CloseAllDownloadPopups();
  });
  ASSERT_NE(View(), nullptr);
  // The unreadable manifest has to be in the install folder before the check starts, since it is
  // what makes the step fail and the callback receive false.
  ASSERT_TRUE(engine::Files::WriteText(install_ / "tmp.patch.unknown.json", "not a manifest"));
  assets_.SetDownloadState(AssetsFace::DownloadState::Check);
  frames.StepUntil([&] { return !closed_.empty(); }, 10);
  EXPECT_EQ(closed_, std::vector<bool>({false}));
  frames.Step(30);
  EXPECT_FALSE(UIAssetBundleDownloadPopupView::IsOpened());
  // Still one entry after the close: closing from inside the callback must not report a second
  // time.
  EXPECT_EQ(closed_.size(), 1u);
}

TEST_F(DownloadPopupViewTest, PrologueModeIsAnInformationWindowWithCloseButtons) {
  assets_.ShowDownloadPopup(true, nullptr);
  UIAssetBundleDownloadPopupView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_FLOAT_EQ(view->_rectFrameRoot->anchoredPosition().y, -280.0f);
  EXPECT_FALSE(Shown(view->_sceneObjectButtons.Get()));
  // An empty list would let the loop below pass without checking anything and would make the index
  // 0 access invalid.
  ASSERT_FALSE(view->_buttonClose.empty());
  for (auto& close : view->_buttonClose) EXPECT_TRUE(Shown(close.Get()));
  view->_buttonClose[0]->onClick.Invoke();
  frames.Step(30);
  EXPECT_FALSE(UIAssetBundleDownloadPopupView::IsOpened());
}

// A popup opened while a loading screen covers the play scene closes itself
// on the next frame. The touch gate belongs to the play component: while
// the play scene has none yet, the popup stays open.
TEST_F(DownloadPopupViewTest, APopupOverALoadingScreenClosesItselfOnTheNextFrame) {
  // Touch is off and the play scene is set in both cases, so the play component alone decides:
  // with it the popup closes, without it the popup stays.
  struct Case {
    bool playComponent;
    bool stillOpen;
  } cases[] = {{true, false}, {false, true}};
  engine::SceneObject* play = engine::SceneObject::Create("play");
  MirelHelper::mirelPlayScene = play->AddComponent<MirelSceneBehaviour>();
  input_.canTouch = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playComponent ? "with a play component" : "without one");
    input_.play = c.playComponent;
    assets_.ShowDownloadPopup(true, nullptr);
    // The popup must exist right after the call. Otherwise a popup that never opened would look
    // the same as one that closed itself.
    ASSERT_NE(View(), nullptr);
    frames.Step(30);
    EXPECT_EQ(UIAssetBundleDownloadPopupView::IsOpened(), c.stillOpen);
    // Ends the case that stays open, so that the next round would not begin with a popup left
    // over; for the other case there is nothing left to close.
    assets_.CloseAllDownloadPopups();
    frames.Step(30);
  }
}

}  // namespace
