#pragma once

#include <any>
#include <vector>

#include "data/rows/GameRankingCategoryData.h"
#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class UIRankingList;

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The ranking window, a content of the contents top bar: one tab per
// ranking category of the static data on its left, and the body showing
// the selected category's rankings. A rank key asked for by the opener
// selects its category and its tab on the first showing only. Hiding
// drops the ranking manager's waiting callbacks and stored lists and
// destroys the window.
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

  engine::Ref<engine::SceneObject> _categoryStrip;
  engine::Ref<UIRankingList> _body;

 private:
  void InitCategories();

  std::vector<engine::Ref<engine::Button>> _categoryTabs;
  int _initTabIndex = 0;
  int _initRankKeyType = 0;
  int _selectedIndex = -1;
  GameRankingCategoryData::ConstPtr _selectedCategoryData;
  bool _isInit = false;
};
