#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/enchant/crafting/MakingRecipeDic.h"
#include "net/connector/records/items.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
class SceneObject;
class ScrollRect;
class Transform;
}  // namespace engine
class UIMakingPanelMaking;
class UIMakingPanelRecipeList;

// The crafting window of one crafting tab ("equip", "material", "cook",
// "housing"): its recipe rows grouped into category tabs, sub-groups and
// tiers, narrowed to the recipes an accepted quest asks for, with the recipe
// list on the left and the selected recipe's detail on the right. It tells
// the server when it opens and closes and asks the crafting service for the
// player's records of the tab. A content panel of the contents top bar,
// made from its template at each opening and released when it hides. It
// opens over a blurred capture of the game camera, its body sliding in from
// the origin marker to the target marker while the dark backdrop fades in.
// Main thread only.
class UIMakingPanel : public KVUI::UITemplateBehaviour<UIMakingPanel>, public IMainLayerUIContents {
 public:
  using Recipe = MakingRecipeDic::Recipe;

  static constexpr const char* kBuilder = "UIMakingPanel";
  static constexpr const char* kTemplatePath = "GUI/Templates/Making/UIMakingPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  // The window: its background, category tabs, recipe list and detail.
  static void BuildTemplate(engine::SceneObject& root);
  void SetParts(UIMakingPanelRecipeList* recipeList, UIMakingPanelMaking* making);

  // From the contents top bar: the crafting tab key first and, with more
  // than two arguments, the recipe to open at third.
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  // Opens for the crafting tab, at the recipe when one is given.
  void OnShow(const std::string& tabKey, std::optional<int> beginningRecipeKey);
  void OnHide();
  bool IsShown() const { return shown_; }

  void RefreshMakingInfo();
  void ResetMakingRecipeList();
  void OnChangeTabScrollRect(int index, const std::string& tabKey);
  void EventProductionListResListener(const KVNF::sc_production_list_res& res);

  bool CheckFilterRecipe(const GameRecipeData& data) const;
  bool CheckRecipeForQuest(const std::string& filterQuest) const;
  void ShowNotice(const std::string& text) const;

  const MakingRecipeDic::SubGroups* GetSelectedSndOptionList() const;
  const std::string& GetSelectedTabKey() const { return _selectedTab.second; }
  const std::string& GetCurTabKey() const { return _curTabkey; }
  bool ExistAcceptedQuestIDs() const { return !_acceptedQuestIdList.empty(); }
  const Recipe& BeginningRecipe() const { return _beginningRecipeData; }
  const std::vector<std::pair<int, std::string>>& TabKeyList() const { return _tabKeyList; }
  // The category tabs' content (UIMakingTabItem children).
  engine::Transform* TabContent() const { return tabsRoot_.Get(); }
  const std::vector<Recipe>& RecipeDataList() const { return _recipeDataList; }
  // The dark backdrop's fade stops at the first value of at least this.
  static constexpr float kDarkBackgroundAlpha = 0.3f;
  bool IsShowAnimationPlaying() const { return showAnimation_.IsRunning(); }

  engine::Ref<engine::RawImage> _blurBackground;
  engine::Ref<engine::Image> _darkBackground;
  engine::Ref<engine::RectTransform> _rootPanel;
  engine::Ref<engine::RectTransform> _originMarker;
  engine::Ref<engine::RectTransform> _targetMarker;
  engine::Ref<engine::Transform> _tooltipAnchor;
  // The category tabs' horizontal scroll view; its content is TabContent.
  engine::Ref<engine::ScrollRect> _tabScrollView;
  UIMakingPanelRecipeList* GetRecipeList() const;
  UIMakingPanelMaking* GetMaking() const;

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetRecipeData();
  void SetCatagoryTab();
  // The category tab buttons, one per category, the selected one marked.
  void ShowTabs();
  // Each frame: the tabs' content at least as wide as their scroll view.
  void FitTabContent();
  void SendInteraction(int eventType) const;
  // Subscribes the inventory's lists; their answer asks for the records.
  void SubscribeInventory();
  void SendListRequest() const;
  void ClearData();
  void ShowBackground();
  engine::Routine ShowAnimation();

  std::string _curTabkey;
  MakingRecipeDic _recipeDic;
  std::vector<Recipe> _recipeDataList;
  std::pair<int, std::string> _selectedTab{0, std::string()};
  std::vector<std::pair<int, std::string>> _tabKeyList;
  std::vector<std::string> _acceptedQuestIdList;
  Recipe _beginningRecipeData;
  engine::Ref<UIMakingPanelRecipeList> recipeList_;
  engine::Ref<UIMakingPanelMaking> making_;
  engine::Ref<engine::Transform> tabsRoot_;
  int listListener_ = 0;
  engine::RoutineHandle showAnimation_;
  bool shown_ = false;
};
