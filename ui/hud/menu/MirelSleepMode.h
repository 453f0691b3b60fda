#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "util/Default.h"

class UISleepMode;

// Power saving in play: after the idle time without input (checked twice a
// second) and while all four permissions are granted, the world stops
// drawing, the HUD hides, the frame rate drops to 10 and the sleep screen
// shows the clock, the character's state, the bag's fill and the first HP
// and servant potions of the quick slots. Sliding the screen's slider to
// its end, or any permission withdrawn, leaves it.
class MirelSleepMode : public Default<MirelSleepMode> {
 public:
  using ActiveSetType = HudFace::ActiveSetType;
  static constexpr int kAllowMask = 60;
  static constexpr int kStatusNormal = 0, kStatusBattle = 1, kStatusDeadOrGroggy = 2;
  // The idle limits the stored option "sleepModeType" indexes.
  static float ToSleepModeTimeOf(int sleepModeType);

  void ManualUpdate(float deltaTime);
  void Show();
  void Hide(bool isOnPlaySceneDestroy);
  void SetActiveSetType(bool active, ActiveSetType activeSetType);
  bool IsActive() const { return (_activeSetType & kAllowMask) == kAllowMask; }
  void ResetCheckTime();
  void OnDestroyPlayScene();
  void RefreshUI();
  void OnRefreshInvenItemCount();
  void OnRefreshQuickSlotHPItem();
  void OnSliderPointUpdate();
  void OnSliderPointUp();

  // The settings' idle limit (seconds): their start-up read keeps the idle
  // count running, a change of the option restarts it.
  void SetToSleepModeTime(float seconds, bool resetCheckTime = true);
  // The main scene's sleep screen (the HUD builds it on the main scene).
  void SetScreen(UISleepMode* screen);
  UISleepMode* Screen() const { return _screen.Get(); }

  bool _isSleepMode = false;
  int _activeSetType = kAllowMask;
  float _toSleepModeTime = 60.0f;
  float _checkStartUpTime = 0.0f;
  float _updateCheckMaxTick = 0.5f;
  float _updateCheckTick = 0.0f;
  int _lowFrame = 10;
  int _revertFrame = 0;
  int _actorStatus = kStatusNormal;
  int _invenCurSize = 0;
  int _invenTotalSize = 0;
  std::optional<UseItemEntry> _hpUseItem;
  std::optional<UseItemEntry> _summonHPItem;

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();
  static bool IsInputHeld();

  engine::Ref<UISleepMode> _screen;
  int _changedItemHandle = 0;
  int _useItemHandle = 0;
};
