#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UICanvasChecker.h"

namespace KVNF {
class CommonDisplay;
}

// Turns the server's display orders (KVNF.CommonDisplay) into views by
// their view type: clearing orders (0, 1, 2) and modal message boxes (4)
// whose button choice goes back to the server. A new order first closes
// the boxes of its layer; an order whose id a tracked box has is ignored.
// A box leaves the tracked list however it closes, and the canvas is
// released when none is left. Main thread only.
class UICommonDisplay : public UICanvasChecker {
 public:
  struct DisplayItem {
    std::string guid;
    std::shared_ptr<KVNF::CommonDisplay> commonDisplay;
  };

  void ShowDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& lstCommonDisplay);
  void ShowDisplay(const KVNF::CommonDisplay* commonDisplay);
  void RemoveAll();
  void RemoveSameLayerPopup(int layer);
  void RemoveSameIdPopup(int id);
  void RemoveSameSubIdPopup(int subid);
  bool IsContainDisplayItem(int id) const;
  const std::vector<DisplayItem>& Tracked() const { return lstDisplayItem; }

  // Seconds a message stays: 3 below 1 ms, else the milliseconds given.
  static float MessageSeconds(int hideDurationMs);

 private:
  void SetPopup(const KVNF::CommonDisplay& record);
  void ShowMessageBox(const KVNF::CommonDisplay& record);
  template <class Match>
  void RemoveWhere(Match match);
  // Drops a box that closed by itself (button, time-out, close button).
  void Untrack(const std::string& guid);
  void ReleaseCanvasWhenEmpty();

  std::vector<DisplayItem> lstDisplayItem;
};
