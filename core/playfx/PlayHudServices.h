#pragma once

#include "core/playfx/PlayFxService.h"

// What the play scene's HUD switches use of the HUD (subsystem 17): the HUD
// menu, the quick menu and the EXP system view, each only while open.
class PlayHudServices : public PlayFxService {
 public:
  static PlayHudServices& Get() { return PlayFxServiceSlot<PlayHudServices>::Get(); }
  static void Install(PlayHudServices* s) { PlayFxServiceSlot<PlayHudServices>::Install(s); }

  virtual bool HasHudMenu() { return hasHudMenu; }
  virtual void SetHudMenuActive(bool active) { Note("SetHudMenuActive", active); }
  virtual bool HasHudQuickMenu() { return hasHudQuickMenu; }
  virtual void SetHudQuickMenuActive(bool active) { Note("SetHudQuickMenuActive", active); }
  virtual bool HasExpSystemHud() { return hasExpSystemHud; }
  virtual void ShowExpSystemHud(bool show) { Note("ShowExpSystemHud", show); }

  bool hasHudMenu = false;
  bool hasHudQuickMenu = false;
  bool hasExpSystemHud = false;
};
