#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/movement.pb.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace KVNF {
class RankExtraInfo_Union;
}
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// A dimension's detail from its ranking row: its name, its place among the
// dimensions with a medal for the first three, its accumulated
// contribution, its creation date, its share of all players, the players
// per language and region, and the up to three buffs its place grants.
// Asks the server for the dimension's union and population parts; an
// answer with an error code shows the codes and closes the detail. The
// opener's close callback runs once on Hide.
class UIRankingDimensionDetail : public KVUI::UITemplateBehaviour<UIRankingDimensionDetail> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Ranking/UIRankingDimensionDetail";
  static constexpr const char* kBuilder = "UIRankingDimensionDetail";
  static constexpr int MaxBuffCount = 3;
  static constexpr int kPopulationRows = 6;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Show(int season, const KVNF::RankExtraInfo_Union& info, double score, std::function<void()> onClose);
  void Hide();
  void OnCompletedRefreshDimension(const KVNF::sc_dimension_info_res& res);
  // The first buff key of each reward entry that has one, padded with
  // empty slots (0) to three.
  static std::vector<int> BuffsOf(const KVNF::RewardByRank* reward);
  // The error text of an answer's codes; none when both are 0.
  static std::optional<std::string> ErrorText(int pvpResult, int unionResult);
  // "yyyy-MM-dd" of Unix seconds in UTC.
  static std::string DateText(std::int64_t unixSeconds);

  bool IsShow() const;
  std::string Text() const;

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::RichTextLabel> _titleLabel, _dimensionLabel, _rankLabel, _contributionLabel, _dateLabel,
      _ratioLabel;
  std::vector<engine::Ref<engine::SceneObject>> _medals;
  std::vector<engine::Ref<engine::RichTextLabel>> _buffRows, _populationRows;

 protected:
  void Awake() override;

 private:
  void SetBuffs(const std::vector<int>& buffs);

  std::function<void()> EventClosePanel;
  int _dimensionKey = 0;
  double _accumContribution = 0;
  int _selectSeason = 0;
};
