#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "features/rankings/ui/OrdealRankingRewardSubPanel.h"
#include "features/rankings/ui/UIRankingRewardItemIcon.h"
#include "features/rankings/ui/UIRankingRewardIconStrip.h"
#include "net/connector/records/shared_items.pb.h"

class UIOrdealRankingRewardPanel;

namespace engine {
class RecyclingListView;
class Transform;
}  // namespace engine

// The season page of the ordeal reward window: the alliance's season
// rewards as one horizontal scrolling strip of icons, each reward's shown buffs and then its
// items, in the order of the ranking manager's table.
class OrdealRankingSeasonRewardPanel : public OrdealRankingRewardSubPanel {
 public:
  static constexpr int CONTENT_TYPE = 5;
  // One icon of the strip: an item icon when it holds an item, else a
  // buff icon.
  struct RewardData {
    std::int32_t buffKey = 0;
    std::optional<KVNF::InvenItem> invenItem;
  };

  static OrdealRankingSeasonRewardPanel* Build(engine::Transform* parent, UIOrdealRankingRewardPanel* host);

  void Show(int season);
  void Hide();
  void OnRewardData();
  void UpdateRewardItem(int index, UIRankingRewardItemIcon& icon);

  const std::vector<RewardData>& Entries() const { return _rewardDataList; }
  // The icon in view that shows entry i; none when it is not in view.
  UIRankingRewardItemIcon* Icon(int i) const;
  engine::RecyclingListView* Strip() const { return _strip.Get(); }

 protected:
  engine::Vector2 ItemTooltipOffset() const override { return {580, 0}; }

 private:
  void RebuildStrip();

  engine::Ref<engine::RecyclingListView> _strip;
  std::vector<RewardData> _rewardDataList;
};
