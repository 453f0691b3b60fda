#include "launcher/LauncherSceneTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherStringAsset.h"
#include "launcher/MirelLauncher.h"
#include "launcher/MirelLauncher2.h"
#include "launcher/UIAlramPanel.h"
#include "launcher/UILauncherDownloadScreen.h"
#include "launcher/UIMovieFrame.h"
#include "services/SettingsFace.h"

using engine::SceneObject;
using engine::Transform;

namespace {

SceneObject* UiObject(const std::string& name, Transform* parent, bool active = true) {
  SceneObject* o = SceneObject::CreateWith<engine::RectTransform>(name, parent);
  o->SetActive(active);
  return o;
}

engine::Text* Label(const std::string& name, Transform* parent) {
  return UiObject(name, parent)->AddComponent<engine::Text>();
}

engine::Image* Picture(const std::string& name, Transform* parent) {
  return UiObject(name, parent)->AddComponent<engine::Image>();
}

engine::Button* MakeButton(const std::string& name, const std::string& labelName, Transform* parent) {
  SceneObject* o = UiObject(name, parent);
  o->AddComponent<engine::Image>();
  Label(labelName, o->transform());
  return o->AddComponent<engine::Button>();
}

}  // namespace

UIAlramPanel* LauncherSceneTemplate::AlarmBox(Transform* canvas) {
  // Built inactive: its set-up runs when the launcher first activates it.
  SceneObject* o = UiObject("uiAlramPanel", canvas, false);
  auto* box = o->AddComponent<UIAlramPanel>();
  SceneObject* frame = UiObject("WindowFrame", o->transform());
  Label("TitleText", UiObject("Title", frame->transform())->transform());
  Label("Message", frame->transform());
  Label("Time", frame->transform());
  box->WindowFrame = engine::Ref<SceneObject>(frame);
  box->LeftButton = engine::Ref<engine::Button>(MakeButton("LeftButton", "LeftButtonText", frame->transform()));
  box->RightButton = engine::Ref<engine::Button>(MakeButton("RightButton", "RightButtonText", frame->transform()));
  box->CenterButton = engine::Ref<engine::Button>(MakeButton("CenterButton", "CenterButtonText", frame->transform()));
  return box;
}

UIMovieFrame* LauncherSceneTemplate::MovieFrame(Transform* canvas) {
  SceneObject* o = UiObject("UIMovieFrame", canvas);
  auto* movie = o->AddComponent<UIMovieFrame>();
  SceneObject* root = UiObject("Root", o->transform());
  SceneObject* frame = UiObject("MoveFrame", root->transform());
  Picture("Movie", frame->transform());
  movie->_root = engine::Ref<SceneObject>(root);
  movie->_MoveFrameTransform = engine::Ref<Transform>(frame->transform());
  movie->_CloseButton = engine::Ref<SceneObject>(MakeButton("CloseButton", "Text", frame->transform())->sceneObject());
  return movie;
}

UILauncherDownloadScreen* LauncherSceneTemplate::DownloadScreen(Transform* canvas) {
  SceneObject* o = UiObject("UIDownloadScreen", canvas);
  SceneObject* root = UiObject("Animation", o->transform());
  // The screen's texts are set before its set-up hides the root.
  auto* screen = o->AddComponent<UILauncherDownloadScreen>();
  screen->_root = engine::Ref<SceneObject>(root);
  UILauncherDownloadScreen::DownloadScreenTexts texts;
  texts.titleText = engine::Ref<engine::Text>(Label("Title", root->transform()));
  texts.titleKey = "msg_download_db_file";
  texts.descText = engine::Ref<engine::Text>(Label("Desc", root->transform()));
  texts.descKey = "msg_apply_patch";
  screen->DownloadScreenTextList.push_back(texts);
  return screen;
}

MirelLauncher* LauncherSceneTemplate::Build() {
  SceneObject::Create("EventSystem");
  SceneObject::Create("CrashReporter");
  SceneObject* canvas = UiObject("Canvas", nullptr);
  canvas->AddComponent<engine::Canvas>();
  Transform* c = canvas->transform();
  SceneObject* panel = UiObject("Panel", c, false);
  engine::Text* msg = Label("Msg", c);
  engine::Text* version = Label("VersionString", c);
  SceneObject* barBack = UiObject("BarBack", c);
  engine::Image* gage = Picture("Gage", barBack->transform());
  Picture("RunGame", c);
  for (int i = 0; i < MirelLauncher::MAX_DOWNLOAD_THREAD; ++i) {
    SceneObject* bar = UiObject("SubBarBack_" + std::to_string(i), c);
    Picture("Bar", bar->transform());
    Label("Text", bar->transform());
  }
  SceneObject* start = UiObject("StartButton", c, false);
  engine::Button* startButton = start->AddComponent<engine::Button>();
  engine::Text* startText = Label("Text", start->transform());
  SceneObject* startBg = UiObject("StartButtonBg", c, false);
  SceneObject* titleKor = UiObject("Title_Kor", c);
  SceneObject* titleEng = UiObject("Title_Eng", c);
  UIAlramPanel* box = AlarmBox(c);
  UIMovieFrame* movie = MovieFrame(c);
  UILauncherDownloadScreen* screen = DownloadScreen(c);

  // The launcher wakes last, when the scene's objects exist.
  SceneObject* host = SceneObject::Create(MirelLauncher::kObjectName);
  host->SetActive(false);
  auto* launcher = host->AddComponent<MirelLauncher>();
  launcher->msg = engine::Ref<engine::Text>(msg);
  launcher->gage = engine::Ref<engine::Image>(gage);
  launcher->versionString = engine::Ref<engine::Text>(version);
  launcher->strings = std::string(LauncherStringAsset::Text());
  launcher->_Panel = engine::Ref<SceneObject>(panel);
  launcher->_EventSystem = engine::Ref<SceneObject>(SceneObject::Find("EventSystem"));
  launcher->uiAlramPanel = engine::Ref<UIAlramPanel>(box);
  launcher->uiMovieFrame = engine::Ref<UIMovieFrame>(movie);
  launcher->uiDownloadScreen = engine::Ref<UILauncherDownloadScreen>(screen);
  launcher->_StartButton = engine::Ref<SceneObject>(start);
  launcher->_StartButtonText = engine::Ref<engine::Text>(startText);
  launcher->_StartButtonBg = engine::Ref<SceneObject>(startBg);
  launcher->Title_Kor = engine::Ref<SceneObject>(titleKor);
  launcher->Title_Eng = engine::Ref<SceneObject>(titleEng);
  startButton->onClick.Add(launcher, &MirelLauncher::OnClickedStartButton);
  host->SetActive(true);
  return launcher;
}

MirelLauncher2* LauncherSceneTemplate::BuildSecond() {
  SceneObject* canvas = UiObject("Canvas", nullptr);
  canvas->AddComponent<engine::Canvas>();
  Transform* c = canvas->transform();
  engine::Text* msg = Label("Msg", c);
  engine::Text* comment = Label("Comment", c);
  engine::Image* bar = Picture("ProgressBar", c);
  engine::Text* version = Label("VersionString", c);
  UIAlramPanel* box = AlarmBox(c);
  SceneObject* rotation = SceneObject::Create("DeviceRotation");
  SettingsFace::Get().AddDeviceRotation(*rotation);
  SceneObject* host = SceneObject::Create("MirelLauncher2");
  host->SetActive(false);
  auto* launcher = host->AddComponent<MirelLauncher2>();
  launcher->_Msg = engine::Ref<engine::Text>(msg);
  launcher->_Comment = engine::Ref<engine::Text>(comment);
  launcher->_ProgressBar = engine::Ref<Transform>(bar->transform());
  launcher->_ProgressBarImage = engine::Ref<engine::Image>(bar);
  launcher->_VersionString = engine::Ref<engine::Text>(version);
  launcher->_AlramPanel = engine::Ref<UIAlramPanel>(box);
  launcher->_DeviceRotation = engine::Ref<SceneObject>(rotation);
  for (int i = 0; i < MirelLauncher2::kLanes; ++i) {
    engine::Image* lane = Picture("SubProgressBar_" + std::to_string(i), c);
    launcher->_SubProgressBars[i] = engine::Ref<Transform>(lane->transform());
    launcher->_SubProgressImages[i] = engine::Ref<engine::Image>(lane);
  }
  host->SetActive(true);
  return launcher;
}
