#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The top of the alliance battle's HUD: per side (team type 0 blue, 1
// red) its player count against the limits, its points against the
// winning total and the occupation points it holds, the centre flag of
// the leading side, the ready condition while the battle waits and the
// time left while it runs. The score control and the occupation recount
// write into it. Main thread only.
class UIAllianceBattleTopInfo : public engine::Behaviour {
 public:
  static constexpr int kMaxPlayUserValueId = 313;
  static constexpr int kMinPlayUserValueId = 314;
  static constexpr float kLeadingFlagScale = 1.6f;

  void SetReadyRemainUser(int teamType, int teamUserCount);
  // "{cur}/{max}" on the side's point label; nothing while max is unknown (-1).
  void SetTeamPoint(int teamType, std::int64_t cur, std::int64_t max);
  void SetActiveFlags(int teamType, int count);
  // 1 blue leads, 2 red leads, 0 even.
  void SetCenterFlag(int flagState);
  void PlayBlueGetEffect();
  void PlayRedGetEffect();
  // The count-down of the time left; 0 or less stops it.
  void PlayStatusTimeText(float remainTime);
  void SetInitUI(int status);
  // System values read once.
  int MaxPlayerUser();
  int MinPlayerUser();

  int BlueTeamFlagCount() const { return blueTeamFlagCount; }
  int RedTeamFlagCount() const { return redTeamFlagCount; }
  const std::string& StatusTimerHash() const { return _statusTimerHash; }

  engine::Ref<engine::RichTextLabel> statusDescText;
  engine::Ref<engine::RichTextLabel> remainTimeText;
  engine::Ref<engine::SceneObject> blueGetEffect;
  engine::Ref<engine::SceneObject> redGetEffect;
  engine::Ref<engine::SceneObject> blueFlagRoot;
  engine::Ref<engine::SceneObject> redFlagRoot;
  engine::Ref<engine::RichTextLabel> blueTeamFlagCountText;
  engine::Ref<engine::RichTextLabel> redTeamFlagCountText;
  engine::Ref<engine::RichTextLabel> blueTeamUserRemainText;
  engine::Ref<engine::RichTextLabel> redTeamUserRemainText;
  engine::Ref<engine::RichTextLabel> blueTeamPointText;
  engine::Ref<engine::RichTextLabel> redTeamPointText;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnStatusTime(float cur, float target);
  static void PlayEffect(engine::SceneObject* effect);

  int blueTeamFlagCount = 0;
  int redTeamFlagCount = 0;
  std::string _statusTimerHash;
  int _maxPlayUser = -1;
  int _minPlayUser = -1;
  bool applyRemainTimeTextRedColor = false;
};
