#pragma once

// Watches the frame rate during play and, once per run, offers to drop to
// the lowest graphics level: 30 seconds in one unbroken stretch of frames
// at 18 frames per second or fewer, while the player can touch the world
// (not during the reconnect wait),
// open the offer as soon as no other message box waits. The state lasts
// for the process (Engine::Reset puts it back for tests).
class MirelLowEndOptionGuide {
 public:
  static constexpr float _thresholdFrameRate = 18.0f;
  static constexpr float _checkDuration = 30.0f;
  // The preference that stops the offer for good on this device.
  static constexpr const char* kAskToggleKey = "popup_ask_toggle_gl";

  MirelLowEndOptionGuide() = delete;

  // Called by the play scene every frame.
  static void ManualUpdate(float deltaTime);
  static bool IsIngamePlay();
  // The offer (nothing once the player asked not to see it again).
  static void ShowPopup();

  static float LowFrameRateTime();
  static bool HasTriggered();
};
