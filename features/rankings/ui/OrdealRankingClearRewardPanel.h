#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "features/rankings/ui/OrdealRankingDimensionRewardItem.h"
#include "features/rankings/ui/OrdealRankingRewardSubPanel.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/connector/records/shared_content.pb.h"

class UICommonLoopListView;
class UIOrdealRankingRewardPanel;

namespace engine {
class RichTextLabel;
class Transform;
}  // namespace engine

// A clear-time reward page of the ordeal reward window, a scrolling list of
// one row per floor in the order of the ranking manager's table (the list
// starts after the page's first frame), each row naming the
// dimension of the best clear of its floor (rank key 3001). The dimension
// and the guild pages differ in their reward type, their messages and
// their rows.
class OrdealRankingClearRewardPanel : public OrdealRankingRewardSubPanel {
 public:
  static constexpr int CONTENT_TYPE = 4;
  static constexpr int RANK_KEY = 3001;
  template <class T>
  static T* BuildAs(engine::Transform* parent, const char* name, UIOrdealRankingRewardPanel* host) {
    engine::SceneObject* root = MakeRoot(parent, name);
    T* panel = root->AddComponent<T>();
    panel->Assemble(host);
    return panel;
  }

  void Show(int season);
  void Hide();
  void OnRewardData();
  void UpdateRewardItem(int index, OrdealRankingDimensionRewardItem& row);

  const std::vector<KVNF::RewardByRank>& Rewards() const { return _rewardList; }
  // The row in view that shows reward i; none when it is not in view.
  OrdealRankingDimensionRewardItem* Row(int i) const;
  UICommonLoopListView* List() const { return _rewardScrollView.Get(); }

  engine::Ref<engine::RichTextLabel> _floorTitle, _dimensionTitle, _rewardTitle;

 protected:
  virtual int RewardType() const = 0;
  // The two bottom messages, in order.
  virtual std::array<const char*, 2> MessageKeys() const = 0;
  virtual OrdealRankingDimensionRewardItem* BuildRow(engine::Transform* parent) const = 0;
  // The titles of the page's columns (the floor, the dimension and the
  // reward; the guild page adds its contribution).
  virtual void SetTitles();
  void Assemble(UIOrdealRankingRewardPanel* host);

 private:
  static engine::SceneObject* MakeRoot(engine::Transform* parent, const char* name);
  void RebuildRows();

  engine::Ref<UICommonLoopListView> _rewardScrollView;
  std::vector<KVNF::RewardByRank> _rewardList;
  std::vector<KVNF::RankingInfo> _clearRankingList;
};
