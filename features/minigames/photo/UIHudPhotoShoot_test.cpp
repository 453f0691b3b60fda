/*
 * Runs the photo HUD and its filter view in a widget test bed and checks what they ask of the
 * services around them. The fixture packs both templates, registers both views and puts recorders
 * in place of the actors and the texts. A test opens a view, works its controls, steps the frames
 * and then reads the recorded calls or state. Frame steps matter throughout: closing, focus
 * changes and captures are checked only after the frames have moved on. The filter choices live in
 * DataPhotoShootMain and not in a view, so they outlast the views that set them.
 */
#include "features/minigames/photo/UIHudPhotoShoot.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/camera/Screen.h"
#include "engine/device/GraphicsCapabilities.h"
#include "engine/render/soft/ScreenCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/RichTextDropdown.h"
#include "engine/ui/RichTextInputField.h"
#include "features/minigames/photo/DataPhotoShootMain.h"
#include "features/minigames/photo/UIHudPhotoShootSettingFilter.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIViewState.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Data::PhotoShoot::DataPhotoShootMain;
using UI::HUD::PhotoShoot::UIHudPhotoShoot;
using UI::HUD::PhotoShoot::UIHudPhotoShootSettingFilter;
using Filter = UIHudPhotoShootSettingFilter;

// The id of the player's own actor; it comes back as the 77 in the recorded speech bubble calls.
constexpr int kMe = 77;

class PhotoShootTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // A small screen keeps the pixel comparisons short. The capture tests rely on these numbers
    // for picture sizes and row indices.
    engine::Screen::SetResolution(64, 48);
    AddTemplate(std::string(UIHudPhotoShoot::kTemplatePath) + ".template", UIHudPhotoShoot::kBuilder,
                [](engine::SceneObject& root) { UIHudPhotoShoot::BuildTemplate(root); });
    AddTemplate(std::string(Filter::kTemplatePath) + ".template", Filter::kBuilder,
                [](engine::SceneObject& root) { Filter::BuildTemplate(root); });
    // Packs the templates added above, so both must be added before this call.
    Pack();
    // The registrations below go through the manager, so set-up stops here if there is none.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    Core::UI::Manager::Register<UIHudPhotoShoot>();
    Core::UI::Manager::Register<Filter>();
    actors.controlActorId = kMe;
    // The player's actor has to be spawned for the bubble to open; one test clears this to check
    // the opposite.
    actors.spawned[kMe] = {};
    // Any position will do: having one is what makes the filter view treat the game camera as
    // present.
    camera.gameCamera = engine::Vector3{};
    // The effect layer starts enabled, so the effect toggle is expected to be on at first opening.
    camera.cameraLayers = {"Default", Filter::kEffectLayer};
    strings.texts = {{"photo_filter_option_actor_all", "All"},
                     {"photo_filter_option_actor_me", "Me"},
                     {"photo_filter_option_actor_null", "Nobody"}};
  }

  // Steps one frame after opening, so that the tests look at a view that has been through a frame.
  UIHudPhotoShoot* Open() {
    UIHudPhotoShoot* view = UIHudPhotoShoot::OpenAndGet();
    frames.Step();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one. Tests that need the pointer check it themselves.
    EXPECT_NE(view, nullptr);
    return view;
  }
  Filter* OpenFilter() {
    Filter* view = Filter::OpenAndGet();
    frames.Step();
    return view;
  }
  // Gives the last setting recorded for a category, or 0 if there was none. The count check keeps
  // a mere lookup from adding an entry to the map.
  int Shown(int category) { return actors.screenShotEnable.count(category) ? actors.screenShotEnable[category] : 0; }

  RecordingActors actors;
  // Declared after its recorder because it holds the recorder's address. Members are destroyed in
  // reverse order, so the face goes before the object it points to.
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  // The main scene's canvas root switches, in call order.
  std::vector<std::string> CanvasRootCalls() const {
    // Picks out one kind of call by its prefix, with the argument kept in the text, so that tests
    // can compare both the values and their order.
    std::vector<std::string> out;
    for (const std::string& c : core_.calls)
      if (c.starts_with("SetMainSceneCanvasRootActive")) out.push_back(c);
    return out;
  }
};

TEST_F(PhotoShootTest, OpeningAppliesTheStoredFiltersAndClosingShowsEveryActorAgain) {
  // Set before the view opens, so the result below can only come from the stored choice being
  // applied on opening.
  DataPhotoShootMain::SetPcView(1);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(UI::Util::UIViewState::IsPhotoShoot());
  EXPECT_EQ(Shown(DataPhotoShootMain::PC), DataPhotoShootMain::SUB_MINE);
  EXPECT_EQ(Shown(DataPhotoShootMain::MONSTER), DataPhotoShootMain::SUB_ALL);
  // The action group is off while the view is open and back on after closing; Escape is switched
  // on separately.
  EXPECT_FALSE(camera.activeGroups.contains(InputActionGroup::PhotoShoot));
  EXPECT_TRUE(camera.Has("SetInputActive(true,Escape)"));
  EXPECT_TRUE(hud.Has("OpenCharacterInfoHud(under a view)"));

  Filter* filter = OpenFilter();
  ASSERT_NE(filter, nullptr);
  ASSERT_EQ(filter->_richTextDropDownCharacter->options().size(), 3u);
  EXPECT_EQ(filter->_richTextDropDownCharacter->options()[2].text, "Nobody");
  // The dropdown starts on the stored index, not on its first row.
  EXPECT_EQ(filter->_richTextDropDownCharacter->value(), 1);
  // This goes through the listener, so both the stored value and the actors must change: index 2
  // becomes SUB_NONE.
  filter->_richTextDropDownCharacter->SetValue(2);
  EXPECT_EQ(DataPhotoShootMain::PcView(), 2);
  EXPECT_EQ(Shown(DataPhotoShootMain::PC), DataPhotoShootMain::SUB_NONE);

  UIHudPhotoShoot::CloseAll(true);
  frames.Step();
  EXPECT_FALSE(UI::Util::UIViewState::IsPhotoShoot());
  // Closing shows everyone through the ALL category and leaves the stored choice of 2 as it was.
  EXPECT_EQ(Shown(DataPhotoShootMain::ALL), DataPhotoShootMain::SUB_ALL);
  EXPECT_TRUE(camera.activeGroups.contains(InputActionGroup::PhotoShoot));
  EXPECT_TRUE(hud.Has("OpenCharacterInfoHud(own layer)"));
  EXPECT_EQ(DataPhotoShootMain::PcView(), 2) << "the choice lasts for the app's run";
}

TEST_F(PhotoShootTest, MonsterAndNpcTogglesAndTheEffectLayer) {
  Open();
  Filter* filter = OpenFilter();
  EXPECT_TRUE(filter->_elementToggleEffect->IsToggle());
  // The second argument is true so that the listener runs as it does for a player's press.
  filter->_elementToggleMonster->SetToggle(false, true);
  EXPECT_FALSE(DataPhotoShootMain::MonsterView());
  EXPECT_EQ(Shown(DataPhotoShootMain::MONSTER), DataPhotoShootMain::SUB_NONE);
  filter->_elementToggleNpc->SetToggle(false, true);
  EXPECT_EQ(Shown(DataPhotoShootMain::NPC), DataPhotoShootMain::SUB_NONE);
  filter->_elementToggleEffect->SetToggle(false, true);
  EXPECT_FALSE(camera.cameraLayers.contains(Filter::kEffectLayer));
  UIHudPhotoShoot::CloseAll(true);
  frames.Step();
  EXPECT_FALSE(camera.cameraLayers.contains(Filter::kEffectLayer)) << "closing leaves the effects off";
  Open();
  filter = OpenFilter();
  // The two toggles come back off from different sources: this one from the camera's layers, the
  // monster one from DataPhotoShootMain.
  EXPECT_FALSE(filter->_elementToggleEffect->IsToggle());
  EXPECT_FALSE(filter->_elementToggleMonster->IsToggle());
  EXPECT_EQ(Shown(DataPhotoShootMain::MONSTER), DataPhotoShootMain::SUB_NONE);
}

TEST_F(PhotoShootTest, BubbleTextIsKeptWhileOffShownWhenOnAndFollowsEdits) {
  UIHudPhotoShoot* view = Open();
  engine::RichTextInputField* input = view->_richTextInputFieldSpeechBubble.Get();
  // Typed while the bubble is off: the text is kept in the view, but nothing is sent to the HUD
  // yet.
  input->SetText("hello");
  EXPECT_EQ(view->_bubbleText, "hello");
  EXPECT_EQ(hud.Count("ShowSpeechBubble"), 0);
  view->_elementToggleSpeechBubble->SetToggle(true, true);
  EXPECT_TRUE(hud.Has("ShowSpeechBubble(77,hello,0,)"));
  input->SetText("<color=red>hi");
  // A zero-width space (the UTF-8 bytes E2 80 8B) after the bracket keeps the typed tag from being
  // read as one. The literal is split because a hex escape takes in every hex digit that follows,
  // and the "c" of "color" would be one of them.
  EXPECT_EQ(hud.calls.back(), "ShowSpeechBubble(77,<\xE2\x80\x8B" "color=red>hi,0,)") << "typed tags stay text";
  view->_elementToggleSpeechBubble->SetToggle(false, true);
  EXPECT_TRUE(hud.Has("CloseSpeechBubble(77)"));
}

TEST_F(PhotoShootTest, WithoutThePlayersActorTheBubbleToggleChangesNothing) {
  // Cleared before opening, so the view never sees an actor to put the bubble on.
  actors.spawned.clear();
  UIHudPhotoShoot* view = Open();
  view->_elementToggleSpeechBubble->SetToggle(true, true);
  // The toggle was switched on, yet the view's own flag must stay false, as no bubble was opened.
  EXPECT_FALSE(view->_isOpenedSpeechBubble);
  EXPECT_EQ(hud.Count("ShowSpeechBubble"), 0);
}

TEST_F(PhotoShootTest, TypingInTheBubbleBlocksInputUntilTheFieldLosesTheFocus) {
  UIHudPhotoShoot* view = Open();
  engine::RichTextInputField* input = view->_richTextInputFieldSpeechBubble.Get();
  input->ActivateInputField();
  frames.Step(2);
  EXPECT_TRUE(camera.blockAllInput);
  input->DeactivateInputField();
  frames.Step(2);
  EXPECT_FALSE(camera.blockAllInput);
  // Takes the focus again so that the view is closed in the middle of typing. Without a release on
  // close, the input would stay blocked with no field left to free it.
  input->ActivateInputField();
  frames.Step(2);
  UIHudPhotoShoot::CloseAll(true);
  frames.Step();
  EXPECT_FALSE(camera.blockAllInput) << "closing while typing gives the input back";
}

TEST_F(PhotoShootTest, EmoticonPanelAndBottomBar) {
  UIHudPhotoShoot* view = Open();
  view->_transformChatOffsetTarget->SetLocalPosition({0, 120, 0});
  view->_transformBottom->SetLocalPosition({0, 10, 0});
  UIHudPhotoShoot::CloseAll(true);
  frames.Step();
  view = Open();
  // Both heights are read from the view, so the checks do not depend on the template's numbers.
  const float origin = view->_originChatOffsetPosition.y;
  const float target = view->_targetChatOffsetPosition.y;
  view->_buttonEmotion->onClick.Invoke();
  EXPECT_TRUE(chat.emoticonPanelOpen);
  view->SetChatOffset(true);
  // The bar moves by a tween, so time has to pass before it stands at its target; the extra frame
  // lets the end position be applied.
  frames.StepSeconds(0.1);
  frames.Step();
  EXPECT_FLOAT_EQ(view->_transformBottom->localPosition().y, target);
  // The same button closes the panel when it is open.
  view->_buttonEmotion->onClick.Invoke();
  EXPECT_FALSE(chat.emoticonPanelOpen);
  view->SetChatOffset(false);
  frames.StepSeconds(0.1);
  frames.Step();
  EXPECT_FLOAT_EQ(view->_transformBottom->localPosition().y, origin);
  // Opens the panel once more, to check that hiding the controls closes it too.
  view->_buttonEmotion->onClick.Invoke();
  view->_elementToggleUiActive->SetToggle(false, true);
  EXPECT_FALSE(view->_sceneObjectRoot->activeSelf());
  EXPECT_FALSE(chat.emoticonPanelOpen);
}

TEST_F(PhotoShootTest, ACaptureLeavesTheControlsOutAndKeepsOnlyTheLatestPicture) {
  UIHudPhotoShoot* view = Open();
  // Taken with the controls on screen, for the last comparison: it shows that equality with the
  // bare screen means something.
  const engine::RgbaImage withControls = engine::ScreenCapture::CapturePicture();
  view->_buttonPhotoShoot->onClick.Invoke();
  // The attribution event is written at the press itself, before any frame has passed; the picture
  // follows one frame later.
  ASSERT_EQ(platform.attributionWrites.size(), 1u);
  EXPECT_EQ(platform.attributionWrites[0].first, "q7wex3");
  EXPECT_FALSE(platform.attributionWrites[0].second);
  frames.Step();
  ASSERT_EQ(platform.photoShares.size(), 1u);
  const auto first = platform.photoShares[0];
  EXPECT_EQ(first->width(), 64);
  EXPECT_EQ(first->height(), 48);
  EXPECT_FALSE(view->_sceneObjectShooter->activeSelf());

  // The picture is the screen without the photo controls, upright.
  UIHudPhotoShoot::CloseAll(true);
  frames.Step();
  const engine::RgbaImage without = engine::ScreenCapture::CapturePicture();
  const auto& rgb = first->rgbPixels();
  int differ = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const auto p = without.At(x, y);
      // The shared picture stores its rows from the bottom, while the captured screen counts from
      // the top, so row y is found at 47 - y. The top left pixel (0, 0) is at (47 * 64 + 0) * 3 =
      // 9024.
      const std::size_t i = (static_cast<std::size_t>(47 - y) * 64 + static_cast<std::size_t>(x)) * 3;
      // A pixel counts once, however many of its three channels differ.
      differ += (rgb[i] != p.r || rgb[i + 1] != p.g || rgb[i + 2] != p.b) ? 1 : 0;
    }
  EXPECT_EQ(differ, 0);
  EXPECT_NE(withControls.bytes(), without.bytes()) << "the controls do draw while open";

  view = Open();
  view->_buttonPhotoShoot->onClick.Invoke();
  frames.Step();
  view->_buttonPhotoShoot->onClick.Invoke();
  frames.Step();
  ASSERT_EQ(platform.photoShares.size(), 3u);
  // Compares the pointers: the view must hold the very picture shared last, after two captures in
  // the same view.
  EXPECT_EQ(view->_screenImage, platform.photoShares[2]);
}

TEST_F(PhotoShootTest, ACaptureCutShortByClosingLeavesTheLayerShown) {
  UIHudPhotoShoot* view = Open();
  view->_buttonPhotoShoot->onClick.Invoke();
  // The layer is hidden as soon as the button is pressed, which opens the gap that this test
  // closes the view in.
  EXPECT_FALSE(Core::UI::Manager::GetLayer(Core::UI::Layer::PhotoShoot)->IsEnable());
  // Closes before the frame in which the capture would finish, so no picture may be shared and the
  // close has to undo the hiding.
  UIHudPhotoShoot::CloseAll(true);
  frames.Step();
  EXPECT_TRUE(platform.photoShares.empty());
  EXPECT_TRUE(Core::UI::Manager::GetLayer(Core::UI::Layer::PhotoShoot)->IsEnable());
  // Exactly one switch off and one back on: the canvases are restored, and not twice.
  EXPECT_EQ(CanvasRootCalls(), (std::vector<std::string>{"SetMainSceneCanvasRootActive(false)",
                                                  "SetMainSceneCanvasRootActive(true)"}));
}

TEST_F(PhotoShootTest, TheMainScenesCanvasesAreHiddenForTheCapturedFrameOnly) {
  UIHudPhotoShoot* view = Open();
  // Opening the view alone must leave the main scene's canvases as they are.
  EXPECT_TRUE(CanvasRootCalls().empty());
  view->_buttonPhotoShoot->onClick.Invoke();
  // Hidden before the frame is drawn, shown again once it is read back.
  EXPECT_EQ(CanvasRootCalls(), std::vector<std::string>{"SetMainSceneCanvasRootActive(false)"});
  EXPECT_TRUE(platform.photoShares.empty());
  frames.Step();
  ASSERT_EQ(platform.photoShares.size(), 1u);
  EXPECT_EQ(CanvasRootCalls(), (std::vector<std::string>{"SetMainSceneCanvasRootActive(false)",
                                                  "SetMainSceneCanvasRootActive(true)"}));
  UIHudPhotoShoot::CloseAll(true);
  frames.Step();
  EXPECT_EQ(CanvasRootCalls().size(), 2u) << "a finished capture has nothing to restore on close";
}

TEST_F(PhotoShootTest, ACapturedPictureIsUprightOnEveryGraphicsDevice) {
  // A red mark over the screen's top left corner.
  engine::SceneObject* mark = engine::SceneObject::CreateWith<engine::RectTransform>("Mark", canvas->transform());
  engine::RectTransform* rect = engine::RectTransform::Of(mark);
  // Anchor and pivot both sit at the top left, so the 16 by 8 mark covers the screen's eight top
  // rows. Counted from the bottom, those are rows 40 to 47.
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({16, 8});
  rect->SetAnchoredPosition({0, 0});
  mark->AddComponent<engine::Image>()->SetColor(engine::Color(1, 0, 0, 1));
  using Device = engine::GraphicsDeviceType;
  // Covers devices that need the rows swapped and devices that do not; the picture has to come out
  // the same on each.
  for (const Device device : {Device::Null, Device::Direct3D11, Device::Vulkan, Device::Metal}) {
    engine::GraphicsCapabilities::Current().graphicsDeviceType = device;
    UIHudPhotoShoot* view = Open();
    view->_buttonPhotoShoot->onClick.Invoke();
    frames.Step();
    ASSERT_FALSE(platform.photoShares.empty());
    // Rows from the bottom: row 44 is the fourth from the screen's top.
    const std::vector<std::uint8_t>& rgb = platform.photoShares.back()->rgbPixels();
    // Reads the first of a pixel's three bytes: for (4, 44) that is (44 * 64 + 4) * 3 = 8460.
    const auto red = [&](int x, int row) { return rgb[(static_cast<std::size_t>(row) * 64 + x) * 3]; };
    EXPECT_GT(red(4, 44), 200) << static_cast<int>(device);
    // Row 3 mirrors row 44 (47 - 44). In a picture left upside down the mark would be found here.
    EXPECT_LT(red(4, 3), 100) << static_cast<int>(device);
    UIHudPhotoShoot::CloseAll(true);
    frames.Step();
  }
  // The capabilities are shared state, so the headless device is put back for the tests that
  // follow.
  engine::GraphicsCapabilities::Current().graphicsDeviceType = Device::Null;
}

TEST_F(PhotoShootTest, PicturesReadBackUpsideDownAreTurnedUpright) {
  engine::Texture2D picture("p", 1, 2);
  // Two rows of one pixel each, so the first byte tells which row is at the start: 1 as made, 2
  // after a swap.
  picture.SetRgbPixels({1, 1, 1, 2, 2, 2});
  UIHudPhotoShoot::FlipYTextureVertically(picture);
  EXPECT_EQ(picture.rgbPixels()[0], 1) << "the headless device reads back upright";
  engine::GraphicsCapabilities::Current().graphicsDeviceType = engine::GraphicsDeviceType::Direct3D11;
  UIHudPhotoShoot::FlipYTextureVertically(picture);
  EXPECT_EQ(picture.rgbPixels()[0], 2);
  engine::GraphicsCapabilities::Current().graphicsDeviceType = engine::GraphicsDeviceType::Vulkan;
  UIHudPhotoShoot::FlipYTextureVertically(picture);
  // Still 2 from the Direct3D step: Vulkan leaves the rows alone, whereas another swap would bring
  // the 1 back.
  EXPECT_EQ(picture.rgbPixels()[0], 2);
}

// Every control of the photo HUD and of its filter view takes a press at
// its centre: none lies on another, and no part of the view covers them.
// A press in the filter window's middle stays in it; the view's outside
// area lies around it.
TEST_F(PhotoShootTest, EveryControlTakesAPressAtItsCentre) {
  using engine::testing::UiTestScene;
  using Controls = std::vector<std::pair<std::string, engine::SceneObject*>>;
  // The size the filter's template is laid out for, so that its offsets fall where they were
  // designed to.
  engine::Screen::SetResolution(1920, 1080);
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  const auto onScreen = [&](engine::SceneObject* view) {
    // False keeps the view's local placement under the new parent instead of its place in the
    // world.
    view->transform()->SetParent(screen->transform(), false);
    frames.Step();
  };
  const auto expectTaken = [](const Controls& controls) {
    for (const auto& [name, control] : controls) {
      // Checked first, since a control that is not active could not take a press, and the failure
      // would look like a covered one.
      ASSERT_TRUE(control->activeInHierarchy()) << name;
      // The taker has to be the control's own object, not a child or anything lying over it.
      EXPECT_EQ(UiTestScene::TakerAtCentreOf(control), control) << name;
    }
  };
  UIHudPhotoShoot* view = Open();
  ASSERT_NE(view, nullptr);
  onScreen(view->sceneObject());
  expectTaken({{"close", view->_buttonClose->sceneObject()},
               {"filter", view->_buttonSettingFilter->sceneObject()},
               {"capture", view->_buttonPhotoShoot->sceneObject()},
               {"emotion", view->_buttonEmotion->sceneObject()},
               {"bubble text", view->_richTextInputFieldSpeechBubble->sceneObject()},
               {"bubble toggle", view->_elementToggleSpeechBubble->sceneObject()},
               {"controls toggle", view->_elementToggleUiActive->sceneObject()}});

  Filter* filter = OpenFilter();
  ASSERT_NE(filter, nullptr);
  onScreen(filter->sceneObject());
  expectTaken({{"filter close", filter->_buttonClose->sceneObject()},
               {"characters", filter->_richTextDropDownCharacter->sceneObject()},
               {"servants", filter->_richTextDropDownServant->sceneObject()},
               {"monsters", filter->_elementToggleMonster->sceneObject()},
               {"npcs", filter->_elementToggleNpc->sceneObject()},
               {"effects", filter->_elementToggleEffect->sceneObject()}});
  engine::SceneObject* outside = filter->_elementOutsideClick->sceneObject();
  engine::Transform* window = filter->sceneObject()->transform()->Find("Window");
  ASSERT_NE(window, nullptr);
  // Asks only that the outside button does not take the press, as a press it took would close the
  // view.
  EXPECT_NE(UiTestScene::TakerAtCentreOf(window->sceneObject()), outside) << "the window's middle";
  // The two areas do overlap, so the check above passes because the window lies on top and not
  // because the outside button is elsewhere.
  EXPECT_TRUE(UiTestScene::ScreenRectOf(outside).Overlaps(UiTestScene::ScreenRectOf(window->sceneObject())));
}

}  // namespace
