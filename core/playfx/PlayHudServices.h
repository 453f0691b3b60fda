#pragma once

#include "core/playfx/PlayFxService.h"
#include "engine/core/SceneObject.h"

// What the play scene uses of the HUD: for its HUD switches
// the HUD menu, the quick menu and the EXP system view, each only while
// open; every frame, the update of the two floating-text layers (the
// damage texts of UICharacterShowDamage and the PK messages of
// UICharacterShowPKMessage) that the scene made from their templates.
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
  // UICharacterShowDamage.UpdateShowDamage on the damage layer's component.
  virtual void UpdateShowDamage(engine::SceneObject& layer) { Note("UpdateShowDamage", layer.name()); }
  // UICharacterShowPKMessage.UpdateShowMessage on the PK layer's component.
  virtual void UpdateShowMessage(engine::SceneObject& layer) { Note("UpdateShowMessage", layer.name()); }

  bool hasHudMenu = false;
  bool hasHudQuickMenu = false;
  bool hasExpSystemHud = false;
};
