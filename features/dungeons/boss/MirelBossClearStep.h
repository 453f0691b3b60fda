#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "features/dungeons/ui/tower/UITowerClearPanel.h"

namespace KVNF {
class PCTtowerGauge;
}  // namespace KVNF

// The reward directing after a tower, story or ordeal boss dies, one per
// play scene. It keeps a copy of the last clear's tower gauge record and
// steps the tower clear panel: the reward box grows (UPGRADE_REWARD_BOX),
// then opens (OPEN_REWARD_BOX); the player's confirm asks the server for
// the next reward gauge and a fresh relay start. An ordeal clear shows its
// rewards and then the clear time record (or the record at once when it
// brought no rewards). The loading screen and the cut-scene timelines
// read its step. Main thread only.
class MirelBossClearStep {
 public:
  enum class StoryBossStep : int { NONE = 0, UPGRADE_REWARD_BOX = 1, OPEN_REWARD_BOX = 2 };
  // The tower whose first floors count as the game's first clears.
  static constexpr int kFirstClearTowerKey = 101;
  static constexpr int kOrdealGaugeType = 2;
  static constexpr float kConfirmFadeSeconds = 1.5f;
  static constexpr const char* kFirstFloorClearKey = "clear_first_floor_{0}";

  MirelBossClearStep();
  ~MirelBossClearStep();
  MirelBossClearStep(const MirelBossClearStep&) = delete;
  MirelBossClearStep& operator=(const MirelBossClearStep&) = delete;

  bool IsShowLoadingScreen() const { return _storyBossStep == StoryBossStep::NONE; }
  bool IsStoryBossStatus(StoryBossStep step) const { return _storyBossStep == step; }
  void ChangeStoryBossStep(StoryBossStep step);
  // The same from a start (the reward trail's place in the world); the
  // clear panel's directing plays on the screen from its own place, so the
  // start changes nothing it shows.
  void ChangeStoryBossStep(StoryBossStep step, const engine::Vector3& startPos);
  void SetBossClearRewardData(const KVNF::PCTtowerGauge* info, int prev_reward_grade, int jackpot_value);
  void ShowOrdealClearProcess(const KVNF::PCTtowerGauge* info);

  int UpgradeRewardGrade() const { return _upgradeReward_Grade; }
  bool IsImmediatelyOpenRewardBox() const { return _isImmediatelyOpenRewardBox; }
  void SetImmediatelyOpenRewardBox(bool atOnce) { _isImmediatelyOpenRewardBox = atOnce; }
  const KVNF::PCTtowerGauge* BossClearInfo() const { return _bossClearInfo.get(); }

  // The player left the dungeon the clear was made in: a clear panel still
  // shown goes (its hide action ends the step).
  void OnDungeonLeft();

  // The clear panel's confirm and hide actions.
  void OnClickReceiveReward();
  void OnHide();

 private:
  void ShowPanel(UITowerClearPanel& panel, UITowerClearPanel::ShowType type);
  void KeepReward(const KVNF::PCTtowerGauge& info);
  void PushRewardData() const;
  void AcceptClearRewardProcess();
  void ShowClearTimeRecord() const;

  StoryBossStep _storyBossStep = StoryBossStep::NONE;
  std::unique_ptr<KVNF::PCTtowerGauge> _bossClearInfo;
  int _upgradeReward_Grade = 0;
  int _reward_ttower_key = 0;
  int _reward_floor = 0;
  bool _isImmediatelyOpenRewardBox = false;
  // Set while this step lives; the panels' actions hold it weakly.
  std::shared_ptr<MirelBossClearStep*> _alive;
};
