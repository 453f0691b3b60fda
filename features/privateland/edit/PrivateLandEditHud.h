#pragma once

namespace UI::PrivateLand::Editing {

// The field HUD around the land's edit mode. Entering edit mode tells the
// field server that the HUD shows the edit view and puts away what would
// be drawn under the edit panel: the land's gather list, the skill HUD, the
// HUD menu, the experience bar, the chat strip, the party matching panel,
// the HUD layout group, the minimap, the character information panel, the
// quest-and-party block, the open chat panel and the selected-target
// panel. Leaving it shows the HUD canvas and those views again. The land
// itself keeps the minimap and the player's portrait put away from its
// entry to its exit. Views hidden by kind stay hidden when they are opened
// again meanwhile. Main thread only.
class PrivateLandEditHud {
 public:
  static void EnterEditView();
  static void LeaveEditView();
  static void OnLandEnter();
  static void OnLandExit();

 private:
  // The HUD's edit-view switch: 0 entering edit mode, 1 leaving it.
  static void SwitchEditView(int eventType);
};

}  // namespace UI::PrivateLand::Editing
