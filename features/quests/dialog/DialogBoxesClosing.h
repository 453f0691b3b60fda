#pragma once

#include <functional>

// What a dialog window closes when it shows, besides the window of the
// other kind: the small scenario boxes and the simple quest window, which
// their owners plug in.
struct DialogBoxesClosing {
  static inline std::function<void()> closeScenarioSimpleDialogs;
  static inline std::function<void()> hideSimpleQuestWindow;

  static void Run() {
    if (closeScenarioSimpleDialogs) closeScenarioSimpleDialogs();
    if (hideSimpleQuestWindow) hideSimpleQuestWindow();
  }
};
