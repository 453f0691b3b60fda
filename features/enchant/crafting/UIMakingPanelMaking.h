#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "net/connector/records/items.pb.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Slider;
class Text;
class Transform;
}  // namespace engine
class GameRecipeData;
class GameRecipeRarityRateData;
class UICountryLangueageIcon;
class UIMakingGainableRarity;
class UIMakingMaterialItem;
class UIMakingPanel;

// The right part of the crafting window: the selected recipe's crafting
// level, experience and chances with the rarities the level can give, its
// materials (icon, owned and needed counts, name), the make count and its
// gold cost, and the cultural condition (continent and content language)
// the player must meet. The make button checks the player's means and asks the crafting
// service to start; a successful start opens the craft run. Main thread
// only.
class UIMakingPanelMaking : public UIWindow {
 public:
  using ProductInfo = std::shared_ptr<const KVNF::ProductInfo>;

  static constexpr int kRarityCount = 5;
  // The condition text when met; also the gold text when short otherwise.
  static constexpr engine::Color ActiveTextColor{0.3058824f, 0.3058824f, 0.3058824f, 1.0f};
  static constexpr engine::Color InactiveTextColor{1.0f, 0.4156863f, 0.3098039f, 1.0f};

  // One material row as shown.
  struct MaterialRow {
    int itemKey = 0;
    int curCnt = 0;
    int needCnt = 0;
    // "<color=…>owned</color> / needed for the make count".
    std::string countText;
  };

  // The detail's part of the window: the recipe's name and level, its
  // material rows, the count with its buttons, the gold cost and the make
  // button, all under one content object shown while the section is.
  static void BuildTemplate(engine::SceneObject& root);
  void SetPanel(UIMakingPanel* panel);
  void Set(int recipeKey, ProductInfo info);
  void SetActive(bool isActive);
  bool IsActive() const { return active_; }
  bool IsFreeRecipe() const;

  std::int64_t GetHaveMoney(int itemKey, bool isFree) const;
  static int GetMeterialCount(int itemKey);
  std::int64_t GetTotalMakingCost(std::int64_t cost, int count) const;
  static std::vector<std::pair<int, int>> GetMaterialList(const GameRecipeData& data);

  // The count controls; each sets the slider, whose handler does the rest.
  void OnClickPlus();
  void OnClickPlusTen();
  void OnClickMinus();
  void OnClickMax();
  void OnValueChangedSlider(int value);
  void OnClickMakeButton();
  // The crafting tab's explanation in a message box.
  void OnClickInfoButton();
  // The recipe's cultural condition beside the player's, in the
  // conditions popup.
  void OnClickDimensionConditionInfo();
  void EventProductionActionResListener(const KVNF::sc_production_action_res& res);
  // Asks the server for the item a recipe's drop group makes.
  void SendMakeItemByRecipe(int dropCreateKey);
  void OnMakeItemInfo(const KVNF::sc_management_item_info_res& res);
  // The preview item kept and shown in the item detail panel.
  void SetCreateItemTooltip(const KVNF::InvenItem& item);
  engine::SceneObject* ItemDetailPanel() const { return itemDetailPanel_.Get(); }

  // ---- what the section shows ----
  const std::shared_ptr<GameRecipeData>& RecipeData() const { return _recipeData; }
  const ProductInfo& ProductInfoShown() const { return _productInfo; }
  int MakeCount() const { return _makeCount; }
  int MakableCount() const { return _makableCount; }
  int SliderMin() const { return sliderMin_; }
  int SliderMax() const { return sliderMax_; }
  engine::Slider* MakeCountSlider() const { return slider_.Get(); }
  const std::string& NameText() const { return nameText_; }
  const std::string& LevelText() const { return levelText_; }
  const std::string& CountText() const { return countText_; }
  const std::string& GoldText() const { return goldText_; }
  bool GoldShort() const { return goldShort_; }
  bool MakeButtonEnabled() const { return makeEnabled_; }
  bool IsAvailableDimensionCondition() const { return _isAvailableDimensionCondition; }
  const std::vector<MaterialRow>& MaterialRows() const { return materialRows_; }
  UICommonScrollView<UIMakingMaterialItem>* MaterialList() const { return materialList_.get(); }
  // The experience bar's share of its background (0 to 1).
  float ExpFill() const { return expFill_; }
  bool SuccessShown() const { return successShown_; }
  const std::string& SuccessText() const { return successText_; }
  const std::string& BigSuccessText() const { return bigSuccessText_; }
  bool RaritiesShown() const { return raritiesShown_; }
  // Mark i: rarity i + 1 can come out at the shown level.
  const std::array<bool, kRarityCount>& RarityMarks() const { return rarityMarks_; }
  bool DimensionShown() const { return dimensionShown_; }
  const std::string& DimensionLanguageName() const { return languageName_; }
  // The continent's flag ("UI/<icon>.png"); empty hides the flags.
  const std::string& DimensionFlagPath() const { return flagPath_; }
  bool DimmedFlagShown() const { return dimmedFlagShown_; }
  // The icon of the currency the cost is in (hidden until it has loaded).
  engine::Image* GoldIcon() const { return goldIcon_.Get(); }
  // The preview of what the recipe makes, once known.
  const std::shared_ptr<KVNF::InvenItem>& PreviewItem() const { return _invenItem; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void MakeMaterialList();
  void SetMakingCount();
  // The currency item's icon beside the cost; the previous one is let go.
  void LoadGoldIcon(int itemKey);
  void SetExperienceAndChances(int level, float exp);
  void SetGainableRarity(const GameRecipeRarityRateData* rate);
  void SetDimensionIcon();
  void SetDimensionCondition();
  void OnUpdateMaterial(int index, UIMakingMaterialItem* row);
  void DrawDetail();
  void DrawDimension();
  void SetSlider(int value);
  // The slider's range and position as the make count stands.
  void ApplySliderRange();
  void Refuse(const std::string& key) const;
  // The texts, rows and buttons as the section's state stands.
  void Redraw();

  engine::Ref<UIMakingPanel> panel_;
  engine::Ref<engine::SceneObject> content_;
  engine::Ref<engine::SceneObject> itemDetailPanel_;
  engine::Ref<engine::Text> nameLabel_;
  engine::Ref<engine::Text> levelLabel_;
  engine::Ref<engine::ScrollRect> materialArea_;
  engine::Ref<engine::Slider> slider_;
  engine::Ref<UIMakingMaterialItem> materialTemplate_;
  std::unique_ptr<UICommonScrollView<UIMakingMaterialItem>> materialList_;
  engine::Ref<engine::RectTransform> expBackground_, expBar_;
  engine::Ref<engine::SceneObject> successPart_, rarityLayout_, dimensionSection_, dimmedCount_;
  engine::Ref<engine::Text> rarityLabel_, successValue_, bigSuccessValue_, conditionText_, countConditionText_;
  std::array<engine::Ref<UIMakingGainableRarity>, kRarityCount> _uiGainableRarityList;
  engine::Ref<UICountryLangueageIcon> languageIcon_;
  engine::Ref<engine::Image> dimmedFlag_;
  engine::Ref<engine::Text> countLabel_;
  engine::Ref<engine::Text> goldLabel_;
  engine::Ref<engine::Image> goldIcon_;
  int goldIconKey_ = 0;
  engine::Ref<engine::Button> makeButton_;
  std::shared_ptr<GameRecipeData> _recipeData;
  ProductInfo _productInfo;
  std::vector<std::pair<int, int>> _selectedMaterialList;
  std::vector<MaterialRow> materialRows_;
  std::shared_ptr<KVNF::InvenItem> _invenItem;
  int _makeCount = 0;
  int _makableCount = 0;
  int sliderMin_ = 0;
  int sliderMax_ = 0;
  std::string nameText_;
  std::string levelText_;
  std::string countText_;
  std::string goldText_;
  bool goldShort_ = false;
  bool makeEnabled_ = false;
  bool _isAvailableDimensionCondition = false;
  float expFill_ = 0;
  bool successShown_ = false;
  std::string successText_, bigSuccessText_;
  bool raritiesShown_ = false;
  std::array<bool, kRarityCount> rarityMarks_{};
  bool dimensionShown_ = false;
  std::string languageName_, flagPath_;
  bool dimmedFlagShown_ = false;
  bool active_ = false;
  bool rebuildMaterials_ = false;
  bool applyingSlider_ = false;
  int actionListener_ = 0;
};
