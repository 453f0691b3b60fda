#pragma once

#include <any>
#include <vector>

#include "data/rows/GameRankingCategoryData.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class UIRankingBuffTooltipPopup;
class UIRankingList;
class UIRankingRewardInfoPopup;

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// The ranking window, a content of the contents top bar: one tab per
// ranking category of the static data on its left, and the body showing
// the selected category's rankings. A rank key asked for by the opener
// selects its category and its tab on the first showing only. Hiding
// drops the ranking manager's waiting callbacks and stored lists and
// destroys the window. The window holds the reward information popup and
// the buff tooltip of its rewards; both are hidden whenever it opens.
class UIRankingPanel : public KVUI::UITemplateBehaviour<UIRankingPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Ranking/UIRankingPanel";
  static constexpr const char* kBuilder = "UIRankingPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void OnRefresh();
  bool IsShow() const;
  void OnChangeCatagoryTab(int index);
  int GetSelectedIndex() const { return _selectedIndex; }
  const GameRankingCategoryData::ConstPtr& GetSelectedCategoryData() const { return _selectedCategoryData; }
  UIRankingList* Body() const { return _body.Get(); }
  const std::vector<engine::Ref<engine::Button>>& CategoryTabs() const { return _categoryTabs; }
  UIRankingRewardInfoPopup* RewardInfoPopup() const { return _rewardInfoPopup.Get(); }
  UIRankingBuffTooltipPopup* BuffTooltip() const { return _buffTooltip.Get(); }
  // The buff tooltip for the buff, at refTr moved by offset.
  void ShowBuffTooltipPopup(int buffKey, engine::Transform* refTr, engine::Vector2 offset);

  engine::Ref<engine::SceneObject> _categoryStrip;
  engine::Ref<UIRankingList> _body;
  engine::Ref<UIRankingRewardInfoPopup> _rewardInfoPopup;
  engine::Ref<UIRankingBuffTooltipPopup> _buffTooltip;

 private:
  void InitCategories();

  std::vector<engine::Ref<engine::Button>> _categoryTabs;
  int _initTabIndex = 0;
  int _initRankKeyType = 0;
  int _selectedIndex = -1;
  GameRankingCategoryData::ConstPtr _selectedCategoryData;
  bool _isInit = false;
};
