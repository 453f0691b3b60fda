/*
 * Builds the two launcher scenes in code: the canvas and its widgets first, then a launcher
 * component that receives references to them. The alarm box is shared by both scenes, while the
 * movie frame and the download screen belong to the first. Objects are tied together by reference
 * where a field is set and by name otherwise, so a renamed object also has to be renamed in the
 * layout text and wherever it is looked up. In both scenes the launcher's object stays inactive
 * until its fields are filled, and activating it is the last step before the launcher is returned.
 */
#include "launcher/LauncherSceneTemplate.h"

#include <string>

#include "engine/core/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "launcher/LauncherStringAsset.h"
#include "launcher/MirelLauncher.h"
#include "launcher/MirelLauncher2.h"
#include "launcher/UIAlramPanel.h"
#include "launcher/UILauncherDownloadScreen.h"
#include "launcher/UIMovieFrame.h"
#include "services/SettingsFace.h"
#include "ui/framework/UIRaycasters.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerScale.h"

using engine::SceneObject;
using engine::Transform;

namespace {

// Where the launcher's frames stand on its canvas: the status line over the
// gauge near the bottom, the version at the bottom right, the start button
// above the status line, the worker bars above it, and the alarm box's
// window in the middle with its title, message, time and buttons.
constexpr const char* kLayout =
    "Msg: 0.5 0 0.5 0 0.5 0 0 150 1400 48\n"
    "VersionString: 1 0 1 0 1 0 -24 20 700 40\n"
    "BarBack: 0.5 0 0.5 0 0.5 0 0 110 1400 24\n"
    "BarBack/Gage: 0 0 1 1 0 0.5 0 0 0 0\n"
    "RunGame: 1 0 1 0 1 0 -24 150 48 48\n"
    "SubBarBack_0: 0.5 0 0.5 0 0.5 0 0 210 1400 28\n"
    "SubBarBack_1: 0.5 0 0.5 0 0.5 0 0 240 1400 28\n"
    "SubBarBack_2: 0.5 0 0.5 0 0.5 0 0 270 1400 28\n"
    "SubBarBack_3: 0.5 0 0.5 0 0.5 0 0 300 1400 28\n"
    "StartButton: 0.5 0 0.5 0 0.5 0 0 340 480 90\n"
    "StartButton/Text: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "StartButtonBg: 0.5 0 0.5 0 0.5 0 0 340 480 90\n"
    "uiAlramPanel: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "uiAlramPanel/WindowFrame: 0.5 0.5 0.5 0.5 0.5 0.5 0 0 900 420\n"
    "uiAlramPanel/WindowFrame/Title: 0 1 1 1 0.5 1 0 -20 -60 60\n"
    "uiAlramPanel/WindowFrame/Title/TitleText: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "uiAlramPanel/WindowFrame/Message: 0 0 1 1 0.5 0.5 0 30 -80 -220\n"
    "uiAlramPanel/WindowFrame/Time: 0 0 1 0 0.5 0 0 130 -80 40\n"
    "uiAlramPanel/WindowFrame/LeftButton: 0.5 0 0.5 0 1 0 -20 30 320 80\n"
    "uiAlramPanel/WindowFrame/LeftButton/LeftButtonText: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "uiAlramPanel/WindowFrame/RightButton: 0.5 0 0.5 0 0 0 20 30 320 80\n"
    "uiAlramPanel/WindowFrame/RightButton/RightButtonText: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "uiAlramPanel/WindowFrame/CenterButton: 0.5 0 0.5 0 0.5 0 0 30 320 80\n"
    "uiAlramPanel/WindowFrame/CenterButton/CenterButtonText: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIMovieFrame: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIMovieFrame/Root: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIMovieFrame/Root/MoveFrame: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIMovieFrame/Root/MoveFrame/Movie: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIMovieFrame/Root/MoveFrame/CloseButton: 1 1 1 1 1 1 -20 -20 160 60\n"
    "UIMovieFrame/Root/MoveFrame/CloseButton/Text: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIDownloadScreen: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIDownloadScreen/Animation: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "UIDownloadScreen/Animation/Title: 0.5 0.5 0.5 0.5 0.5 0.5 0 60 1400 60\n"
    "UIDownloadScreen/Animation/Desc: 0.5 0.5 0.5 0.5 0.5 0.5 0 -10 1400 48\n";

// The movie's picture size and the frame's scale animation.
constexpr int kMovieWidth = 1280;
// Together with the width this sets the size of the texture the movie is shown from, not its size
// on screen, which comes from the stretched "Movie" row in the layout.
constexpr int kMovieHeight = 720;
constexpr float kMovieScaleSeconds = 0.3f;

// The buttons' face and the gauge's fill, over the launcher's dark canvas.
constexpr engine::Color kButtonColor{0.18f, 0.37f, 0.63f};
constexpr engine::Color kGageColor{0.85f, 0.65f, 0.13f};

// The object, made inactive.
SceneObject* Inactive(SceneObject* object) {
  // Handing the object back lets a call wrap the creation, so the object is hidden in the same
  // statement that makes it.
  object->SetActive(false);
  return object;
}

// A button on the launcher's button face with its caption label.
engine::Button* CaptionedButton(Transform* parent, const std::string& name, const std::string& captionName) {
  // The caption becomes a child of the button, which is why the layout reaches it by a path such
  // as "uiAlramPanel/WindowFrame/LeftButton/LeftButtonText".
  engine::Button* button = UiParts::Button(parent, name, kButtonColor);
  UiParts::MarkupLabel(button->transform(), captionName);
  return button;
}

}  // namespace

UIAlramPanel* LauncherSceneTemplate::AlarmBox(Transform* canvas) {
  // Built inactive: its set-up runs when the launcher first activates it.
  SceneObject* o = Inactive(UiParts::Rect(canvas, "uiAlramPanel"));
  // The component can be added before its window exists because the object is inactive; the
  // references below only have to be set before the first activation.
  auto* box = o->AddComponent<UIAlramPanel>();
  SceneObject* frame = UiParts::Rect(o->transform(), "WindowFrame");
  UiParts::MarkupLabel(UiParts::Rect(frame->transform(), "Title")->transform(), "TitleText");
  // The title, message and time labels get no reference in this method, so their names and their
  // places under the window are all that identifies them.
  UiParts::MarkupLabel(frame->transform(), "Message");
  UiParts::MarkupLabel(frame->transform(), "Time");
  box->WindowFrame = engine::Ref<SceneObject>(frame);
  box->LeftButton = engine::Ref<engine::Button>(CaptionedButton(frame->transform(), "LeftButton", "LeftButtonText"));
  box->RightButton = engine::Ref<engine::Button>(CaptionedButton(frame->transform(), "RightButton", "RightButtonText"));
  box->CenterButton =
      engine::Ref<engine::Button>(CaptionedButton(frame->transform(), "CenterButton", "CenterButtonText"));
  return box;
}

// Makes the frame in nested levels: the outer object carries the component, "Root" holds
// everything visible, and "MoveFrame" is the part that scales. The component's references are
// filled in near the end, once the children exist.
UIMovieFrame* LauncherSceneTemplate::MovieFrame(Transform* canvas) {
  SceneObject* o = UiParts::Rect(canvas, "UIMovieFrame");
  auto* movie = o->AddComponent<UIMovieFrame>();
  SceneObject* root = UiParts::Rect(o->transform(), "Root");
  SceneObject* frame = UiParts::Rect(root->transform(), "MoveFrame");
  // The frame grows in and shrinks out over a third of a second, when the
  // movie frame starts it.
  auto* scale = frame->AddComponent<TweenerScale>();
  scale->isAutoPlay_ = false;
  scale->duration_ = kMovieScaleSeconds;
  scale->repeat_ = 1;
  scale->SetEnabled(false);
  SceneObject* picture = UiParts::Rect(frame->transform(), "Movie");
  auto* player = picture->AddComponent<engine::VideoPlayer>();
  // Nothing should play when the scene comes up, as no movie has been chosen yet.
  player->playOnAwake = false;
  auto* audio = picture->AddComponent<engine::AudioSource>();
  // The movie frame holds the texture and the image gets only a raw pointer to it, so the texture
  // must not be replaced or released while the image still shows it.
  movie->_MovieRT = std::make_unique<engine::RenderTexture>(kMovieWidth, kMovieHeight, 0);
  picture->AddComponent<engine::RawImage>()->SetTexture(movie->_MovieRT.get());
  movie->_root = engine::Ref<SceneObject>(root);
  movie->_MoveFrameTransform = engine::Ref<Transform>(frame->transform());
  movie->_TweenScale = engine::Ref<TweenerScale>(scale);
  movie->_VideoPlayer = engine::Ref<engine::VideoPlayer>(player);
  movie->_AudioSource = engine::Ref<engine::AudioSource>(audio);
  // The button sits under "MoveFrame" beside the picture, so it grows and shrinks together with
  // it.
  engine::Button* close = CaptionedButton(frame->transform(), "CloseButton", "Text");
  close->onClick.Add(movie, &UIMovieFrame::OnClickedCloseButton);
  // The reference is to the button's object and not to the button component, so the movie frame
  // can switch the whole button, caption included, on or off.
  movie->_CloseButton = engine::Ref<SceneObject>(close->sceneObject());
  return movie;
}

UILauncherDownloadScreen* LauncherSceneTemplate::DownloadScreen(Transform* canvas) {
  SceneObject* o = UiParts::Rect(canvas, "UIDownloadScreen");
  SceneObject* root = UiParts::Rect(o->transform(), "Animation");
  // The screen's texts are set before its set-up hides the root.
  auto* screen = o->AddComponent<UILauncherDownloadScreen>();
  // The root is the "Animation" child, not the object that carries the component, so hiding the
  // root leaves the screen's own object active.
  screen->_root = engine::Ref<SceneObject>(root);
  UILauncherDownloadScreen::DownloadScreenTexts texts;
  texts.titleText = engine::Ref<engine::Text>(UiParts::MarkupLabel(root->transform(), "Title"));
  // Both keys have entries in the launcher's string table, reading "Downloading the game data..."
  // and "Applying the patch..." in English; a renamed key has to change in both places.
  texts.titleKey = "msg_download_db_file";
  texts.descText = engine::Ref<engine::Text>(UiParts::MarkupLabel(root->transform(), "Desc"));
  texts.descKey = "msg_apply_patch";
  screen->DownloadScreenTextList.push_back(texts);
  return screen;
}

// Works in a fixed order: the objects, then the layout over all of them, then the launcher. An
// object added after the layout step would not get its row applied.
MirelLauncher* LauncherSceneTemplate::Build() {
  // The scene's own pointer events: the alarm box and the start button are
  // pressed through it until the hand-over switches it off.
  SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  // The object is created bare and no reference to it is kept, so it can be reached only by its
  // name.
  SceneObject::Create("CrashReporter");
  SceneObject* canvas = UiParts::Rect(nullptr, "Canvas");
  canvas->AddComponent<engine::Canvas>();
  // The start button and the alarm box answer taps through the canvas's own
  // raycaster.
  UIRaycasters::AddRoot(canvas);
  Transform* c = canvas->transform();
  SceneObject* panel = Inactive(UiParts::Rect(c, "Panel"));
  engine::Text* msg = UiParts::MarkupLabel(c, "Msg");
  engine::Text* version = UiParts::MarkupLabel(c, "VersionString");
  SceneObject* barBack = UiParts::Rect(c, "BarBack");
  engine::Image* gage = UiParts::Image(barBack->transform(), "Gage");
  gage->SetColor(kGageColor);
  // No reference is kept to the loading mark either, so its name has to stay as it is.
  UiParts::Image(c, "RunGame");
  // The layout text has rows for "SubBarBack_0" to "SubBarBack_3", so a larger MAX_DOWNLOAD_THREAD
  // also needs further rows; bar 3 stands at height 300, 30 above bar 2.
  for (int i = 0; i < MirelLauncher::MAX_DOWNLOAD_THREAD; ++i) {
    SceneObject* bar = UiParts::Rect(c, "SubBarBack_" + std::to_string(i));
    UiParts::Image(bar->transform(), "Bar");
    UiParts::MarkupLabel(bar->transform(), "Text");
  }
  // The button's own face takes the press; its background shows apart.
  SceneObject* start = Inactive(UiParts::Button(c, "StartButton", kButtonColor)->sceneObject());
  engine::Text* startText = UiParts::MarkupLabel(start->transform(), "Text");
  // The background is a sibling of the button and not its child, so showing the button does not
  // show it; the launcher gets a separate reference to each.
  SceneObject* startBg = Inactive(UiParts::Rect(c, "StartButtonBg"));
  // Both titles start active and have no row in the layout text.
  SceneObject* titleKor = UiParts::Rect(c, "Title_Kor");
  SceneObject* titleEng = UiParts::Rect(c, "Title_Eng");
  UIAlramPanel* box = AlarmBox(c);
  UIMovieFrame* movie = MovieFrame(c);
  UILauncherDownloadScreen* screen = DownloadScreen(c);
  std::string error;
  // Row paths start from the canvas, so "BarBack/Gage" is the gauge made above. A failure is only
  // logged, and the scene is still built and returned.
  if (!engine::RectLayout::ApplyAll(*c, kLayout, &error)) engine::Log::Warning("Launcher", "{}", error);

  // The launcher wakes last, when the scene's objects exist.
  SceneObject* host = SceneObject::Create(MirelLauncher::kObjectName);
  // Adding the component to an active object would let the launcher wake with empty references;
  // while the host is inactive, the wake-up is held back until the fields below are set.
  host->SetActive(false);
  auto* launcher = host->AddComponent<MirelLauncher>();
  launcher->msg = engine::Ref<engine::Text>(msg);
  launcher->gage = engine::Ref<engine::Image>(gage);
  launcher->versionString = engine::Ref<engine::Text>(version);
  // The launcher gets its own copy of the table as JSON text; nothing is parsed at this point.
  launcher->strings = std::string(LauncherStringAsset::Text());
  launcher->_Panel = engine::Ref<SceneObject>(panel);
  // Finds the object created at the top of this method, so the two names must match.
  launcher->_EventSystem = engine::Ref<SceneObject>(SceneObject::Find("EventSystem"));
  launcher->uiAlramPanel = engine::Ref<UIAlramPanel>(box);
  launcher->uiMovieFrame = engine::Ref<UIMovieFrame>(movie);
  launcher->uiDownloadScreen = engine::Ref<UILauncherDownloadScreen>(screen);
  launcher->_StartButton = engine::Ref<SceneObject>(start);
  launcher->_StartButtonText = engine::Ref<engine::Text>(startText);
  launcher->_StartButtonBg = engine::Ref<SceneObject>(startBg);
  launcher->Title_Kor = engine::Ref<SceneObject>(titleKor);
  launcher->Title_Eng = engine::Ref<SceneObject>(titleEng);
  host->SetActive(true);
  return launcher;
}

// Follows the same order as Build with fewer widgets: there is no start button, movie frame or
// download screen. It does not apply the layout text, so the positions in it, the alarm box rows
// included, have no effect on this scene.
MirelLauncher2* LauncherSceneTemplate::BuildSecond() {
  // The alarm box's buttons are pressed through the scene's own pointer
  // events.
  SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  SceneObject* canvas = UiParts::Rect(nullptr, "Canvas");
  canvas->AddComponent<engine::Canvas>();
  // The start button and the alarm box answer taps through the canvas's own
  // raycaster.
  UIRaycasters::AddRoot(canvas);
  Transform* c = canvas->transform();
  engine::Text* msg = UiParts::MarkupLabel(c, "Msg");
  engine::Text* comment = UiParts::MarkupLabel(c, "Comment");
  engine::Image* bar = UiParts::Image(c, "ProgressBar");
  engine::Text* version = UiParts::MarkupLabel(c, "VersionString");
  UIAlramPanel* box = AlarmBox(c);
  SceneObject* reporter = SceneObject::Create("CrashReporter");
  // Unlike in Build, the reporter hangs under the canvas and the launcher gets a reference to it.
  reporter->transform()->SetParent(c, false);
  SceneObject* rotation = SceneObject::Create("DeviceRotation");
  // The settings face decides what goes onto this object; the launcher is handed only the object
  // itself.
  SettingsFace::Get().AddDeviceRotation(*rotation);
  SceneObject* host = SceneObject::Create("MirelLauncher2");
  host->SetActive(false);
  auto* launcher = host->AddComponent<MirelLauncher2>();
  launcher->_Msg = engine::Ref<engine::Text>(msg);
  launcher->_Comment = engine::Ref<engine::Text>(comment);
  // The main bar is handed over twice, as a transform and as an image, so the launcher can change
  // its shape and its picture separately. The lane bars below follow the same pattern.
  launcher->_ProgressBar = engine::Ref<Transform>(bar->transform());
  launcher->_ProgressBarImage = engine::Ref<engine::Image>(bar);
  launcher->_VersionString = engine::Ref<engine::Text>(version);
  launcher->_AlramPanel = engine::Ref<UIAlramPanel>(box);
  launcher->_CrashReporter = engine::Ref<SceneObject>(reporter);
  launcher->_DeviceRotation = engine::Ref<SceneObject>(rotation);
  // The index ties name and slot together: lane 2 is "SubProgressBar_2" and fills slot 2 of both
  // arrays, so the arrays must hold at least kLanes entries. The loop has to stay ahead of the
  // activation, or the launcher would wake without its lanes.
  for (int i = 0; i < MirelLauncher2::kLanes; ++i) {
    engine::Image* lane = UiParts::Image(c, "SubProgressBar_" + std::to_string(i));
    launcher->_SubProgressBars[i] = engine::Ref<Transform>(lane->transform());
    launcher->_SubProgressImages[i] = engine::Ref<engine::Image>(lane);
  }
  host->SetActive(true);
  return launcher;
}
