#pragma once

#include <string>
#include <vector>

#include "data/rows/GamePvpData.h"
#include "data/rows/GamePvpTypeData.h"
#include "engine/core/Ref.h"
#include "features/pvp/ui/ContextPopupPvpRewardInformation.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class UICommonLoopListView;

namespace UI::PVP {

class UIViewPvpRewardInformationItem;

// The reward table of a PvP type, grade by grade: what the first reaching
// of a grade gives (with a check mark once received) and what the season's
// end gives by grade and by place, in a scrolling list of rows that opens
// at the player's grade. A section of a popup window (by its context) and
// the information popup's reward page. A reply for a view that has gone is
// dropped.
class UIViewPvpRewardInformation : public Core::UI::BaseUIView<UIViewPvpRewardInformation>,
                                   public Core::UI::IUIContext<ContextPopupPvpRewardInformation> {
 public:
  static constexpr const char* kBuilder = "UIViewPvpRewardInformation";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewPvpRewardInformation",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  // One row: a grade's own rewards (Ranking 0) or those of a place in it.
  struct RewardData {
    GamePvpData::Ptr pvpData;
    int Rank = 0;
    int Ranking = 0;
    std::vector<KVNF::InvenItem> FirstTimeAchievementRewards;
    std::vector<KVNF::InvenItem> SeasonRewards;
    bool IsFirstTimeAchievementRewardReceived = false;
  };

  static void BuildTemplate(engine::SceneObject& root);
  // The view on a child of `parent` (the information popup's page).
  static UIViewPvpRewardInformation* Build(engine::Transform* parent, const char* name);

  void OnSetContext(const std::shared_ptr<ContextPopupPvpRewardInformation>& context) override;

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

 protected:
  // The four header captions, once the view exists.
  void Start() override;

 private:
  void Draw();

  std::vector<RewardData> _rows;
  int _first = 0;
};

}  // namespace UI::PVP
