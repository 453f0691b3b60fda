#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

// The information popup's season page: the season number, its own gauge
// of the season's time left, and today's ranked-match open times, each slot
// in its active look while the time is open and its inactive look else.
class UIPvPSeasonInfo : public UIWindow {
 public:
  static constexpr int kOpenTimeSlots = 4;
  static constexpr float kWeekSeconds = 604800;
  static UIPvPSeasonInfo* Build(engine::Transform* parent);

  void SetSeasonInfo();
  void SetOpenTimes(const std::vector<KVNF::PvpStageOpenTime>& times);

  engine::Ref<engine::RichTextLabel> _seasonLabel;
  engine::Ref<engine::Slider> _gauge;
  engine::Ref<engine::RichTextLabel> _allRankingCaption, _openTimeCaption, _seasonTimeCaption;
  std::vector<engine::Ref<engine::SceneObject>> _activeSlots, _inactiveSlots;
  std::vector<engine::Ref<engine::RichTextLabel>> _activeLabels, _inactiveLabels;

 protected:
  void Awake() override;
};
