#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UITowerRewardSummaryItem;
namespace engine {
class RichTextLabel;
class Transform;
}  // namespace engine
namespace KVNF {
class PCTtowerGauge_RewardSimpleInfo;
}  // namespace KVNF

// The tower information's reward summary: the base rewards the current
// grade gives, one per summary item, the last item showing the number of
// parts. While it is enabled it follows the player's tower reward gauge.
// Main thread only.
class UITowerInfoRewardSummary : public engine::Behaviour {
 public:
  static constexpr int kItems = 4;
  static UITowerInfoRewardSummary* Build(engine::Transform* parent);

  std::vector<engine::Ref<UITowerRewardSummaryItem>> uiviewSummary;
  engine::Ref<engine::RichTextLabel> richTextLabelRewardSummaryTitle;

  UITowerInfoRewardSummary();
  ~UITowerInfoRewardSummary() override;

  void SetRewardSummaryInfo();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  std::unique_ptr<KVNF::PCTtowerGauge_RewardSimpleInfo> rewardSimpleInfo;
  std::uint64_t towerRewardListen_ = 0;
};
