/*
 * Builds and drives the detail section of one selected recipe: name, level, experience gauge,
 * chances, materials, cost and the number to make. Set stores the recipe and derives most
 * displayed values into plain members; Redraw and its Draw helpers then copy them to whichever
 * widgets exist. A count picked by the player goes through OnValueChangedSlider to SetMakingCount,
 * which recomputes cost, texts and material rows and redraws. Making is requested through
 * MakingManager, whose answer returns to EventProductionActionResListener and may feed the last
 * product into Set again. Set itself turns the section on only once a preview item is known, from
 * the manager's cache or from a server query.
 */
#include "features/enchant/crafting/UIMakingPanelMaking.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameRecipeData.h"
#include "data/rows/GameRecipeRarityRateData.h"
#include "data/strings/GameLanguageData.h"
#include "data/strings/GameNationInfoData.h"
#include "core/playfx/MirelIconCache.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "features/enchant/crafting/MakingManager.h"
#include "features/enchant/crafting/UIMakingConditionsPopup.h"
#include "features/enchant/crafting/UIMakingCraftPanel.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/UIMakingPanelRecipeList.h"
#include "features/enchant/crafting/UIMakingGainableRarity.h"
#include "services/InvenType.h"
#include "features/enchant/crafting/UIMakingMaterialItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"
#include "util/ResourcePathExtensions.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"
#include "util/CompositeFormat.h"

namespace {

using Action = MakingManager::PROTO_PRODUCTION_ACTION_TYPE;

const engine::Color kUIMakingPanelMakingButton(0.22f, 0.3f, 0.44f, 1.0f);
const engine::Color kMakeButton(0.85f, 0.55f, 0.15f, 1.0f);
const engine::Color kMakeButtonOff(0.35f, 0.35f, 0.35f, 1.0f);
const engine::Color kGaugeBack(0.1f, 0.1f, 0.12f, 1.0f);
const engine::Color kGaugeBar(0.3f, 0.7f, 0.95f, 1.0f);
const engine::Color kDimmed(0.0f, 0.0f, 0.0f, 0.55f);
// Both the built width of the gauge and the width DrawDetail falls back on when the gauge's
// background is gone.
constexpr float kGaugeWidth = 300.0f;
constexpr float kCaptionSize = 26.0f;
// The tab key's part and the text explaining the tab, the first match wins.
constexpr std::pair<const char*, const char*> kTabInfoKeys[] = {{"equip", "create_equip_info"},
                                                                 {"material", "create_material_info"},
                                                                 {"cook", "create_cook_info"},
                                                                 {"housing", "create_housing_info"}};

// A key below 1 stands for no item and counts as 0 without asking the item service. The total
// stays 64 bits wide here; GetMeterialCount narrows it.
std::int64_t Owned(int itemKey) {
  if (itemKey < 1) return 0;
  return ItemsFace::Get().GetHaveInvenItemTotalCount(itemKey);
}

// A centred label of the font size saying the key's text (none without a
// key).
engine::Text* Placed(engine::Transform* parent, const std::string& name, float fontSize, engine::Vector2 size,
                     engine::Vector2 position, const std::string& key = {}) {
  engine::Text* label = UiParts::MarkupLabel(parent, name, size, position);
  label->SetFontSize(fontSize);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  if (!key.empty()) label->SetText(StringsFace::Get().Find2(key));
  return label;
}

// A button of the colour with its caption saying `text`.
engine::Button* PlacedButton(engine::Transform* parent, const std::string& name, engine::Color look,
                             const std::string& text, engine::Vector2 size, engine::Vector2 position) {
  engine::RichTextLabel* caption = nullptr;
  engine::Button* button = UiParts::CaptionButton(parent, name, size, position, look, "label", kCaptionSize, &caption);
  caption->SetAlignment(engine::TextAnchor::MiddleCenter);
  caption->SetText(text);
  return button;
}

}  // namespace

// Nearly everything hangs under `content`, which Redraw switches on and off. The item detail panel
// is its sibling under the root, so hiding `content` does not hide the preview panel.
void UIMakingPanelMaking::BuildTemplate(engine::SceneObject& root) {
  auto* making = root.AddComponent<UIMakingPanelMaking>();
  engine::SceneObject* content = UiParts::Rect(root.transform(), "content", {480, 680}, {0, 0});
  engine::Transform* t = content->transform();
  making->content_ = content;
  making->itemDetailPanel_ = UiParts::Rect(root.transform(), "UIItemDetailTooltipInvenPanel", {460, 680}, {-480, 0});
  making->nameLabel_ = Placed(t, "nameText", 30, {440, 40}, {0, 310});
  Placed(t, "levelTitle", 20, {120, 30}, {-170, 270}, "create_sysmsg_8");
  making->levelLabel_ = Placed(t, "levelText", 22, {100, 30}, {-70, 270});
  making->expBackground_ = engine::RectTransform::Of(
      UiParts::Panel(t, "expGauge", {kGaugeWidth, 14}, {80, 270}, kGaugeBack)->sceneObject());
  engine::Image* bar =
      UiParts::Panel(making->expBackground_->transform(), "expBar", {kGaugeWidth, 14}, {0, 0}, kGaugeBar);
  making->expBar_ = engine::RectTransform::Of(bar->sceneObject());
  // Anchor and pivot sit at the left middle, so when DrawDetail changes only the width, the bar
  // grows to the right from a fixed left edge. With a centred pivot it would grow both ways.
  making->expBar_->SetAnchors({0, 0.5f}, {0, 0.5f});
  making->expBar_->SetPivot({0, 0.5f});
  making->expBar_->SetAnchoredPosition({0, 0});
  engine::SceneObject* success = UiParts::Rect(t, "successPart", {440, 60}, {0, 225});
  making->successPart_ = success;
  Placed(success->transform(), "successTitle", 18, {110, 26}, {-165, 14}, "create_sysmsg_1");
  making->successValue_ = Placed(success->transform(), "successValue", 18, {100, 26}, {-55, 14});
  Placed(success->transform(), "bigSuccessTitle", 18, {110, 26}, {55, 14}, "create_sysmsg_2");
  making->bigSuccessValue_ = Placed(success->transform(), "bigSuccessValue", 18, {100, 26}, {165, 14});
  making->rarityLabel_ = Placed(t, "rarityTitle", 18, {110, 36}, {-165, 180}, "create_sysmsg_13");
  engine::SceneObject* rarities = UiParts::Rect(t, "rarityLayout", {230, 40}, {10, 180});
  UiParts::Row(rarities, 6);
  making->rarityLayout_ = rarities;
  // Slot i holds the mark built with i + 1, so slot 0 is the mark for 1. DrawDetail pairs the
  // slots with rarityMarks_ by the same index, so the two orders must stay equal.
  for (int i = 0; i < kRarityCount; ++i) {
    making->_uiGainableRarityList[static_cast<std::size_t>(i)] = UIMakingGainableRarity::Build(rarities->transform(), i + 1);
  }
  engine::SceneObject* dimension = UiParts::Rect(t, "dimensionInfo", {440, 44}, {0, 135});
  making->dimensionSection_ = dimension;
  making->conditionText_ = Placed(dimension->transform(), "conditionText", 18, {160, 40}, {-130, 0}, "create_sysmsg_22");
  making->languageIcon_ = UICountryLangueageIcon::On(*UiParts::Rect(dimension->transform(), "languageIcon", {120, 36}, {40, 0}));
  // Placed after the icon at the same position. It starts as a plain dark panel and receives the
  // region's own sprite in SetDimensionIcon, so the dark tint follows the flag.
  making->dimmedFlag_ = UiParts::Panel(dimension->transform(), "dimmedFlag", {36, 36}, {40, 0}, kDimmed);
  // The handlers hold a Ref instead of a bare pointer and test it before use, so a click that
  // arrives after the component is gone does nothing. `on` wraps a member function into such a
  // handler.
  engine::Ref<UIMakingPanelMaking> self(making);
  const auto on = [self](void (UIMakingPanelMaking::*click)()) {
    return [self, click] {
      if (self) (self.Get()->*click)();
    };
  };
  EngineEventExtensions::AddListener(
      PlacedButton(dimension->transform(), "conditionButton", kUIMakingPanelMakingButton, "?", {40, 40}, {180, 0})->onClick,
      on(&UIMakingPanelMaking::OnClickDimensionConditionInfo), UISoundType::ButtonClick);
  making->materialArea_ = UiParts::ListArea(t, "meterialScrollView", {460, 236}, {0, -15}, UiParts::Flow::Down);
  engine::Image* track = UiParts::Panel(t, "makeCountSlider", {360, 14}, {0, -152}, kGaugeBack);
  making->slider_ = track->sceneObject()->AddComponent<engine::Slider>();
  making->slider_->SetHandleRect(
      engine::RectTransform::Of(UiParts::Panel(track->transform(), "handle", {22, 26}, {0, 0}, kGaugeBar)->sceneObject()));
  // Whole steps keep the cast to int in the handler below from cutting off a fraction.
  making->slider_->SetWholeNumbers(true);
  // While ApplySliderRange moves the range, applyingSlider_ is set and changes are ignored here.
  // Without that test, setting up a new recipe would play step sounds and recompute with a
  // half-changed range.
  making->slider_->onValueChanged.Add([self](float value) {
    if (self && !self->applyingSlider_) self->OnValueChangedSlider(static_cast<int>(value));
  });
  // The model row lives inside the list's content but stays inactive. Redraw hands it to
  // RecyclingRows, which takes its rows from it.
  making->materialTemplate_ =
      UIMakingMaterialItem::Build(making->materialArea_->content()->transform())->GetComponent<UIMakingMaterialItem>();
  making->materialTemplate_->sceneObject()->SetActive(false);
  EngineEventExtensions::AddListener(
      PlacedButton(t, "infoButton", kUIMakingPanelMakingButton, "?", {40, 40}, {210, 310})->onClick,
      on(&UIMakingPanelMaking::OnClickInfoButton), UISoundType::ButtonClick);
  // The four count buttons are added without a click sound, unlike the info buttons. Their sound
  // comes from OnValueChangedSlider as a step up or down, so a press that changes nothing is
  // silent.
  PlacedButton(t, "minusButton", kUIMakingPanelMakingButton, "-", {60, 44}, {-190, -195})->onClick.Add(on(&UIMakingPanelMaking::OnClickMinus));
  PlacedButton(t, "plusButton", kUIMakingPanelMakingButton, "+", {60, 44}, {60, -195})->onClick.Add(on(&UIMakingPanelMaking::OnClickPlus));
  PlacedButton(t, "plusTenButton", kUIMakingPanelMakingButton, "+10", {60, 44}, {125, -195})->onClick.Add(on(&UIMakingPanelMaking::OnClickPlusTen));
  PlacedButton(t, "maxButton", kUIMakingPanelMakingButton, "MAX", {70, 44}, {195, -195})->onClick.Add(on(&UIMakingPanelMaking::OnClickMax));
  making->countLabel_ = Placed(t, "countText", 24, {160, 44}, {-65, -195});
  // Lies at the height of the count row and carries the text saying why no count can be chosen.
  // DrawDimension shows it while the player's culture does not fit the recipe.
  engine::SceneObject* dimmedCount = UiParts::Panel(t, "dimmedCount", {440, 50}, {0, -195}, kDimmed)->sceneObject();
  making->dimmedCount_ = dimmedCount;
  making->countConditionText_ =
      Placed(dimmedCount->transform(), "countConditionText", 20, {440, 50}, {0, 0}, "create_condition_not_equal");
  UiParts::Show(dimmedCount, false);
  making->goldLabel_ = Placed(t, "goldText", 24, {200, 36}, {-110, -255});
  making->goldIcon_ = UiParts::WithoutTouches(UiParts::Image(t, "goldIcon", {36, 36}, {-230, -255}));
  // Stays disabled until LoadGoldIcon has a sprite, so no empty image is drawn meanwhile.
  making->goldIcon_->SetEnabled(false);
  making->makeButton_ =
      PlacedButton(t, "makeButton", kMakeButton, StringsFace::Get().Find2("itGetUI_tab_make"), {180, 56}, {120, -255});
  // Added without a click sound because OnClickMakeButton picks the sound itself: a plain click on
  // refusal, the coin when it goes through.
  making->makeButton_->onClick.Add(on(&UIMakingPanelMaking::OnClickMakeButton));
  content->SetActive(false);
}

// Without a recipe this only hides `content` and leaves the other widgets alone. So after Set(-1),
// which does not redraw, the section keeps its look only until the next call here.
void UIMakingPanelMaking::Redraw() {
  engine::SceneObject* content = content_.Get();
  if (!content) return;
  content->SetActive(active_ && _recipeData);
  if (!_recipeData) return;
  if (engine::Text* text = nameLabel_.Get()) text->SetText(nameText_);
  if (engine::Text* text = levelLabel_.Get()) text->SetText(levelText_);
  if (engine::Text* text = countLabel_.Get()) text->SetText(countText_);
  if (engine::Text* text = goldLabel_.Get()) {
    text->SetText(goldText_);
    text->SetColor(goldShort_ ? InactiveTextColor : engine::Color::White());
  }
  if (engine::Button* button = makeButton_.Get()) {
    button->SetInteractable(makeEnabled_);
    if (engine::Image* look = button->sceneObject()->GetComponent<engine::Image>()) look->SetColor(makeEnabled_ ? kMakeButton : kMakeButtonOff);
  }
  DrawDetail();
  DrawDimension();
  // The list is made at the first redraw that has a recipe. It starts without rows, so the rebuild
  // flag is raised even if nothing else asked for it.
  if (!materialList_) {
    const engine::Ref<UIMakingPanelMaking> self(this);
    materialList_ = RecyclingRows::Vertical<UIMakingMaterialItem>(
        materialArea_.Get(), materialTemplate_.Get(), [self](int index, UIMakingMaterialItem* row) {
          if (self) self->OnUpdateMaterial(index, row);
        });
    rebuildMaterials_ = true;
  }
  if (!materialList_) return;
  // MakeMaterialList raises the flag when the recipe's materials are read anew, and SetMakingCount
  // fills materialRows_ before redrawing, so the size read here is the new one. A mere change of
  // count keeps the number of rows, and a refresh is enough.
  if (rebuildMaterials_) {
    rebuildMaterials_ = false;
    materialList_->MakeList(static_cast<int>(materialRows_.size()));
  } else {
    materialList_->Refresh();
  }
}

void UIMakingPanelMaking::DrawDetail() {
  if (engine::RectTransform* bar = expBar_.Get()) {
    const float width = expBackground_ ? expBackground_->sizeDelta().x : kGaugeWidth;
    // The fill is held between 0 and 1 so that experience beyond the need cannot push the bar past
    // its background. With a background 300 wide, a fill of 0.25 gives 75 and a fill of 1.4 gives
    // 300.
    bar->SetSizeDelta({width * std::clamp(expFill_, 0.0f, 1.0f), bar->sizeDelta().y});
  }
  UiParts::Show(successPart_.Get(), successShown_);
  if (engine::Text* text = successValue_.Get()) text->SetText(successText_);
  if (engine::Text* text = bigSuccessValue_.Get()) text->SetText(bigSuccessText_);
  UiParts::Show(rarityLayout_.Get(), raritiesShown_);
  UiParts::Show(rarityLabel_.Get(), raritiesShown_);
  for (std::size_t i = 0; i < _uiGainableRarityList.size(); ++i) {
    if (UIMakingGainableRarity* mark = _uiGainableRarityList[i].Get()) mark->SetGainable(rarityMarks_[i]);
  }
}

void UIMakingPanelMaking::DrawDimension() {
  UiParts::Show(dimensionSection_.Get(), dimensionShown_);
  if (engine::Text* text = conditionText_.Get()) {
    text->SetColor(_isAvailableDimensionCondition ? ActiveTextColor : InactiveTextColor);
  }
  UiParts::Show(dimmedCount_.Get(), !_isAvailableDimensionCondition);
  // The path is tested too: without one there is no flag to darken, and the panel would show as a
  // bare dark square.
  UiParts::Show(dimmedFlag_.Get(), dimmedFlagShown_ && !flagPath_.empty());
}

void UIMakingPanelMaking::OnUpdateMaterial(int index, UIMakingMaterialItem* row) {
  // The list asks by index, so an index outside the present rows leaves the row untouched instead
  // of reading past the end.
  if (!row || index < 0 || index >= static_cast<int>(materialRows_.size())) return;
  const MaterialRow& material = materialRows_[static_cast<std::size_t>(index)];
  // The current count is passed along so that each visible row can relate what is owned to what
  // the chosen number needs.
  row->Set(material.itemKey, material.curCnt, material.needCnt, _makeCount);
}

void UIMakingPanelMaking::Awake() {
  if (MakingManager* manager = MakingManager::Instance()) {
    engine::Ref<UIMakingPanelMaking> self(this);
    // The returned id is kept because OnDestroy needs it to remove exactly this listener.
    actionListener_ = manager->EventProductionActionRes().Add([self](const KVNF::sc_production_action_res& res) {
      if (self) self->EventProductionActionResListener(res);
    });
  }
}

// Gives back the sprite that LoadGoldIcon put on the icon and clears it, so the image keeps no
// released asset. The manager is checked for existence before it is used, since it may already be
// gone at shutdown.
void UIMakingPanelMaking::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  if (engine::Image* icon = goldIcon_.Get()) {
    if (engine::Sprite* sprite = icon->sprite()) MirelAddressables::ReleaseAsset(sprite);
    icon->SetSprite(nullptr);
  }
  if (MakingManager::IsCheckInstance()) MakingManager::Instance()->EventProductionActionRes().Remove(actionListener_);
}

// The flag alone does not make the section visible: Redraw also requires a recipe.
void UIMakingPanelMaking::SetActive(bool isActive) {
  active_ = isActive;
  Redraw();
}

bool UIMakingPanelMaking::IsFreeRecipe() const { return _recipeData && _recipeData->make_free; }

// A free recipe reports 0 money. SetMakingCount sets its cost to 0 as well, and 0 < 0 is false, so
// the cost is not marked as short.
std::int64_t UIMakingPanelMaking::GetHaveMoney(int itemKey, bool isFree) const { return isFree ? 0 : Owned(itemKey); }

int UIMakingPanelMaking::GetMeterialCount(int itemKey) {
  // Capped before the cast: a total above INT_MAX would otherwise turn into a wrong, possibly
  // negative, count.
  return static_cast<int>(std::min<std::int64_t>(Owned(itemKey), INT_MAX));
}

std::int64_t UIMakingPanelMaking::GetTotalMakingCost(std::int64_t cost, int count) const {
  MakingManager* manager = MakingManager::Instance();
  return manager ? manager->GetTotalMakingCost(cost, count) : cost * count;
}

// Pairs the two parallel lists by index, up to the shorter one, and stops at the first key below 1
// instead of skipping it. Keys 11, 12, 0, 13 with counts 2, 3, 0, 1 give (11, 2) and (12, 3). A
// required recipe item is appended as one more material, so it also limits how many can be made.
std::vector<std::pair<int, int>> UIMakingPanelMaking::GetMaterialList(const GameRecipeData& data) {
  std::vector<std::pair<int, int>> list;
  const std::vector<std::int32_t> keys = data.GetMaterialKeyList();
  const std::vector<std::int32_t> counts = data.GetMaterialCountList();
  for (std::size_t i = 0; i < keys.size() && i < counts.size(); ++i) {
    if (keys[i] < 1) break;
    list.emplace_back(keys[i], counts[i]);
  }
  if (data.need_recipe_key > 0 && data.need_recipe_count > 0) list.emplace_back(data.need_recipe_key, data.need_recipe_count);
  return list;
}

void UIMakingPanelMaking::Set(int recipeKey, ProductInfo info) {
  // No recipe (a category whose list has not come yet): the section keeps
  // what it shows, and its make button does nothing until a recipe is set.
  if (recipeKey == -1) {
    _recipeData.reset();
    _productInfo.reset();
    return;
  }
  _productInfo = std::move(info);
  std::shared_ptr<GameRecipeData> row = GameRecipeData::Find(recipeKey);
  if (!row) {
    HudFace::Get().OpenTopMessage(CompositeFormat::Format("[key:{0}] GameRecipeData not found", {recipeKey}), 3.0f,
                                  100);
    return;
  }
  _recipeData = std::move(row);
  nameText_ = StringsFace::Get().Find2(_recipeData->result_name);
  // Without product info the recipe counts as level 1 with no experience.
  const int level = _productInfo ? _productInfo->level() : 1;
  SetExperienceAndChances(level, _productInfo ? static_cast<float>(_productInfo->exp()) : 0.0f);
  levelText_ = CompositeFormat::Format("Lv {0}", {level});
  // The order from here matters. SetMakingCount comes last because it reads the culture result
  // from SetDimensionCondition and the materials and counts from MakeMaterialList; run earlier, it
  // would enable the button and price the recipe by the previous one's values.
  SetDimensionIcon();
  SetDimensionCondition();
  MakeMaterialList();
  SetMakingCount();
  // The section shows once the preview of what the recipe makes is known.
  MakingManager* manager = MakingManager::Instance();
  // Previews are kept by dropGroup_create_key, so a recipe seen before needs no new query.
  std::optional<KVNF::InvenItem> cached =
      manager ? manager->GetDropInvenItem(_recipeData->dropGroup_create_key) : std::nullopt;
  if (cached) {
    SetCreateItemTooltip(*cached);
    SetActive(true);
  } else {
    // Until the answer reaches OnMakeItemInfo, active_ keeps its earlier value.
    SendMakeItemByRecipe(_recipeData->dropGroup_create_key);
  }
}

void UIMakingPanelMaking::SendMakeItemByRecipe(int dropCreateKey) {
  KVNF::cs_management_item_info_req req;
  KVNF::InvenItemInfoQuery& query = *req.add_query();
  query.set_inven_type(Define::Inventory::kCharInven);
  query.set_drop_key(dropCreateKey);
  query.set_include_all_stat(1);
  engine::Ref<UIMakingPanelMaking> self(this);
  ItemsFace::Get().SendItemInfo(
      req, [self](const KVNF::sc_management_item_info_res& res) {
        if (self) self->OnMakeItemInfo(res);
      },
      true);
}

void UIMakingPanelMaking::OnMakeItemInfo(const KVNF::sc_management_item_info_res& res) {
  // If the recipe was cleared while waiting, or the answer holds no item, the section stays as it
  // is. Only the first item of the first result is used.
  if (!_recipeData || res.result().empty() || res.result(0).item().empty()) return;
  const KVNF::InvenItem& item = res.result(0).item(0);
  // Stored so that the next Set with the same key finds it and skips the query.
  if (MakingManager* manager = MakingManager::Instance()) manager->AddDropInvenItem(_recipeData->dropGroup_create_key, item);
  SetCreateItemTooltip(item);
  SetActive(true);
}

void UIMakingPanelMaking::SetCreateItemTooltip(const KVNF::InvenItem& item) {
  // The item is kept even when the detail panel is gone. The panel gets a separate copy converted
  // to the type the tooltip service takes.
  _invenItem = std::make_shared<KVNF::InvenItem>(item);
  engine::SceneObject* panel = itemDetailPanel_.Get();
  if (!panel) return;
  auto shown = std::make_shared<KVNFCopyClass::InvenItem>();
  shown->CopyEx(item);
  TooltipsFace::Get().ShowItemDetailPanelForMaking(*panel, std::move(shown));
}

void UIMakingPanelMaking::SetExperienceAndChances(int level, float exp) {
  // Recipes with rate key 1 have no chances to show: the gauge is drawn full, both chance parts
  // are hidden and no rate row is looked up.
  if (_recipeData->rarity_rate_key == 1) {
    expFill_ = 1;
    raritiesShown_ = false;
    successShown_ = false;
    return;
  }
  // The rate rows are one shared row: each lookup is read before the next.
  if (const auto next = GameRecipeRarityRateData::Find_Single(_recipeData->rarity_rate_key, level + 1)) {
    // The next level's row holds the experience needed to reach it: 30 out of 120 fills 0.25 of
    // the gauge. The lower bound of 1 avoids a division by zero.
    expFill_ = exp / static_cast<float>(std::max(next->create_lv_exp, 1));
  } else {
    // No row for the next level means there is nothing left to climb. The gauge is then full if
    // the player has a record and the recipe gives experience, otherwise empty.
    expFill_ = _productInfo && _recipeData->make_exp != 0 ? 1.0f : 0.0f;
  }
  const auto rate = GameRecipeRarityRateData::Find_Single(_recipeData->rarity_rate_key, level);
  SetGainableRarity(rate.get());
  if (rate) {
    bigSuccessText_ = CompositeFormat::Format("{0}%", {rate->big_successful});
    successText_ = CompositeFormat::Format("{0}%", {rate->successful});
  }
  successShown_ = true;
}

void UIMakingPanelMaking::SetGainableRarity(const GameRecipeRarityRateData* rate) {
  raritiesShown_ = rate && rate->rarity_view;
  // Cleared before the early return so that marks of the previous recipe cannot linger.
  rarityMarks_ = {};
  if (!raritiesShown_) return;
  const GameRecipeRarityRateData::Flags& normal = rate->GetRarityArray();
  const GameRecipeRarityRateData::Flags& big = rate->GetBigRarityArray();
  // A rarity is marked if either a normal or a big success can give it. Normal flags 1, 1, 0 with
  // big flags 0, 1, 1 mark all three.
  for (std::size_t i = 0; i < rarityMarks_.size(); ++i) rarityMarks_[i] = normal[i] || big[i];
}

void UIMakingPanelMaking::SetDimensionIcon() {
  // "0" means no restriction. Only when both language and continent are "0" is the whole section
  // hidden, its info button included.
  dimensionShown_ = !(_recipeData->contentlanguage == "0" && _recipeData->continent == "0");
  if (!dimensionShown_) return;
  const auto language = GameLanguageData::GetLanguageData_Single(NullableString(_recipeData->contentlanguage));
  languageName_ = language ? StringsFace::Text(language->contentlanguage_name.str()) : std::string();
  const auto nation = GameNationInfoData::GetNationInfoDataForContinent_Single(NullableString(_recipeData->continent));
  flagPath_ = nation ? nation->GetContinentIconIconPath() : std::string();
  UICountryLangueageIcon* icon = languageIcon_.Get();
  if (icon) icon->SetLanguageText(languageName_);
  if (flagPath_.empty()) {
    if (icon) icon->SetShowRegionSprite(false);
    return;
  }
  if (icon) icon->SetRegionSprite(flagPath_);
  // The callback captures just the image, since it may run after this method has returned; it
  // tests that the image still exists and that a sprite came.
  const engine::Ref<engine::Image> dimmed = dimmedFlag_;
  MirelIconCache::GetRegionSprite(flagPath_, [dimmed](engine::Sprite* sprite) {
    if (!dimmed || !sprite) return;
    dimmed->SetSprite(sprite);
    dimmed->SetNativeSize();
  });
}

// The player's culture decides; without the player's actor nothing
// changes.
void UIMakingPanelMaking::SetDimensionCondition() {
  const std::optional<MirelCulture> culture = ActorsFace::Get().ControlActorCulture();
  if (!culture) return;
  // "0" accepts any player, and both parts must fit. A recipe with language "2" and continent "0"
  // suits a player of language "2" from any continent.
  const bool language = _recipeData->contentlanguage == "0" || _recipeData->contentlanguage == culture->language;
  const bool continent = _recipeData->continent == "0" || _recipeData->continent == culture->continent;
  _isAvailableDimensionCondition = language && continent;
  // The flag darkens when the recipe names a continent and the combined condition fails, so a
  // wrong language darkens it even if the continent fits.
  dimmedFlagShown_ = _recipeData->continent != "0" && !_isAvailableDimensionCondition;
}

// Finds how many can be made and resets the chosen count. It neither redraws nor recomputes the
// cost, so SetMakingCount has to follow.
void UIMakingPanelMaking::MakeMaterialList() {
  _selectedMaterialList = GetMaterialList(*_recipeData);
  rebuildMaterials_ = true;
  // A free recipe is fixed at one, whatever its materials.
  if (_recipeData->make_free) {
    _makableCount = 1;
    _makeCount = 1;
  } else {
    // The scarcest material decides, so the search starts at INT_MAX and takes the minimum. Owning
    // 7 with 2 needed allows 3, owning 10 with 5 needed allows 2, so the result is 2. An empty
    // list or a need of 0 or less gives 0.
    int makable = _selectedMaterialList.empty() ? 0 : INT_MAX;
    for (const auto& [key, need] : _selectedMaterialList) {
      const int owned = GetMeterialCount(key);
      makable = std::min(makable, need > 0 ? owned / need : 0);
    }
    _makableCount = makable;
    _makeCount = makable >= 1 ? 1 : makable;
  }
  // The lowest choice equals the starting count: 1 when something can be made, else 0, where the
  // range collapses to 0 to 0.
  sliderMin_ = _makeCount;
  sliderMax_ = _makableCount;
  ApplySliderRange();
}

void UIMakingPanelMaking::SetMakingCount() {
  if (!_recipeData) return;
  LoadGoldIcon(_recipeData->money_key_1);
  const std::int64_t owned = GetHaveMoney(_recipeData->money_key_1, _recipeData->make_free);
  // A free recipe costs nothing, and says so: its cost is not shown in red
  // against the gold a free recipe does not count.
  const std::int64_t cost =
      _recipeData->make_free ? 0 : GetTotalMakingCost(_recipeData->money_count_1, _makableCount < 1 ? 1 : _makeCount);
  goldText_ = CompositeFormat::Format("{0:N0}", {cost});
  goldShort_ = owned < cost;
  // Money is left out on purpose of this test: the cost only turns to the inactive colour, and
  // OnClickMakeButton refuses with a message.
  makeEnabled_ = _makableCount > 0 && _isAvailableDimensionCondition;
  // An unmet culture condition also gives "0/0", even if the materials would be enough.
  countText_ = makeEnabled_ ? CompositeFormat::Format("{0}/{1}", {_makeCount, _makableCount}) : "0/0";
  // Owned amounts are read again at every call, so the rows follow the inventory as well as the
  // count.
  materialRows_.clear();
  for (const auto& [key, need] : _selectedMaterialList) {
    MaterialRow row;
    row.itemKey = key;
    row.curCnt = GetMeterialCount(key);
    row.needCnt = need;
    row.countText = UIMakingMaterialItem::FormatCount(row.curCnt, need, _makeCount);
    materialRows_.push_back(std::move(row));
  }
  Redraw();
}

void UIMakingPanelMaking::LoadGoldIcon(int itemKey) {
  engine::Image* icon = goldIcon_.Get();
  // SetMakingCount calls this at each step of the count; remembering the key keeps the same icon
  // from being loaded again.
  if (!icon || itemKey == goldIconKey_) return;
  goldIconKey_ = itemKey;
  // The old icon is released and hidden first, so the previous currency is not shown beside the
  // new cost while loading.
  if (engine::Sprite* old = icon->sprite()) MirelAddressables::ReleaseAsset(old);
  icon->SetSprite(nullptr);
  icon->SetEnabled(false);
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(itemKey);
  if (!row) return;
  const engine::Ref<engine::Image> target(icon);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      GetInstanceID(), ResourcePathExtensions::GetItemIconPath(*row), [target](engine::Sprite* sprite) {
        if (!sprite) return;
        engine::Image* image = target.Get();
        if (!image) {
          // The image vanished during the load, so nobody else will give this sprite back.
          MirelAddressables::ReleaseAsset(sprite);
          return;
        }
        // Another load may have finished in between; its sprite is released before being replaced.
        if (engine::Sprite* old = image->sprite()) MirelAddressables::ReleaseAsset(old);
        image->SetSprite(sprite);
        image->SetEnabled(true);
      });
}

void UIMakingPanelMaking::SetSlider(int value) {
  // The lower bound is never above the upper one, as std::clamp requires.
  value = std::clamp(value, std::min(sliderMin_, sliderMax_), sliderMax_);
  if (engine::Slider* slider = slider_.Get()) {
    slider->SetValue(static_cast<float>(value));  // its handler takes the count
  } else if (value != _makeCount) {
    // Without a slider there is no change event, so the handler is called directly, and only for a
    // real change.
    OnValueChangedSlider(value);
  }
}

void UIMakingPanelMaking::ApplySliderRange() {
  engine::Slider* slider = slider_.Get();
  if (!slider) return;
  // Moving the range may move the handle: that is no choice of the player's.
  const bool wasApplying = std::exchange(applyingSlider_, true);
  // The minimum drops to 0 before the maximum is set, so the range is never inverted on the way.
  // Going from 1..50 to 0..0, setting the maximum first would leave 1..0 for a moment.
  slider->SetMinValue(0);
  slider->SetMaxValue(static_cast<float>(std::max(sliderMax_, 0)));
  slider->SetMinValue(static_cast<float>(std::min(sliderMin_, sliderMax_)));
  slider->SetValueWithoutNotify(static_cast<float>(_makeCount));
  // Puts back the earlier value instead of false, so a call nested in another one does not lift
  // the outer guard.
  applyingSlider_ = wasApplying;
}

// The step is capped at what can be made: at 5 of 12, the +10 button gives 12, not 15.
void UIMakingPanelMaking::OnClickPlus() { SetSlider(std::min(_makeCount + 1, _makableCount)); }
void UIMakingPanelMaking::OnClickPlusTen() { SetSlider(std::min(_makeCount + 10, _makableCount)); }
// The floor is 1, or 0 when nothing can be made.
void UIMakingPanelMaking::OnClickMinus() { SetSlider(std::max(_makeCount - 1, std::min(_makableCount, 1))); }
void UIMakingPanelMaking::OnClickMax() { SetSlider(_makableCount); }

void UIMakingPanelMaking::OnValueChangedSlider(int value) {
  if (!_recipeData) return;
  // Both comparisons need the old count, so it is overwritten only after them.
  if (value > _makeCount) EngineEventExtensions::Play(UISoundType::StepUp);
  if (value < _makeCount) EngineEventExtensions::Play(UISoundType::StepDown);
  _makeCount = value;
  SetMakingCount();
}

void UIMakingPanelMaking::Refuse(const std::string& key) const {
  HudFace::Get().OpenTopMessage(StringsFace::Get().Find2(key), 3.0f, 100);
  EngineEventExtensions::Play(UISoundType::ButtonClick);
}

void UIMakingPanelMaking::OnClickMakeButton() {
  if (!_recipeData) return;
  // Tested before the general shortage: the recipe item is also in the material list, so lacking
  // it makes _makableCount 0 too, and the less specific message would win.
  if (_recipeData->need_recipe_key > 0 && Owned(_recipeData->need_recipe_key) < _recipeData->need_recipe_count) {
    Refuse("create_sysmsg_14");
    return;
  }
  if (_makableCount < 1) {
    Refuse("create_sysmsg_10");
    return;
  }
  // The balance is read afresh at the click, for the count chosen now.
  if (!_recipeData->make_free &&
      Owned(_recipeData->money_key_1) < GetTotalMakingCost(_recipeData->money_count_1, _makeCount)) {
    Refuse("comn_FailMsg_gold");
    return;
  }
  if (MakingManager* manager = MakingManager::Instance()) {
    manager->SendProductionActionReq(Action::START_CREATE, _recipeData->Key, _makeCount, false);
  }
  EngineEventExtensions::Play(UISoundType::Coin);
}

void UIMakingPanelMaking::EventProductionActionResListener(const KVNF::sc_production_action_res& res) {
  if (res.action() == static_cast<int>(Action::FAVORITE)) {
    if (panel_ && panel_->GetRecipeList()) panel_->GetRecipeList()->MakeList();
  } else if (res.action() == static_cast<int>(Action::START_CREATE)) {
    // The craft panel gets the product info from before this making; Set further down replaces it,
    // so this call must come first.
    if (UIMakingCraftPanel* craft = UIMakingCraftPanel::CreateOrGetDefault()) craft->Show(_productInfo, res);
    if (IsFreeRecipe() && panel_) panel_->ResetMakingRecipeList();
    if (panel_ && panel_->GetRecipeList()) panel_->GetRecipeList()->RefreshList();
    // Hides the section behind the result. If the same answer carries a last product, the Set
    // below can turn it on again.
    SetActive(false);
  }
  if (res.has_last_product()) {
    Set(res.last_product().recipe_id(), std::make_shared<const KVNF::ProductInfo>(res.last_product()));
  }
}

void UIMakingPanelMaking::OnClickInfoButton() {
  // Without a panel the key is empty, no entry matches and no popup opens.
  const std::string tabKey = panel_ ? panel_->GetCurTabKey() : std::string();
  for (const auto& [part, textKey] : kTabInfoKeys) {
    if (tabKey.find(part) == std::string::npos) continue;
    UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Get().Find2(textKey));
    return;
  }
}

void UIMakingPanelMaking::OnClickDimensionConditionInfo() {
  if (!_recipeData) return;
  ConditionData data;
  if (_recipeData->continent != "0" && _recipeData->contentlanguage != "0") {
    data = {ConditionData::ConditionType::All, _recipeData->continent, _recipeData->contentlanguage};
  } else if (_recipeData->continent == "0") {
    data = {ConditionData::ConditionType::Language, std::string(), _recipeData->contentlanguage};
  } else {
    data = {ConditionData::ConditionType::Continent, _recipeData->continent, std::string()};
  }
  if (UIMakingConditionsPopup* popup = UIMakingConditionsPopup::OpenAndGet()) popup->Show(data, nullptr);
}

void UIMakingPanelMaking::SetPanel(UIMakingPanel* panel) { panel_ = panel; }
