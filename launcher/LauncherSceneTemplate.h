#pragma once

class MirelLauncher;
class MirelLauncher2;
class UIAlramPanel;
class UILauncherDownloadScreen;
class UIMovieFrame;
namespace engine {
class Transform;
}

// Builds the launcher scene's objects with the names the launcher and its
// widgets look up: the status line "Msg", the gauge under "BarBack", the
// loading mark "RunGame", the worker bars "SubBarBack_0".."3" with "Bar" and
// "Text", and under "Canvas" the "Panel", the alarm box "uiAlramPanel", the
// movie frame "UIMovieFrame" and the download screen "UIDownloadScreen";
// beside them "EventSystem", "CrashReporter" and the "MirelLauncher" object
// with the launcher, its references and its string table set.
class LauncherSceneTemplate {
 public:
  static MirelLauncher* Build();
  // The second launcher's scene: "Msg", "Comment", the main bar
  // "ProgressBar", "VersionString", the lane bars "SubProgressBar_0".."3"
  // and under "Canvas" the alarm box.
  static MirelLauncher2* BuildSecond();

  // The widgets under `canvas`, as the scene holds them.
  static UIAlramPanel* AlarmBox(engine::Transform* canvas);
  static UIMovieFrame* MovieFrame(engine::Transform* canvas);
  static UILauncherDownloadScreen* DownloadScreen(engine::Transform* canvas);
};
