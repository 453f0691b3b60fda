#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UICanvasChecker.h"

namespace KVNF {
class CommonDisplay;
}

// Turns the server's display orders (KVNF.CommonDisplay) into views by
// their view type: clearing orders (0, 1, 2), the top message with its chat
// line (3), modal message boxes (4) whose button choice goes back to the
// server, the left, secondary top and progress messages (5, 6, 7), the
// sectioned popup window (8), the wave title (9) and the tower-of-trials
// reward box (10). A new order first closes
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
  // The chat category of a top message's chat line: a defined one, else
  // the system category.
  static int ChatCategory(int chatCategory);

  static constexpr float kWaveTitleSeconds = 0.5f;
  static constexpr const char* kTowerOfTrialRewardTemplate =
      "GUI/Templates/HUD/UITowerOfTrialReward/UITowerOfTrialReward.template";

 private:
  void SetPopup(const KVNF::CommonDisplay& record);
  void ShowMessageBox(const KVNF::CommonDisplay& record);
  void ShowTopMessage(const KVNF::CommonDisplay& record);
  void ShowTowerOfTrialReward(const KVNF::CommonDisplay& record);

  static constexpr int kFirstChatCategory = 1, kLastChatCategory = 10;
  template <class Match>
  void RemoveWhere(Match match);
  // Drops a box that closed by itself (button, time-out, close button).
  void Untrack(const std::string& guid);
  void ReleaseCanvasWhenEmpty();

  std::vector<DisplayItem> lstDisplayItem;
};
