#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "net/connector/records/movement.pb.h"
#include "ui/framework/UICommonPoolManager.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace KVNF {
class RankExtraInfo_Union;
}
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine

class UIRankingDimensionBuffItem;
class UIRankingDimensionPopulationItem;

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
  static constexpr int kPreparedBuffRows = 4;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIRankingDimensionDetail();
  ~UIRankingDimensionDetail() override;

  void Show(int season, const KVNF::RankExtraInfo_Union& info, double score, std::function<void()> onClose);
  void Hide();
  void OnCompletedRefreshDimension(const KVNF::sc_dimension_info_res& res);
  // The first buff key of each reward entry that has one, padded with
  // empty slots (0) to three; a longer list is kept whole.
  static std::vector<int> BuffsOf(const KVNF::RewardByRank* reward);
  // The error text of an answer's codes; none when both are 0.
  static std::optional<std::string> ErrorText(int pvpResult, int unionResult);
  // "yyyy-MM-dd" of Unix seconds in UTC.
  static std::string DateText(std::int64_t unixSeconds);

  bool IsShow() const;
  std::string Text() const;
  // The buff rows shown, in order.
  std::vector<UIRankingDimensionBuffItem*> BuffRows();
  const std::vector<KVNF::DimensionInfo_Culture>& Population() const { return _cultureList; }
  // The population row of entry i while it is in view.
  UIRankingDimensionPopulationItem* PopulationRow(int index);
  // The population rows made.
  int PopulationRowCount() const;
  void UpdatePopulationItem(int index, UIRankingDimensionPopulationItem* target);

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::RichTextLabel> _titleLabel, _dimensionLabel, _dimensionTitle, _rankLabel, _rankTitle,
      _contributionLabel, _contributionTitle, _dateLabel, _dateTitle, _ratioLabel, _ratioTitle, _buffTitle,
      _populationTitle;
  engine::Ref<UIRankingDimensionBuffItem> _buffItemTemplate;
  engine::Ref<engine::ScrollRect> _populationScrollRect;
  std::vector<engine::Ref<engine::SceneObject>> _medals;
  // The world place's colour: [0] for the first three, [1] below them.
  std::array<engine::Color, 2> _rankTextColors{engine::Color{1.0f, 0.82f, 0.35f, 1.0f}, engine::Color::White()};

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitControl();
  void SetDimensionInfo(int dimensionKey, double score);
  void SendDemension();
  void SetBuffs(const std::vector<int>& buffs);
  engine::Routine StartAfterFirstFrame();
  void MakePopulationList();

  std::function<void()> EventClosePanel;
  std::unique_ptr<UICommonPoolManager<UIRankingDimensionBuffItem>> _buffPool;
  std::unique_ptr<UICommonScrollView<UIRankingDimensionPopulationItem>> _populationList;
  std::optional<KVNF::DimensionInfo> _dimensionInfo;
  std::vector<KVNF::DimensionInfo_Culture> _cultureList;
  std::vector<KVNF::DimensionInfo_Rank> _rankPvpList;
  std::optional<KVNF::DimensionInfo_Union> _unionInfo;
  std::optional<KVNF::RewardByRank> _rankReward;
  int _dimensionKey = 0;
  double _accumContribution = 0;
  int _selectSeason = 0;
  bool _isInit = false;
};
