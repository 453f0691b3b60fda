/*
 * Plays the opening directings with a sample model and stepped frames, and checks what the
 * requester gets to hear. The fixture installs recording services and templates; a test builds a
 * request with Request, shows it, steps the time and then looks at the phase, the prompts and
 * `closes`, the contexts reported so far. Waits are written as sums of the start delay and the
 * model's clip lengths, with a small margin, so changing either moves the moments the tests look
 * at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/MirelAddressablesServiceImpl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/directing/DirectingHandles.h"
#include "features/tutorials/directing/DirectingPackageModel.h"
#include "features/tutorials/directing/MirelDirectingUI.h"
#include "features/tutorials/directing/UIDirectingCostumePackageOpen.h"
#include "features/tutorials/directing/UIDirectingPackageOpen.h"
#include "features/tutorials/directing/UIDirectingSummonPackageOpen.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

// The two paths hold the same model but load differently: the "Events" folder in the second sends
// it through the cut-scene player.
constexpr const char* kBox = "FX/Test/box.template";
constexpr const char* kCutScene = "Cut/Events/box_open.template";

// The sample model with the effects the edge cases name.
void BuildBox(engine::SceneObject& root) {
  // The sample has effects 3 to 5 only. Number 1 is added for requests that show a rarity below
  // three, and number 10 because its name starts with "fx_rare1" and must still be told apart from
  // it.
  DirectingPackageModel::BuildTemplate(root);
  for (const char* name : {"fx_rare1", "fx_rare10"}) {
    engine::SceneObject::CreateWith<engine::RectTransform>(name, root.transform())->SetActive(false);
  }
}

engine::SceneObject* Find(engine::SceneObject* root, const std::string& name) {
  if (!root) return nullptr;
  // Inactive objects are searched too, since the effects looked for are often switched off.
  for (engine::Transform* each : root->GetComponentsInChildren<engine::Transform>(true)) {
    if (each->sceneObject()->name() == name) return each->sceneObject();
  }
  return nullptr;
}

class DirectingOpenTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    // Only jackpot 2 has texts here, the number that the touch-open test requests.
    strings.texts["jackpot_name_2"] = "Jackpot!";
    strings.texts["jackpot_desc_2"] = "Twice the reward";
    strings.texts["comn_TOUCH"] = "TOUCH";
    MirelDirectingUI::Register();
    AddTemplate(std::string(UIDirectingPackageOpen::kTemplatePath) + ".template", "UIDirectingPackageOpen",
                UIDirectingPackageOpen::BuildTemplate);
    AddTemplate(std::string(UIDirectingCostumePackageOpen::kTemplatePath) + ".template",
                "UIDirectingCostumePackageOpen", UIDirectingCostumePackageOpen::BuildTemplate);
    AddTemplate(std::string(UIDirectingSummonPackageOpen::kTemplatePath) + ".template",
                "UIDirectingSummonPackageOpen", UIDirectingSummonPackageOpen::BuildTemplate);
    AddTemplate(kBox, "box", BuildBox);
    AddTemplate(kCutScene, "cutscene", BuildBox);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }

  DirectingData Request(DirectingView view, const std::string& path, bool touchOpen, int rarity = 0,
                        int jackpot = 0, const std::string& context = {}, bool skipText = true) {
    // The callback appends to the fixture's list, so a test sees both how often a close was
    // reported and in which order.
    return MirelDirectingUI::CreateDirectingData(
        view, path, touchOpen, rarity, jackpot, context, skipText,
        [this](const std::string& closed) { closes.push_back(closed); }, nullptr);
  }
  UIDirectingPackageOpen* Package(const DirectingData& data) {
    return dynamic_cast<UIDirectingPackageOpen*>(MirelDirectingUI::ShowDirectUI(data, nullptr));
  }
  // An effect the model lacks counts as not shown, the same as one that is switched off.
  static bool Shown(engine::SceneObject* model, const std::string& name) {
    engine::SceneObject* fx = Find(model, name);
    return fx && fx->activeSelf();
  }
  static bool RootShown(DirectingUICore& view) { return view._transformRoot->sceneObject()->activeSelf(); }

  std::vector<std::string> closes;
  // Each service is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so a face is withdrawn while its service still exists.
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  MirelAddressablesServiceImpl assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
};

TEST_F(DirectingOpenTest, PathsGetTheTemplateExtensionAndCutScenePathsAreToldApart) {
  EXPECT_EQ(MirelDirectingUI::CheckVaildPath("Directing/Box"), "Directing/Box.template");
  // A path that already holds the extension, even in a folder name, is left as it is. The empty
  // path also stays empty, which the core takes as a request without a model.
  EXPECT_EQ(MirelDirectingUI::CheckVaildPath("Directing/a.template/Box"), "Directing/a.template/Box");
  EXPECT_EQ(MirelDirectingUI::CheckVaildPath(""), "");
  // The search ignores case and accepts the word inside a longer folder name, as in "MyEvents01".
  // The singular "event" below does not match.
  for (const char* path : {"Directing/MyEvents01", "Cut/Events/Box", "events"})
    EXPECT_TRUE(DirectingUICore::IsCutScenePath(path)) << path;
  for (const char* path : {"Directing/Box", "Directing/event/Box"})
    EXPECT_FALSE(DirectingUICore::IsCutScenePath(path)) << path;
}

TEST_F(DirectingOpenTest, TheModelShowsOnlyTheEffectsOfItsRarityAndJackpot) {
  struct Case {
    int rarity, jackpot;
    const char* rare;
  };
  // Rarities 0, 1 and 2 are all raised to 3, though the model has an "fx_rare1". The jackpot
  // number is not raised: 0 shows "fx_jackpot0".
  for (const Case& c : {Case{0, 0, "fx_rare3"}, Case{2, 1, "fx_rare3"}, Case{3, 0, "fx_rare3"},
                        Case{5, 2, "fx_rare5"}, Case{1, 0, "fx_rare3"}}) {
    UIDirectingPackageOpen* view = Package(Request(DirectingView::PackageOpen, kBox, false, c.rarity, c.jackpot));
    ASSERT_NE(view, nullptr);
    engine::SceneObject* model = view->DirectingObject();
    ASSERT_NE(model, nullptr);
    for (const char* rare : {"fx_rare1", "fx_rare3", "fx_rare4", "fx_rare5", "fx_rare10"})
      EXPECT_EQ(Shown(model, rare), std::string(rare) == c.rare) << c.rarity << " " << rare;
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(Shown(model, "fx_jackpot" + std::to_string(j)), j == c.jackpot) << c.jackpot << " " << j;
    EXPECT_TRUE(Shown(model, "fx_jackpot")) << "the jackpot group itself is left alone";
    view->Hide();
    // A hidden view is gone only after a frame, so the next case starts with a fresh one.
    frames.Step();
  }
}

TEST_F(DirectingOpenTest, APackageWithoutTouchPlaysStartThenEndAndReportsItsCloseOnce) {
  // The path comes without its extension and must still find the template.
  UIDirectingPackageOpen* view = Package(Request(DirectingView::PackageOpen, "FX/Test/box", false));
  ASSERT_NE(view, nullptr);
  // The model is loaded while the view takes its data, so the view is ready before any frame has
  // passed. The root stays hidden until start.
  EXPECT_TRUE(view->IsReady());
  EXPECT_FALSE(RootShown(*view));
  EXPECT_FALSE(view->IsJackpotShown());
  // 0.2 seconds lie before the quarter-second delay, and the next 0.1 carries the time past it.
  frames.StepSeconds(0.2);
  EXPECT_EQ(view->CurState(), DirectingState::none) << "start plays a quarter second after the show";
  frames.StepSeconds(0.1);
  EXPECT_EQ(view->CurState(), DirectingState::start);
  EXPECT_TRUE(RootShown(*view));
  EXPECT_FALSE(view->IsCloseButtonInteractable());
  EXPECT_FALSE(view->IsSkipHintShown());
  // Start ends about 1.05 seconds after the show and the time is now 1.2. Without a touch to wait
  // for, the directing goes from start to end and leaves out loop.
  frames.StepSeconds(DirectingPackageModel::kStartSeconds + 0.1);
  EXPECT_EQ(view->CurState(), DirectingState::end);
  EXPECT_TRUE(view->IsSkipHintShown()) << "the skip hint comes with end";
  EXPECT_TRUE(view->IsCloseButtonInteractable());
  EXPECT_TRUE(closes.empty());
  // End lasts 0.8 seconds and 0.9 are stepped. The report does not wait for the extra second that
  // Play adds to this phase; only the closing of the view does.
  frames.StepSeconds(DirectingPackageModel::kEndSeconds + 0.1);
  EXPECT_EQ(closes, std::vector<std::string>{""}) << "end has played: the requester hears of it";
  // The view is still open here, but moved far out of sight.
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y, 500000.0f);
  EXPECT_TRUE(UIDirectingPackageOpen::IsOpened());
  frames.StepSeconds(1.1);
  EXPECT_FALSE(UIDirectingPackageOpen::IsOpened()) << "a second after its end the view closes";
  // Closing the view must not report a second time.
  EXPECT_EQ(closes.size(), 1u);
}

TEST_F(DirectingOpenTest, ATouchOpenPackageWaitsInLoopForTheTouchAndASecondTouchHidesIt) {
  // Jackpot 2 picks the texts "jackpot_name_2" and "jackpot_desc_2".
  UIDirectingPackageOpen* view = Package(Request(DirectingView::PackageOpen, kBox, true, 4, 2));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsJackpotShown());
  EXPECT_EQ(view->_richTextLabelJackpotTitle->text(), "Jackpot!");
  EXPECT_EQ(view->_richTextLabelJackpotDesc->text(), "Twice the reward");
  // 0.3 + 0.8 + 0.1 is 1.2 seconds, a little way into the first loop, which began at about 1.05.
  frames.StepSeconds(0.3 + DirectingPackageModel::kStartSeconds + 0.1);
  EXPECT_EQ(view->CurState(), DirectingState::loop);
  EXPECT_FALSE(view->IsCloseButtonInteractable()) << "no touch before loop has run once";
  EXPECT_FALSE(view->IsTouchPromptShown());
  // Another 1.1 seconds bring the time to 2.3, past the end of the first loop at about 2.05. From
  // here on the view takes touches.
  frames.StepSeconds(DirectingPackageModel::kLoopSeconds + 0.1);
  EXPECT_EQ(view->CurState(), DirectingState::loop) << "the directing waits for the touch";
  EXPECT_TRUE(view->IsCloseButtonInteractable());
  EXPECT_TRUE(view->IsTouchPromptShown());
  // Three further loops' time shows that loop repeats and does not run on into end by itself.
  frames.StepSeconds(3.0);
  EXPECT_EQ(view->CurState(), DirectingState::loop);

  // The first touch only moves the directing on to end, so nothing has been reported yet.
  view->OnClickClose();
  EXPECT_EQ(view->CurState(), DirectingState::end);
  EXPECT_FALSE(view->IsTouchPromptShown());
  EXPECT_FALSE(view->IsJackpotShown());
  EXPECT_TRUE(view->IsSkipHintShown());
  EXPECT_TRUE(closes.empty());
  // End lasts 0.8 seconds, so the second touch falls in the middle of it.
  frames.StepSeconds(0.2);
  view->OnClickClose();
  EXPECT_EQ(closes.size(), 1u) << "the skip during end hides the view and reports its close";
  frames.Step();
  EXPECT_FALSE(UIDirectingPackageOpen::IsOpened());
  // Long enough for the remaining 0.6 seconds of end and its one-second delay, had the phase gone
  // on: a stopped phase must not report the close again.
  frames.StepSeconds(2.0);
  EXPECT_EQ(closes.size(), 1u);
}

TEST_F(DirectingOpenTest, ADirectingWhoseModelDoesNotLoadEndsAndReportsItsClose) {
  // The two kinds wait differently before start, a quarter and a tenth of a second; 0.4 seconds
  // cover both.
  for (const DirectingView kind : {DirectingView::PackageOpen, DirectingView::CostumePackageOpen}) {
    closes.clear();
    // Touch-to-open is requested as well: with no model there is no loop to wait in, and the
    // directing must end without a touch.
    IDirectingUI* view = MirelDirectingUI::ShowDirectUI(
        Request(kind, "FX/Test/missing", true, 0, 0, "opening"), nullptr);
    ASSERT_NE(view, nullptr);
    frames.StepSeconds(0.4);
    EXPECT_EQ(closes, std::vector<std::string>{"opening"}) << static_cast<int>(kind);
    frames.Step();
    EXPECT_FALSE(UIDirectingPackageOpen::IsOpened());
    EXPECT_FALSE(UIDirectingCostumePackageOpen::IsOpened());
  }
}

TEST_F(DirectingOpenTest, ACutScenePathIsStartedByTheCutScenePlayerAndPlaysAsTheModel) {
  UIDirectingPackageOpen* view = Package(Request(DirectingView::PackageOpen, "Cut/Events/box_open", false));
  ASSERT_NE(view, nullptr);
  // The recording service notes the call. The view becomes ready only when the player hands the
  // started model back, so the next check covers that callback too.
  EXPECT_TRUE(camera.Has("PlayCreateActor(INGAME,0)"));
  ASSERT_TRUE(view->IsReady());
  EXPECT_NE(view->DirectingObject()->transform()->parent(), view->_transformTarget.Get())
      << "a cut scene plays in the world, not under the view";
  // 2.2 seconds in all, while start and end are over at about 1.85: the cut scene goes through the
  // same phases as a model under the view.
  frames.StepSeconds(0.3 + DirectingPackageModel::kStartSeconds + DirectingPackageModel::kEndSeconds + 0.3);
  EXPECT_EQ(closes.size(), 1u);
}

TEST_F(DirectingOpenTest, ABoxWithoutItsModelEndsAndTheRequestItsEndSendsPlaysOnInTheSameView) {
  DirectingHandles handles;
  int pick = 0;
  DirectingData box = Request(DirectingView::CostumePackageOpen, "FX/Test/missing", false, 0, 0, "opening");
  // The second request is sent from inside the first one's close callback, while the first
  // directing is still ending.
  box.closeEvent = [&](const std::string& context) {
    closes.push_back(context);
    pick = handles.Show(Request(DirectingView::CostumePackageOpen, kBox, false, 0, 0, "costume"), nullptr);
  };
  ASSERT_NE(handles.Show(box, nullptr), 0);
  // Just past the tenth of a second after which a directing without a model gives up.
  frames.StepSeconds(0.15);
  ASSERT_EQ(closes, std::vector<std::string>{"opening"});
  ASSERT_NE(pick, 0);
  // Holds because the ended box closes its view before it calls back. The other way round, that
  // close would hit the view the costume has just taken.
  EXPECT_TRUE(handles.IsOpen(pick)) << "the ended box closed the costume's view";
  // The costume's own delay began within the previous step, so 1.05 seconds more are enough for
  // its 0.1 of delay and 0.8 of start.
  frames.StepSeconds(0.15 + DirectingPackageModel::kStartSeconds + 0.1);
  EXPECT_EQ(closes, (std::vector<std::string>{"opening", "costume"}));
}

TEST_F(DirectingOpenTest, TheLoadCallbackOfTheShowRunsForAModelThatLoadedWithTheData) {
  int loaded = 0;
  std::vector<std::string> modelLoads;
  DirectingData data = Request(DirectingView::PackageOpen, kBox, false);
  data.onLoadedEvent = [&](const std::string& context, engine::SceneObject* model) {
    // The request has no context, so the entry begins with the colon.
    modelLoads.push_back(context + (model ? ":model" : ":none"));
  };
  // The model has loaded before the show's callback is handed over, so the callback must be run on
  // arrival, and only once. The data's own load callback ran earlier.
  ASSERT_NE(MirelDirectingUI::ShowDirectUI(data, nullptr, [&] { ++loaded; }), nullptr);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(modelLoads, std::vector<std::string>{":model"});
}

TEST_F(DirectingOpenTest, HidingSetsTheTimeScaleBackToOne) {
  UIDirectingPackageOpen* view = Package(Request(DirectingView::PackageOpen, kBox, false));
  ASSERT_NE(view, nullptr);
  // Changed after the show, so that only Hide can have set it back.
  engine::Time::SetTimeScale(0.5f);
  view->Hide();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DirectingOpenTest, APickedCostumeShowsItsOwnRarityAndTheBoxAtLeastThree) {
  struct Case {
    DirectingView view;
    const char* context;
    int rarity;
    const char* rare;
  };
  // Each view has its own word for a picked item. The summon view given "costume" therefore treats
  // the request as a box and raises 1 to 3, while "summon" keeps 1. A box with 5 is above the
  // minimum and shows 5.
  for (const Case& c : {Case{DirectingView::CostumePackageOpen, "costume", 1, "fx_rare1"},
                        Case{DirectingView::CostumePackageOpen, "opening", 1, "fx_rare3"},
                        Case{DirectingView::SummonPackageOpen, "summon", 1, "fx_rare1"},
                        Case{DirectingView::SummonPackageOpen, "costume", 1, "fx_rare3"},
                        Case{DirectingView::CostumePackageOpen, "opening", 5, "fx_rare5"}}) {
    auto* view = dynamic_cast<DirectingUICore*>(
        MirelDirectingUI::ShowDirectUI(Request(c.view, kBox, false, c.rarity, 0, c.context), nullptr));
    ASSERT_NE(view, nullptr);
    for (const char* rare : {"fx_rare1", "fx_rare3", "fx_rare5"})
      EXPECT_EQ(Shown(view->DirectingObject(), rare), std::string(rare) == c.rare) << c.context << " " << rare;
    view->Hide();
    frames.Step();
  }
}

TEST_F(DirectingOpenTest, ACostumeStepClosesWhenStartHasPlayedAndThenReportsItsContext) {
  // The last argument turns the skip hint off, which the first check confirms before any time
  // passes.
  auto* view = dynamic_cast<UIDirectingCostumePackageOpen*>(MirelDirectingUI::ShowDirectUI(
      Request(DirectingView::CostumePackageOpen, kBox, false, 2, 0, "costume_opening", false), nullptr));
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->IsSkipHintShown());
  // The delay here is 0.1 seconds, shorter than the package's, so start is already playing at
  // 0.15.
  frames.StepSeconds(0.15);
  EXPECT_EQ(view->CurState(), DirectingState::start);
  EXPECT_TRUE(RootShown(*view));
  EXPECT_FALSE(view->IsCloseButtonInteractable()) << "the requesting panel's own buttons skip";
  // Start ends at about 0.9 and the time is now 1.05. This directing closes there and plays
  // neither loop nor end.
  frames.StepSeconds(DirectingPackageModel::kStartSeconds + 0.1);
  EXPECT_EQ(closes, std::vector<std::string>{"costume_opening"});
  frames.Step();
  EXPECT_FALSE(UIDirectingCostumePackageOpen::IsOpened());
}

TEST_F(DirectingOpenTest, ASkipOfTheRequestingPanelClosesTheCostumeStepAndReportsIt) {
  auto* view = dynamic_cast<UIDirectingSummonPackageOpen*>(MirelDirectingUI::ShowDirectUI(
      Request(DirectingView::SummonPackageOpen, kBox, false, 0, 0, "summon"), nullptr));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsSkipHintShown());
  // Start runs from about 0.1 to 0.9 seconds, so the click comes while it plays. The request has
  // no touch-to-open, so the click closes at once.
  frames.StepSeconds(0.3);
  view->OnClickClose();
  EXPECT_EQ(closes, std::vector<std::string>{"summon"});
  // Start would have finished within this time; its end must not be reported after the close.
  frames.StepSeconds(2.0);
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_FALSE(UIDirectingSummonPackageOpen::IsOpened());
}

TEST_F(DirectingOpenTest, AHandleHiddenEarlyReportsItsCloseOnceAndALaterRequestTakesAOneAtATimeView) {
  DirectingHandles handles;
  const int first = handles.Show(Request(DirectingView::PackageOpen, "FX/Test/box", false), nullptr);
  ASSERT_NE(first, 0);
  EXPECT_TRUE(UIDirectingPackageOpen::IsOpened()) << "the path gets its extension";
  // Still inside the quarter-second delay, so no phase has played when the handle is hidden.
  frames.StepSeconds(0.1);
  handles.Hide(first);
  EXPECT_EQ(closes.size(), 1u) << "hidden before it started, the directing still reports its end";
  // The handle is already forgotten, so the second call does nothing.
  handles.Hide(first);
  frames.StepSeconds(3.0);
  EXPECT_EQ(closes.size(), 1u);
  EXPECT_FALSE(UIDirectingPackageOpen::IsOpened());

  closes.clear();
  const int box = handles.Show(Request(DirectingView::CostumePackageOpen, kBox, false, 0, 0, "opening"), nullptr);
  // The box is hidden during start, before it could report its close by itself.
  frames.StepSeconds(0.2);
  handles.Hide(box);
  EXPECT_EQ(closes, std::vector<std::string>{"opening"});
  const int pick = handles.Show(Request(DirectingView::CostumePackageOpen, kBox, false, 0, 0, "costume"), nullptr);
  EXPECT_TRUE(handles.IsOpen(pick));
  // The old handle stays closed even though a view of the same class is open again.
  EXPECT_FALSE(handles.IsOpen(box));
  frames.StepSeconds(0.15 + DirectingPackageModel::kStartSeconds + 0.1);
  EXPECT_EQ(closes, (std::vector<std::string>{"opening", "costume"}));
  // An empty path means no model, and the wrapped close callback is empty too, so the directing
  // ends on its own and adds nothing to `closes`.
  EXPECT_EQ(handles.Show(DirectingData{}, nullptr) != 0, true) << "an empty request still opens and ends";
  frames.StepSeconds(0.4);
  EXPECT_EQ(closes.size(), 2u) << "no close callback was given";
}

}  // namespace
