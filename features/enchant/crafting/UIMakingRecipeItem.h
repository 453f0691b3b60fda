#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/enchant/crafting/MakingMarkSprite.h"
#include "net/connector/records/items.pb.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class GameRecipeData;

// One cell of the crafting window's recipe list: either a tier header (its
// tier, an open icon while collapsed and a close icon while expanded) or a
// recipe (its result's icon with the tier, name, level, the selected
// panel, the favourite star and the cannot-make backgrounds). The icon is
// drawn again only when the cell shows another recipe.
class UIMakingRecipeItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tags tutorial steps find a recipe row's button by (its recipe key as
  // KEY_INT) and a tier header's button by ("tear_<tier>" as KEY_STRING); the
  // two buttons sit in the row's two parts, one shown at a time.
  static constexpr const char* kTutorialTag = "d_making_recipe_item";
  static constexpr const char* kTutorialHeaderTag = "d_making_recipe_header";
  // The favourite star: the inventory's star mark.
  static constexpr const char* kStarSpritePath = "UI/Mirel2/Inventory/inventory_slot_star_icon.png";
  // The tier header's marks: open while the tier is collapsed, close while
  // it is expanded.
  static constexpr const char* kOpenSpritePath = "UI/Mirel2/Making/making_tier_open_icon.png";
  static constexpr const char* kCloseSpritePath = "UI/Mirel2/Making/making_tier_close_icon.png";
  using ProductInfo = std::shared_ptr<const KVNF::ProductInfo>;

  // The cell under the parent (its object).
  static engine::SceneObject* BuildTemplate(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _headerPart;
  engine::Ref<engine::Text> _headerLabel;
  engine::Ref<engine::SceneObject> _openIcon;
  engine::Ref<engine::SceneObject> _closeIcon;
  engine::Ref<engine::Button> _headerButton;
  engine::Ref<engine::SceneObject> _recipePart;
  engine::Ref<engine::SceneObject> _selectedPanel;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::SceneObject> _invenItem;
  engine::Ref<engine::Button> _recipeButton;
  engine::Ref<engine::Button> _starButton;
  engine::Ref<engine::SceneObject> _starIcon;
  engine::Ref<engine::SceneObject> _cannotMakeBg;
  engine::Ref<engine::SceneObject> _cannotMakeSelectedBg;

  void SetHeader(int tier, bool expanded, std::function<void()> onClick);
  void SetRecipe(std::shared_ptr<const GameRecipeData> recipe, const ProductInfo& info, const std::string& levelText,
                 bool selected, bool canMake, std::function<void()> onClick, std::function<void()> onFavorite);

  int RecipeKey() const { return _recipeKey; }
  const std::string& Label() const { return _label; }
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

  void OnDestroy() override;

 private:
  // The buttons' presses, once the template's parts are in place.
  void Wire();

  void DrawIcon(const GameRecipeData& recipe);

  std::shared_ptr<const GameRecipeData> _recipeData;
  // The star's sprite loads once the first favourite shows, the header's
  // once the cell first heads a tier.
  MakingMarkSprite _starSprite;
  MakingMarkSprite _openSprite;
  MakingMarkSprite _closeSprite;
  std::function<void()> _onClickHeader;
  std::function<void()> _onClickRecipe;
  std::function<void()> _onClickFavorite;
  int _recipeKey = -1;
  int _drawnIconKey = -1;
  std::string _label;
  bool _isInit = false;
};
