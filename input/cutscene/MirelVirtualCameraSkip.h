#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "util/Default.h"

namespace engine {
class PlayableDirector;
class SceneObject;
}
class GameCutSceneEventData;

// The skip rule of a cut scene: a skippable one is skipped by holding on
// the screen for half a second. Alone, the screen fades out and the cut
// scene stops; in a cut scene the server runs for a party, the client only
// asks the server to end it, shows which members have asked, and stops
// when the server puts its own player back to idle. One instance for the
// run. Main thread only.
class MirelVirtualCameraSkip : public Default<MirelVirtualCameraSkip> {
 public:
  enum class SkipType : int { ALONE_SKIP = 0, USERS_SKIP = 1 };
  struct SkipUserInfo {
    std::int64_t aid = 0;
    int status = 0;
  };
  // ServerActorState values the rule reads.
  static constexpr int kIdle = 0;
  static constexpr int kViewScene = 5;
  static constexpr int kViewSceneSkip = 8;
  // The behaviour type of the cut-scene end action.
  static constexpr int kCutSceneEnd = 26;
  static constexpr float kSkipDelay = 0.5f;

  MirelVirtualCameraSkip();
  ~MirelVirtualCameraSkip() override;

  // Set-up at a cut scene's start.
  void Set(engine::PlayableDirector* director, engine::SceneObject* cutSceneObject, const GameCutSceneEventData& row);
  // A player's server actor state.
  void AddUserInfo(std::int64_t aid, int status);
  // The local hold has completed.
  void DoCheckSkip();
  void DoSkip();
  void Reset();
  void ShowCutSceneSkip(bool value);
  void SetCutSceneSkipUserStatus(std::int64_t aid, bool ready);

  SkipType Type() const { return skipType; }
  bool IsSkipAble() const { return isSkipAble; }
  bool IsSkipping() const { return isSkipping; }
  bool IsSendCutsceneEnd() const { return isSendCutsceneEnd; }
  const std::vector<SkipUserInfo>& SkipUsers() const { return lstSkipUserInfo; }

 private:
  engine::Ref<engine::PlayableDirector> curPlayableDirector;
  SkipType skipType = SkipType::ALONE_SKIP;
  bool isSkipAble = false;
  bool isSkipping = false;
  bool isSendCutsceneEnd = false;
  std::vector<SkipUserInfo> lstSkipUserInfo;
  std::string delayHash;
};
