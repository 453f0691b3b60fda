#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/items.pb.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class GameRecipeData;
class UIMakingPanel;

// The right part of the crafting window: the selected recipe's crafting
// level and chances, its materials with owned and needed counts, the make
// count and its gold cost, and the cultural condition the player must
// meet. The make button checks the player's means and asks the crafting
// service to start; a successful start opens the craft run. Main thread
// only.
class UIMakingPanelMaking : public engine::Behaviour {
 public:
  using ProductInfo = std::shared_ptr<const KVNF::ProductInfo>;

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
  void EventProductionActionResListener(const KVNF::sc_production_action_res& res);
  // Asks the server for the item a recipe's drop group makes.
  void SendMakeItemByRecipe(int dropCreateKey);
  void OnMakeItemInfo(const KVNF::sc_management_item_info_res& res);

  // ---- what the section shows ----
  const std::shared_ptr<GameRecipeData>& RecipeData() const { return _recipeData; }
  const ProductInfo& ProductInfoShown() const { return _productInfo; }
  int MakeCount() const { return _makeCount; }
  int MakableCount() const { return _makableCount; }
  int SliderMin() const { return sliderMin_; }
  int SliderMax() const { return sliderMax_; }
  const std::string& NameText() const { return nameText_; }
  const std::string& LevelText() const { return levelText_; }
  const std::string& CountText() const { return countText_; }
  const std::string& GoldText() const { return goldText_; }
  bool GoldShort() const { return goldShort_; }
  bool MakeButtonEnabled() const { return makeEnabled_; }
  bool IsAvailableDimensionCondition() const { return _isAvailableDimensionCondition; }
  const std::vector<MaterialRow>& MaterialRows() const { return materialRows_; }
  // The preview of what the recipe makes, once known.
  const std::shared_ptr<KVNF::InvenItem>& PreviewItem() const { return _invenItem; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void MakeMaterialList();
  void SetMakingCount();
  void SetDimensionCondition();
  void SetSlider(int value);
  void Refuse(const std::string& key) const;
  // The texts, rows and buttons as the section's state stands.
  void Redraw();

  engine::Ref<UIMakingPanel> panel_;
  engine::Ref<engine::SceneObject> content_;
  engine::Ref<engine::Text> nameLabel_;
  engine::Ref<engine::Text> levelLabel_;
  engine::Ref<engine::Transform> materialContent_;
  engine::Ref<engine::Text> countLabel_;
  engine::Ref<engine::Text> goldLabel_;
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
  bool active_ = false;
  int actionListener_ = 0;
};
