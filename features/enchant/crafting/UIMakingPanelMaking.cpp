#include "features/enchant/crafting/UIMakingPanelMaking.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "data/rows/GameItemData.h"
#include "data/rows/GameRecipeData.h"
#include "data/rows/GameRecipeRarityRateData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/enchant/crafting/MakingManager.h"
#include "features/enchant/crafting/UIMakingCraftPanel.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/UIMakingPanelRecipeList.h"
#include "features/enchant/crafting/UIMakingParts.h"
#include "features/enchant/crafting/UIMakingRow.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {

using Action = MakingManager::PROTO_PRODUCTION_ACTION_TYPE;

constexpr const char* kShortColor = "#C4452E";
constexpr const char* kEnoughColor = "#379D00";

const engine::Color kMaterialRow(0.12f, 0.16f, 0.24f, 1.0f);
const engine::Color kUIMakingPanelMakingButton(0.22f, 0.3f, 0.44f, 1.0f);
const engine::Color kMakeButton(0.85f, 0.55f, 0.15f, 1.0f);
const engine::Vector2 kMaterialSize(440, 48);
const engine::Vector2 kMaterialStep(0, -54);

std::int64_t Owned(int itemKey) {
  if (itemKey < 1) return 0;
  return ItemsFace::Get().GetHaveInvenItemTotalCount(itemKey);
}

}  // namespace

void UIMakingPanelMaking::BuildTemplate(engine::SceneObject& root) {
  auto* making = root.AddComponent<UIMakingPanelMaking>();
  engine::SceneObject* content = UiParts::Rect(root.transform(), "content");
  engine::Transform* t = content->transform();
  making->content_ = content;
  making->nameLabel_ = UIMakingParts::Label(t, "nameText", 30);
  making->levelLabel_ = UIMakingParts::Label(t, "levelText", 22);
  making->materialContent_ = UiParts::Rect(t, "materialContent")->transform();
  making->countLabel_ = UIMakingParts::Label(t, "countText", 24);
  making->goldLabel_ = UIMakingParts::Label(t, "goldText", 24);
  engine::Ref<UIMakingPanelMaking> self(making);
  const auto on = [self](void (UIMakingPanelMaking::*click)()) {
    return [self, click] {
      if (self) (self.Get()->*click)();
    };
  };
  UIMakingParts::LabelledButton(t, "minusButton", kUIMakingPanelMakingButton, "-")->onClick.Add(on(&UIMakingPanelMaking::OnClickMinus));
  UIMakingParts::LabelledButton(t, "plusButton", kUIMakingPanelMakingButton, "+")->onClick.Add(on(&UIMakingPanelMaking::OnClickPlus));
  UIMakingParts::LabelledButton(t, "maxButton", kUIMakingPanelMakingButton, "MAX")->onClick.Add(on(&UIMakingPanelMaking::OnClickMax));
  making->makeButton_ = UIMakingParts::LabelledButton(t, "makeButton", kMakeButton, StringsFace::Text("itGetUI_tab_make"));
  making->makeButton_->onClick.Add(on(&UIMakingPanelMaking::OnClickMakeButton));
  content->SetActive(false);
}

void UIMakingPanelMaking::Redraw() {
  engine::SceneObject* content = content_.Get();
  if (!content) return;
  content->SetActive(active_ && _recipeData);
  if (!_recipeData) return;
  if (engine::Text* text = nameLabel_.Get()) text->SetText(nameText_);
  if (engine::Text* text = levelLabel_.Get()) text->SetText(levelText_);
  if (engine::Text* text = countLabel_.Get()) text->SetText(countText_);
  if (engine::Text* text = goldLabel_.Get()) {
    text->SetText(CompositeFormat::Format("<color={0}>{1}</color>", {goldShort_ ? kShortColor : kEnoughColor, goldText_}));
  }
  if (engine::Button* button = makeButton_.Get()) button->SetInteractable(makeEnabled_);
  engine::Transform* materials = materialContent_.Get();
  if (!materials) return;
  int position = 0;
  for (const MaterialRow& row : materialRows_) {
    const std::shared_ptr<const GameItemData> item = GameItemData::Find(row.itemKey);
    const std::string name = item ? item->GetItemName() : std::to_string(row.itemKey);
    UIMakingRow::At(*materials, position++, kMaterialSize, kMaterialStep)
        ->Show(name + "   " + row.countText, kMaterialRow, nullptr);
  }
  UIMakingRow::HideFrom(*materials, position);
}

void UIMakingPanelMaking::Awake() {
  if (MakingManager* manager = MakingManager::Instance()) {
    engine::Ref<UIMakingPanelMaking> self(this);
    actionListener_ = manager->EventProductionActionRes().Add([self](const KVNF::sc_production_action_res& res) {
      if (self) self->EventProductionActionResListener(res);
    });
  }
}

void UIMakingPanelMaking::OnDestroy() {
  if (MakingManager::IsCheckInstance()) MakingManager::Instance()->EventProductionActionRes().Remove(actionListener_);
}

void UIMakingPanelMaking::SetActive(bool isActive) {
  active_ = isActive;
  Redraw();
}

bool UIMakingPanelMaking::IsFreeRecipe() const { return _recipeData && _recipeData->make_free; }

std::int64_t UIMakingPanelMaking::GetHaveMoney(int itemKey, bool isFree) const { return isFree ? 0 : Owned(itemKey); }

int UIMakingPanelMaking::GetMeterialCount(int itemKey) {
  return static_cast<int>(std::min<std::int64_t>(Owned(itemKey), INT_MAX));
}

std::int64_t UIMakingPanelMaking::GetTotalMakingCost(std::int64_t cost, int count) const {
  MakingManager* manager = MakingManager::Instance();
  return manager ? manager->GetTotalMakingCost(cost, count) : cost * count;
}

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
  if (recipeKey == -1) {
    _recipeData.reset();
    _productInfo.reset();
    Redraw();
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
  const int level = _productInfo ? _productInfo->level() : 1;
  levelText_ = CompositeFormat::Format("Lv {0}", {level});
  SetDimensionCondition();
  MakeMaterialList();
  SetMakingCount();
  // The section shows once the preview of what the recipe makes is known.
  MakingManager* manager = MakingManager::Instance();
  std::optional<KVNF::InvenItem> cached =
      manager ? manager->GetDropInvenItem(_recipeData->dropGroup_create_key) : std::nullopt;
  if (cached) {
    _invenItem = std::make_shared<KVNF::InvenItem>(*cached);
    SetActive(true);
  } else {
    SendMakeItemByRecipe(_recipeData->dropGroup_create_key);
  }
}

void UIMakingPanelMaking::SendMakeItemByRecipe(int dropCreateKey) {
  KVNF::cs_management_item_info_req req;
  KVNF::InvenItemInfoQuery& query = *req.add_query();
  query.set_inven_type(2);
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
  if (!_recipeData || res.result().empty() || res.result(0).item().empty()) return;
  const KVNF::InvenItem& item = res.result(0).item(0);
  if (MakingManager* manager = MakingManager::Instance()) manager->AddDropInvenItem(_recipeData->dropGroup_create_key, item);
  _invenItem = std::make_shared<KVNF::InvenItem>(item);
  SetActive(true);
}

void UIMakingPanelMaking::SetDimensionCondition() {
  // The player's culture is not known to the client yet: only a recipe
  // without a condition is met.
  _isAvailableDimensionCondition = _recipeData->continent == "0" && _recipeData->contentlanguage == "0";
}

void UIMakingPanelMaking::MakeMaterialList() {
  _selectedMaterialList = GetMaterialList(*_recipeData);
  if (_recipeData->make_free) {
    _makableCount = 1;
    _makeCount = 1;
  } else {
    int makable = _selectedMaterialList.empty() ? 0 : INT_MAX;
    for (const auto& [key, need] : _selectedMaterialList) {
      const int owned = GetMeterialCount(key);
      makable = std::min(makable, need > 0 ? owned / need : 0);
    }
    _makableCount = makable;
    _makeCount = makable >= 1 ? 1 : makable;
  }
  sliderMin_ = _makeCount;
  sliderMax_ = _makableCount;
}

void UIMakingPanelMaking::SetMakingCount() {
  if (!_recipeData) return;
  const std::int64_t owned = GetHaveMoney(_recipeData->money_key_1, _recipeData->make_free);
  const std::int64_t cost =
      _recipeData->make_free ? 0 : GetTotalMakingCost(_recipeData->money_count_1, _makableCount < 1 ? 1 : _makeCount);
  goldText_ = CompositeFormat::Format("{0:N0}", {cost});
  goldShort_ = owned < cost;
  makeEnabled_ = _makableCount > 0 && _isAvailableDimensionCondition;
  countText_ = makeEnabled_ ? CompositeFormat::Format("{0}/{1}", {_makeCount, _makableCount}) : "0/0";
  materialRows_.clear();
  for (const auto& [key, need] : _selectedMaterialList) {
    MaterialRow row;
    row.itemKey = key;
    row.curCnt = GetMeterialCount(key);
    row.needCnt = need;
    row.countText = CompositeFormat::Format("<color={0}>{1}</color> / {2}",
                                            {row.curCnt < need ? kShortColor : kEnoughColor, row.curCnt,
                                             static_cast<std::int64_t>(need) * std::max(_makeCount, 1)});
    materialRows_.push_back(std::move(row));
  }
  Redraw();
}

void UIMakingPanelMaking::SetSlider(int value) {
  value = std::clamp(value, std::min(sliderMin_, sliderMax_), sliderMax_);
  if (value != _makeCount) OnValueChangedSlider(value);
}

void UIMakingPanelMaking::OnClickPlus() { SetSlider(std::min(_makeCount + 1, _makableCount)); }
void UIMakingPanelMaking::OnClickPlusTen() { SetSlider(std::min(_makeCount + 10, _makableCount)); }
void UIMakingPanelMaking::OnClickMinus() { SetSlider(std::max(_makeCount - 1, std::min(_makableCount, 1))); }
void UIMakingPanelMaking::OnClickMax() { SetSlider(_makableCount); }

void UIMakingPanelMaking::OnValueChangedSlider(int value) {
  if (!_recipeData) return;
  if (value > _makeCount) PlatformFace::Get().Play2dShot("event:/se2d/ui/ui_vol_up");
  if (value < _makeCount) PlatformFace::Get().Play2dShot("event:/se2d/ui/ui_vol_down");
  _makeCount = value;
  SetMakingCount();
}

void UIMakingPanelMaking::Refuse(const std::string& key) const {
  HudFace::Get().OpenTopMessage(StringsFace::Get().Find2(key), 3.0f, 100);
  PlatformFace::Get().Play2dShot("event:/es2d/ui/UI_common_click");
}

void UIMakingPanelMaking::OnClickMakeButton() {
  if (!_recipeData) return;
  if (_recipeData->need_recipe_key > 0 && Owned(_recipeData->need_recipe_key) < _recipeData->need_recipe_count) {
    Refuse("create_sysmsg_14");
    return;
  }
  if (_makableCount < 1) {
    Refuse("create_sysmsg_10");
    return;
  }
  if (!_recipeData->make_free &&
      Owned(_recipeData->money_key_1) < GetTotalMakingCost(_recipeData->money_count_1, _makeCount)) {
    Refuse("comn_FailMsg_gold");
    return;
  }
  if (MakingManager* manager = MakingManager::Instance()) {
    manager->SendProductionActionReq(Action::START_CREATE, _recipeData->Key, _makeCount, false);
  }
  PlatformFace::Get().Play2dShot("event:/se2d/ui/ui_coin");
}

void UIMakingPanelMaking::EventProductionActionResListener(const KVNF::sc_production_action_res& res) {
  if (res.action() == static_cast<int>(Action::FAVORITE)) {
    if (panel_ && panel_->GetRecipeList()) panel_->GetRecipeList()->MakeList();
  } else if (res.action() == static_cast<int>(Action::START_CREATE)) {
    if (UIMakingCraftPanel* craft = UIMakingCraftPanel::CreateOrGetDefault()) craft->Show(_productInfo, res);
    if (IsFreeRecipe() && panel_) panel_->ResetMakingRecipeList();
    if (panel_ && panel_->GetRecipeList()) panel_->GetRecipeList()->RefreshList();
    SetActive(false);
  }
  if (res.has_last_product()) {
    Set(res.last_product().recipe_id(), std::make_shared<const KVNF::ProductInfo>(res.last_product()));
  }
}

void UIMakingPanelMaking::SetPanel(UIMakingPanel* panel) { panel_ = panel; }
