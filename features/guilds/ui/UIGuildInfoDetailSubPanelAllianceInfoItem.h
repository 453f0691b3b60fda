#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The ordeal tower box of the guild information: the state of the ordeal
// ranking season with its countdown, whether the guild meets the
// attendance needed to enter, the move to the tower, the ordeal guild
// ranking, the lock of a content not yet unlocked, and the captain's rally
// call with a cool-down that outlives the panel. Main thread only.
class UIGuildInfoDetailSubPanelAllianceInfoItem : public engine::Behaviour {
 public:
  static UIGuildInfoDetailSubPanelAllianceInfoItem* Build(engine::Transform* parent);
  static constexpr int kOrdealTower = 3;
  static constexpr int kFieldArea = 2;
  static constexpr int kOrdealRankingKey = 4004;
  static constexpr int kOrdealContentType = 123;
  static constexpr int kDimensionContentType = 129;
  // The ordeal ranking's status: its rank type, and the status of a running
  // season.
  static constexpr int kOrdealRankType = 5;
  static constexpr int kStatusOngoing = 2;

  void SetAllianceInfo(bool isMyGuild);
  void SetAttendanceCountNotice(bool isMyGuild, std::int64_t guildAttendanceCount);
  void OnClickMoveToOrdeal();
  void OnClickOpenRanking();
  void OnClickPushAssemble();
  void OnClickContentLock();
  // The countdown text of a header for the seconds left.
  static std::string CountdownText(const std::string& header, double seconds);
  // The rally's shared cool-down end, seconds since 1970 UTC (tests).
  static double CooldownEndUtc() { return _cooldownEndUtc; }
  static void ResetCooldown() { _cooldownEndUtc = 0; }
  static double NowUtc();

  engine::Ref<engine::SceneObject> enabledGroup;
  engine::Ref<engine::SceneObject> disabledGroup;
  engine::Ref<engine::Text> remainTimeText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Button> moveButton;
  engine::Ref<engine::SceneObject> conditionNotice;
  engine::Ref<engine::Text> conditionText;
  engine::Ref<engine::Button> rankingButton;
  engine::Ref<engine::Button> rallyButton;
  engine::Ref<engine::Image> coolGauge;
  engine::Ref<engine::Button> contentLockButton;

 protected:
  void Awake() override { InitOnce(); }
  void OnDisable() override;

 private:
  void InitOnce();
  void ShowDisabled();
  void ShowEnabled();
  void StartCountdown(const std::string& header, double seconds);
  void CheckContentLock();
  void StartCooldown(double remain);
  void EndCooldown();

  bool _isInit = false;
  bool _isMyGuild = false;
  std::string timerHeaderStr;
  std::string TIMER_HASH;
  float COOLTIME = 5.0f;
  int GUILD_ATTENDANCE_COUNT = 0;
  std::string COOL_HASH;
  bool _isContentsMapOpen = false;
  bool _contentsMapFetched = false;
  std::string _contentsMapDesc;
  static inline double _cooldownEndUtc = 0;
};
