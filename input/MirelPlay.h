#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MirelCameraManager;
class MirelPlayCursor;
class MirelPlayInput;
class MirelTouchInput;
namespace Mirel {
class PlayToucheControl;
}

// The field scene's controller: links the touch collector on the play
// scene's "Main Camera" to the touch dispatcher, hands out the input and
// camera components there, keeps a few flags of the field and plays the
// emoticon hot keys (left Shift with a digit plays the bookmarked motion of
// that slot while cheats are on). One per play scene.
class MirelPlay : public engine::Behaviour {
 public:
  // PC hot-key mode: the move pad takes no touches while it is on.
  static inline bool bPCHotkeyMode = false;
  static inline float min_speed_ratio = 0.1f;
  static inline float runblend_start_speed_ratio = 0.3f;
  static inline float walkblend_start_anim_speed_ratio = 0.7f;

  // The instance: one already in the scene, else a new "MirelPlay" under
  // the play scene; none without a play scene.
  static MirelPlay* Instance();
  static bool IsInatance();
  static void ClearVariables();

  void Init();
  // The touch collector's handler is the play touch control's again.
  void RestorePlayTouchHandler();

  MirelTouchInput* TouchInput() const { return gameTouchInput.Get(); }
  Mirel::PlayToucheControl* PlayInput() const { return playToucheControl.Get(); }
  MirelPlayInput* GamePlayInput() const { return gamePlayInput.Get(); }
  MirelPlayCursor* PlayCursor() const { return gamePlayCursor.Get(); }
  MirelCameraManager* CameraManager() const { return _cameraMgr.Get(); }
  bool IsUseReadyPortal() const { return bUseReadyPortal; }
  void SetIsUseReadyPortal(bool value) { bUseReadyPortal = value; }
  bool IsBattleMode() const { return bBattleMode; }
  void SetIsBattleMode(bool value) { bBattleMode = value; }
  std::int32_t NextCapsuleInstance() const { return nextCapsuleHash; }
  void SetNextCapsuleInstance(std::int32_t value) { nextCapsuleHash = value; }
  float AttackPauseTime() const { return attackPauseTime; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Sends the bookmarked motion of an emoticon slot (0 to 9) as an
  // emotion chat line of the local player; nothing for an unmarked slot.
  static void PlayEmoticonHotKey(int slot);

  engine::Ref<MirelCameraManager> _cameraMgr;
  engine::Ref<MirelTouchInput> gameTouchInput;
  engine::Ref<MirelPlayInput> gamePlayInput;
  engine::Ref<MirelPlayCursor> gamePlayCursor;
  engine::Ref<Mirel::PlayToucheControl> playToucheControl;
  bool bUseReadyPortal = false;
  bool bBattleMode = false;
  std::int32_t nextCapsuleHash = 0;
  float attackPauseTime = 0.0f;
};
