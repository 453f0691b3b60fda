#pragma once

#include <string>
#include <vector>

#include "data/rows/GamePvpData.h"
#include "data/rows/GamePvpTypeData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/pvp_ranking.pb.h"

namespace engine {
class RichTextLabel;
class Transform;
}  // namespace engine
class UICommonLoopListView;

namespace UI::PVP {

class UIViewPvpRewardInformationItem;

// The reward table of a PvP type, grade by grade: what the first reaching
// of a grade gives (with a check mark once received) and what the season's
// end gives by grade and by place, in a scrolling list of rows that opens
// at the player's grade. A reply for a view that has gone is dropped.
class UIViewPvpRewardInformation : public engine::Behaviour {
 public:
  // One row: a grade's own rewards (Ranking 0) or those of a place in it.
  struct RewardData {
    GamePvpData::Ptr pvpData;
    int Rank = 0;
    int Ranking = 0;
    std::vector<KVNF::InvenItem> FirstTimeAchievementRewards;
    std::vector<KVNF::InvenItem> SeasonRewards;
    bool IsFirstTimeAchievementRewardReceived = false;
  };

  static UIViewPvpRewardInformation* Build(engine::Transform* parent, const char* name);

  // Asks for the type's reward table.
  void SetPvpType(const GamePvpTypeData::ConstPtr& type);
  void OnReward(const KVNF::sc_pvp_rank_reward_res& reply);
  // The rows of a reply, by grade, a grade's places before its own row.
  static std::vector<RewardData> Rows(const KVNF::sc_pvp_rank_reward_res& reply);
  // The condition text of a row: its place, else the grade's condition.
  static std::string ConditionText(const RewardData& row);
  const std::vector<RewardData>& Data() const { return _rows; }
  // The first row shown: the player's grade's row, else the start.
  int FirstShown() const { return _first; }
  // The shown row of entry i; null while it is out of view.
  UIViewPvpRewardInformationItem* Row(int index) const;

  engine::Ref<engine::RichTextLabel> _gradeHeader, _conditionHeader, _firstHeader, _seasonHeader;
  engine::Ref<UICommonLoopListView> _list;

 private:
  void Draw();

  std::vector<RewardData> _rows;
  int _first = 0;
};

}  // namespace UI::PVP
