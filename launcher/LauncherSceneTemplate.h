#pragma once

class MirelLauncher;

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
};
