/*
 * Builds, wires and refills a reusable list cell that holds two parts in one place, a header and a
 * recipe row. BuildTemplate creates the objects, stores them in the component and wires the
 * buttons once. SetHeader and SetRecipe then show one part, hide the other and swap the stored
 * callbacks, which the listeners look up at press time. Both also refresh the key and label that
 * the tutorial service can ask for.
 */
#include "features/enchant/crafting/UIMakingRecipeItem.h"

#include <utility>

#include "data/rows/GameItemData.h"
#include "data/rows/GameRecipeData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

namespace {

const engine::Color kRecipeItemRecipeRow(0.16f, 0.2f, 0.3f, 1.0f);
const engine::Color kRecipeItemHeaderRow(0.1f, 0.13f, 0.2f, 1.0f);
const engine::Color kRecipeItemSelectedLook(0.85f, 0.55f, 0.15f, 1.0f);
const engine::Color kRecipeItemCannotMakeLook(0.32f, 0.14f, 0.14f, 1.0f);
const engine::Color kRecipeItemCannotMakeSelectedLook(0.45f, 0.22f, 0.12f, 1.0f);
const engine::Color kRecipeItemStarLook(1.0f, 0.85f, 0.2f, 1.0f);
// The star's place while the recipe is not a favourite, and the header's
// open and close marks.
const engine::Color kRecipeItemStarOffLook(0.24f, 0.29f, 0.4f, 1.0f);
const engine::Color kRecipeItemFoldLook(0.55f, 0.62f, 0.78f, 1.0f);

// A flat image that lets touches through to the button below it.
engine::SceneObject* RecipeItemDecoration(engine::Transform* parent, const char* name, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color) {
  return UiParts::WithoutTouches(UiParts::Panel(parent, name, size, position, color))->sceneObject();
}

// A copy runs: the click may rebuild the list and bind this cell anew.
void RecipeItemCallCopy(std::function<void()> call) {
  if (call) call();
}

}  // namespace

// Parts made later lie over earlier ones, so each part starts with its button and backgrounds, and
// the icon, texts and star follow. Positions count from the centre: the 380 wide row reaches 190
// to each side, so the 40 wide star button at 165 ends at 185.
engine::SceneObject* UIMakingRecipeItem::BuildTemplate(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "makingItemPanel", {380, 84});
  auto* item = cell->AddComponent<UIMakingRecipeItem>();
  engine::Transform* t = cell->transform();
  engine::SceneObject* header = UiParts::Rect(t, "header", {380, 52});
  item->_headerPart = header;
  item->_headerButton = UiParts::Button(header->transform(), "button", {380, 52}, {0, 0}, kRecipeItemHeaderRow);
  // The texts lie over their part's button and only show: a tap on them
  // reaches the button.
  item->_headerLabel = UiParts::WithoutTouches(UiParts::Label(header->transform(), "label", {300, 40}));
  item->_openIcon = RecipeItemDecoration(header->transform(), "openIcon", {24, 24}, {160, 0}, kRecipeItemFoldLook);
  item->_closeIcon = RecipeItemDecoration(header->transform(), "closeIcon", {24, 24}, {160, 0}, kRecipeItemFoldLook);
  engine::SceneObject* recipe = UiParts::Rect(t, "recipe", {380, 84});
  item->_recipePart = recipe;
  engine::Transform* r = recipe->transform();
  item->_recipeButton = UiParts::Button(r, "button", {380, 84}, {0, 0}, kRecipeItemRecipeRow);
  item->_cannotMakeBg = RecipeItemDecoration(r, "cannotMakeBg", {380, 84}, {0, 0}, kRecipeItemCannotMakeLook);
  item->_cannotMakeSelectedBg = RecipeItemDecoration(r, "cannotMakeSelectedBg", {380, 84}, {0, 0}, kRecipeItemCannotMakeSelectedLook);
  item->_selectedPanel = RecipeItemDecoration(r, "selectedPanel", {380, 84}, {0, 0}, kRecipeItemSelectedLook);
  item->_invenItem = UiParts::Rect(r, "UIInvenItem", {72, 72}, {-145, 0});
  item->_nameText = UiParts::WithoutTouches(UiParts::MarkupLabel(r, "name", {220, 36}, {30, 14}));
  item->_levelText = UiParts::WithoutTouches(UiParts::Label(r, "level", {220, 30}, {30, -18}));
  item->_starButton = UiParts::Button(r, "starButton", {40, 40}, {165, 0}, kRecipeItemStarOffLook);
  // A child of the star button, so hiding it leaves the button in its off colour, still there to
  // be pressed.
  item->_starIcon = RecipeItemDecoration(item->_starButton->transform(), "starIcon", {32, 32}, {0, 0}, kRecipeItemStarLook);
  // The open icon is not in this list, so a new header looks collapsed. Both parts stay active
  // until the first SetHeader or SetRecipe picks one.
  for (engine::Ref<engine::SceneObject>* part : {&item->_cannotMakeBg, &item->_cannotMakeSelectedBg,
                                                 &item->_selectedPanel, &item->_starIcon, &item->_closeIcon}) {
    (*part)->SetActive(false);
  }
  // Must come after the buttons are stored: Wire skips a missing button and, having run once, does
  // nothing on a later call.
  item->Wire();
  return cell;
}

// The listeners hold a Ref to the cell, not the callbacks themselves, so a refilled cell needs no
// new listeners. If the cell is gone or has no callback, an empty function is passed on and the
// press does nothing.
void UIMakingRecipeItem::Wire() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIMakingRecipeItem> self(this);
  if (engine::Button* b = _headerButton.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] { RecipeItemCallCopy(self ? self->_onClickHeader : nullptr); },
                                       UISoundType::ButtonClick);
  }
  if (engine::Button* b = _recipeButton.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] { RecipeItemCallCopy(self ? self->_onClickRecipe : nullptr); },
                                       UISoundType::Select);
  }
  if (engine::Button* b = _starButton.Get()) {
    // Added directly, without the sound type the other two buttons pass.
    b->onClick.Add([self] { RecipeItemCallCopy(self ? self->_onClickFavorite : nullptr); });
  }
}

// Turns the cell into a tier header and drops its recipe, so RecipeKey() gives -1. _drawnIconKey
// is kept on purpose: the icon object still holds that picture, and a return to the same recipe
// need not draw it again.
void UIMakingRecipeItem::SetHeader(int tier, bool expanded, std::function<void()> onClick) {
  UiParts::Show(_headerPart, true);
  UiParts::Show(_recipePart, false);
  _recipeData = nullptr;
  _recipeKey = -1;
  _onClickHeader = std::move(onClick);
  if (engine::Text* label = _headerLabel.Get()) label->SetText(std::to_string(tier));
  _openSprite.Draw(_openIcon.Get(), kOpenSpritePath);
  _closeSprite.Draw(_closeIcon.Get(), kCloseSpritePath);
  UiParts::Show(_openIcon, !expanded);
  UiParts::Show(_closeIcon, expanded);
  // Tier 3 gives "tear_3". Tutorial steps look for this exact spelling, so it must not change here
  // alone. It is set before the registration below, so the service finds the new value from the
  // start.
  _label = "tear_" + std::to_string(tier);
  if (_headerButton && FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*_headerButton->sceneObject(), *this, *this, kTutorialHeaderTag);
  }
}

// Turns the cell into a recipe row. A null recipe gives key -1 and an empty name and leaves the
// icon untouched; a null info counts as not a favourite.
void UIMakingRecipeItem::SetRecipe(std::shared_ptr<const GameRecipeData> recipe, const ProductInfo& info,
                                   const std::string& levelText, bool selected, bool canMake,
                                   std::function<void()> onClick, std::function<void()> onFavorite) {
  UiParts::Show(_headerPart, false);
  UiParts::Show(_recipePart, true);
  _recipeData = std::move(recipe);
  _recipeKey = _recipeData ? _recipeData->Key : -1;
  // A cell that showed a tier header before keeps no "tear_" key: a step
  // naming that header must not land on the recipe now in its place.
  _label.clear();
  if (_recipeButton && FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*_recipeButton->sceneObject(), *this, *this, kTutorialTag);
  }
  _onClickRecipe = std::move(onClick);
  _onClickFavorite = std::move(onFavorite);
  if (engine::Text* name = _nameText.Get()) {
    name->SetText(_recipeData ? StringsFace::Text(_recipeData->result_name.str()) : std::string());
  }
  if (engine::Text* level = _levelText.Get()) level->SetText(levelText);
  // Refreshing the same recipe, say after a change of selection or favourite, skips the icon: key
  // 7 after 7 draws nothing, 9 after 7 draws.
  if (_recipeData && _drawnIconKey != _recipeKey) DrawIcon(*_recipeData);
  UiParts::Show(_selectedPanel, selected);
  // Drawn only for a favourite, so a cell that never shows one does not load the star.
  if (info && info->favorite()) _starSprite.Draw(_starIcon.Get(), kStarSpritePath);
  UiParts::Show(_starIcon, info && info->favorite());
  // At most one of the two backgrounds shows: the plain one for an unselected recipe that can't be
  // made, the other once it is selected, neither when it can be made.
  UiParts::Show(_cannotMakeBg, !canMake && !selected);
  UiParts::Show(_cannotMakeSelectedBg, !canMake && selected);
}

// The key is recorded only once an icon object is at hand, so after an early return the next
// SetRecipe tries again.
void UIMakingRecipeItem::DrawIcon(const GameRecipeData& recipe) {
  engine::SceneObject* place = _invenItem.Get();
  UIInvenItem* icon = place ? UIInvenItem::GetOrBuild(*place) : nullptr;
  if (!icon) return;
  _drawnIconKey = recipe.Key;
  // The recipe's own picture with its tier, not enchanted, and the corner
  // icon of the made item's kind when that item has a row. The pictures
  // load at once: the row is drawn again only for another recipe.
  icon->SetSyncLoadItemImage(true)->SetItemIcon2(recipe.GetIconPath());
  // The local pointer keeps the item's row alive while the icon works with the raw pointer through
  // Apply.
  const std::shared_ptr<const GameItemData> made = GameItemData::Find(recipe.dropGroup_create_key);
  if (made) icon->SetPartsDivision(made.get());
  icon->Apply();
  icon->SetEnchantLevelAndTier(0, recipe.tier, false);
}

// Release runs on all three marks, even one that was never drawn, such as the star of a cell
// without a favourite.
void UIMakingRecipeItem::OnDestroy() {
  for (MakingMarkSprite* mark : {&_starSprite, &_openSprite, &_closeSprite}) mark->Release();
}

// The value kind alone selects the answer; the tag is not needed, as the cell holds one state at a
// time. A header of tier 3 answers -1 and "tear_3", a recipe with key 7 answers 7 and an empty
// string, and an unknown kind gets -1.
TutorialDynamicValue UIMakingRecipeItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  if (valueType == kKeyInt) return _recipeKey;
  if (valueType == kKeyString) return _label;
  return -1;
}
