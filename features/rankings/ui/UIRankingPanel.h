#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "data/rows/GameRankingCategoryData.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class UICatagoryTab;
class UIRankingBuffTooltipPopup;
class UIRankingList;
class UIRankingRewardInfoPopup;

namespace engine {
class Button;
class Image;
class Material;
class RawImage;
class SceneObject;
class Toggle;
class Transform;
}  // namespace engine

// The ranking window, a content of the contents top bar: one tab per
// ranking category of the static data on its left, and the body showing
// the selected category's rankings. A category whose content is not open
// yet wears a lock, and a tap on it says what opens it. A rank key asked
// for by the opener selects its category (when open) and its tab on the
// first showing only. Behind the window lies a blurred picture of the
// field under a black backdrop. Hiding
// drops the ranking manager's waiting callbacks and stored lists and
// destroys the window. The window holds the reward information popup and
// the buff tooltip of its rewards; both are hidden whenever it opens.
class UIRankingPanel : public KVUI::UITemplateBehaviour<UIRankingPanel>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Ranking/UIRankingPanel";
  static constexpr const char* kBuilder = "UIRankingPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void OnRefresh() override;
  bool IsShow() const;
  void OnChangeCatagoryTab(int index);
  int GetSelectedIndex() const { return _selectedIndex; }
  const GameRankingCategoryData::ConstPtr& GetSelectedCategoryData() const { return _selectedCategoryData; }
  engine::SceneObject* GetRoot() const { return _root.Get(); }
  engine::Material* GetBackgroundMaterial() const { return _backgroundMaterial.Get(); }
  UIRankingList* Body() const { return _body.Get(); }
  // The category tabs' toggles, in category order.
  std::vector<engine::Toggle*> CategoryTabs() const;
  // Whether the category at index is open; the condition buttons and lock
  // icons of every category follow their openness.
  bool SetContentsOpenCondition(int index);
  // The root slides in from its origin marker to its target marker while
  // the backdrop darkens.
  void ShowAnimation();
  void ShowGuildDetailInfo(std::int64_t guildID);
  static constexpr int kCategorySlots = static_cast<int>(GameRankingCategoryData::kCacheCapacity);
  static constexpr float kBackdropAlpha = 0.3f;
  UIRankingRewardInfoPopup* RewardInfoPopup() const { return _rewardInfoPopup.Get(); }
  UIRankingBuffTooltipPopup* BuffTooltip() const { return _buffTooltip.Get(); }
  // The buff tooltip for the buff, at refTr moved by offset.
  void ShowBuffTooltipPopup(int buffKey, engine::Transform* refTr, engine::Vector2 offset);

  engine::Ref<engine::RawImage> _backgroundImage;
  engine::Ref<engine::Image> _blackBackdrop;
  engine::Ref<engine::SceneObject> _root, _moveOriginPos, _moveTargetPos;
  engine::Ref<engine::SceneObject> _categoryStrip;
  engine::Ref<UICatagoryTab> _categoryTab;
  std::vector<engine::Ref<engine::Button>> _openConditionButtons;
  std::vector<engine::Ref<engine::SceneObject>> _lockIcons;
  engine::Ref<engine::Material> _backgroundMaterial;
  engine::Ref<UIRankingList> _body;
  engine::Ref<UIRankingRewardInfoPopup> _rewardInfoPopup;
  engine::Ref<UIRankingBuffTooltipPopup> _buffTooltip;

 private:
  void InitCategories();
  void ShowBlurredBackground();

  int _initTabIndex = 0;
  int _initRankKeyType = 0;
  int _selectedIndex = -1;
  GameRankingCategoryData::ConstPtr _selectedCategoryData;
  bool _isInit = false;
};
