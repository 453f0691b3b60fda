#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace UI::Util {

// Global flags of the current UI situation with one change event, so that
// HUD views can show or hide their buttons without knowing who changed the
// situation. A setter raises the event once, and only when the value
// changes. Main thread only.
class UIViewState {
 public:
  UIViewState() = delete;

  static bool IsJumping();
  static void SetIsJumping(bool value);
  static bool IsPrivateLandEdit();
  static void SetIsPrivateLandEdit(bool value);
  static bool IsPrivateLand();
  static void SetIsPrivateLand(bool value);
  static bool IsContentOpenForServant();
  static void SetIsContentOpenForServant(bool value);
  static bool IsProloguePlaying();
  static void SetIsProloguePlaying(bool value);
  static bool IsInventoryOpen();
  static void SetIsInventoryOpen(bool value);
  static bool IsPhotoShoot();
  static void SetIsPhotoShoot(bool value);
  static bool IsPvpPlay();
  static void SetIsPvpPlay(bool value);
  static bool IsInstantMazePlay();
  static void SetIsInstantMazePlay(bool value);

  static engine::EventToken AddOnChangeViewState(std::function<void()> callback);
  static void RemoveOnChangeViewState(engine::EventToken token);
  static void ClearOnChangeViewState();
};

}  // namespace UI::Util
