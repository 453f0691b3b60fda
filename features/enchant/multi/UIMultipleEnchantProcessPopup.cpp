#include "features/enchant/multi/UIMultipleEnchantProcessPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/render/ParticleSystem.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/multi/EnchantProcessInvenItemEffect.h"
#include "features/enchant/multi/UIMultipleEnchantProcessPopupControl.h"
#include "features/enchant/multi/UIMultipleEnchantRequiredCurrency.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

namespace {

// The outcome effect of an item's state in the run, -1 for none.
int EffectOf(int state) {
  if (state == 0) return EnchantProcessInvenItemEffect::EFFECT_TYPE_SUCCESS;
  if (state == 1 || state == 2 || state == 3 || state == 10) return EnchantProcessInvenItemEffect::EFFECT_TYPE_FAIL;
  if (state == EnchantContext::kEnchantingState) return EnchantProcessInvenItemEffect::EFFECT_TYPE_TARGET;
  return -1;
}

const char* MarkOf(int type) {
  if (type == EnchantProcessInvenItemEffect::EFFECT_TYPE_SUCCESS) return "success";
  if (type == EnchantProcessInvenItemEffect::EFFECT_TYPE_FAIL) return "fail";
  if (type == EnchantProcessInvenItemEffect::EFFECT_TYPE_TARGET) return "target";
  return "";
}

// An effect template of the run: a particle group of its own name.
EnchantProcessInvenItemEffect::EffectTemplate EffectTemplate(const char* name) {
  return [name](engine::Transform* parent) {
    engine::SceneObject* effect = UiParts::Rect(parent, name);
    effect->AddComponent<engine::ParticleSystem>();
    return effect;
  };
}

const engine::Vector2 kItemCellSize(100, 100);
const engine::Vector2 kItemCellSpacing(8, 8);
// The level cells stand in one row, each a step from the last.
const engine::Vector2 kLevelCellSize(60, 60);
constexpr float kLevelCellStep = 66;
// The stop and close buttons share one place: one shows at a time.
const engine::Vector2 kControlSize(240, 70);

engine::SceneObject* BuildItemCell(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, UIMultipleEnchantProcessPopup::kItemCell, kItemCellSize);
  UIInvenItem::GetOrBuild(*cell);
  if (engine::RectTransform* rect = engine::RectTransform::Of(cell)) rect->SetSizeDelta(kItemCellSize);
  return cell;
}

}  // namespace

void UIMultipleEnchantProcessPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* p = root.AddComponent<UIMultipleEnchantProcessPopup>();
  engine::Transform* t = root.transform();
  // Top down: the attached items, the row of level cells, the remaining
  // materials, the progress text, and the stop control where the close
  // button takes its place at the end.
  p->_enchnatItemsScrollView = RecyclingRows::Grid(*UiParts::Rect(t, "enchantItems", {760, 216}, {0, 170}), kItemCell,
                                                   &BuildItemCell, kItemCellSize, kItemCellSpacing);
  engine::SceneObject* levels =
      UiParts::Rect(t, "levelItems", {kLevelCellStep * kLevelCells, kLevelCellSize.y}, {0, -5});
  for (int i = 0; i < kLevelCells; ++i) {
    const engine::Vector2 place(kLevelCellStep * (static_cast<float>(i) - (kLevelCells - 1) / 2.0f), 0);
    engine::SceneObject* cell = UiParts::Rect(levels->transform(), "level" + std::to_string(i), kLevelCellSize, place);
    LevelItem item;
    item.root = cell;
    item._completeImg = UiParts::Image(cell->transform(), "completeImg", kLevelCellSize, {0, 0});
    item._completeImg->SetFillAmount(0.0f);
    item._numberText = UiParts::RichLabel(cell->transform(), "numberText", kLevelCellSize, {0, 0});
    item._selectImg = UiParts::Rect(cell->transform(), "selectImg", kLevelCellSize, {0, 0});
    item._effectObject = UiParts::Rect(cell->transform(), "effectObject", kLevelCellSize, {0, 0});
    UiParts::Rect(item._effectObject->transform(), "particles")->AddComponent<engine::ParticleSystem>();
    item._effectObject->SetActive(false);
    p->_levelItems.push_back(item);
  }
  auto* effects = UiParts::Rect(t, "enchantProcessInvenItemEffect")->AddComponent<EnchantProcessInvenItemEffect>();
  effects->_enchantTargetItemEffect = EffectTemplate("eff_multi_enchant_target");
  effects->_enchantFailItemEffect = EffectTemplate("eff_multi_enchant_fail");
  effects->_enchantSuccessEffect = EffectTemplate("eff_multi_enchant_success");
  p->_enchantProcessInvenItemEffect = effects;
  p->_uiRequiredCurrency =
      UIMultipleEnchantRequiredCurrency::BuildTemplate(*UiParts::Rect(t, "requiredCurrency", {420, 90}, {0, -120}));
  p->_progressText = UiParts::RichLabel(t, "progressText", {760, 40}, {0, -200});
  p->_stopPanel = UiParts::Rect(t, "stopPanel", kControlSize, {0, -280});
  p->_stopBtn = UiParts::Button(p->_stopPanel->transform(), "stopBtn", kControlSize, {0, 0});
  p->_closeBtn = UiParts::Button(t, "closeBtn", kControlSize, {0, -280});
}

void UIMultipleEnchantProcessPopup::OnOpen() {
  engine::Ref<UIMultipleEnchantProcessPopup> self(this);
  if (engine::Button* b = _stopBtn.Get())
    EngineEventExtensions::AddListener(b->onClick, [self] {
      if (UIMultipleEnchantProcessPopup* p = self.Get(); p && p->_control) p->_control->OnClickSkipBtn();
    }, UISoundType::ButtonClick);
  if (engine::Button* b = _closeBtn.Get())
    EngineEventExtensions::AddListener(b->onClick, [self] {
      if (UIMultipleEnchantProcessPopup* p = self.Get(); p && p->_control) p->_control->OnClickCloseBtn();
    }, UISoundType::PopupClose);
  ShowCloseBtn(false);
  ShowStopBtn(true);
  _control = std::make_unique<UIMultipleEnchantProcessPopupControl>();
  _control->Initialize(*this);
  if (engine::RecyclingGridView* grid = _enchnatItemsScrollView.Get()) RecyclingRows::FixColumns(*grid);
}

void UIMultipleEnchantProcessPopup::OnClose() {
  if (EnchantContext::IsDefault()) EnchantContext::getDefault()->MultiEnchantFinished.Invoke();
}

void UIMultipleEnchantProcessPopup::OnDestroy() {
  if (_control) _control->Dispose();
  BaseUIView<UIMultipleEnchantProcessPopup>::OnDestroy();
}

void UIMultipleEnchantProcessPopup::MakeEnchantItem(int count) {
  if (EnchantProcessInvenItemEffect* effects = _enchantProcessInvenItemEffect.Get()) effects->Clear();
  engine::Ref<UIMultipleEnchantProcessPopup> self(this);
  RecyclingRows::Show(_enchnatItemsScrollView.Get(), kItemCell, count,
                      [self](engine::RecyclingListItem* cell, int index) {
                        if (UIMultipleEnchantProcessPopup* p = self.Get()) p->OnUpdateEnchantItem(index, cell);
                      });
}

void UIMultipleEnchantProcessPopup::OnUpdateEnchantItem(int index, engine::RecyclingListItem* cell) {
  if (!cell || !EnchantContext::IsDefault()) return;
  EnchantContext& context = *EnchantContext::getDefault();
  const std::vector<EnchantContext::Item>& attached = context.MultiEnchantItems();
  if (index < 0 || index >= static_cast<int>(attached.size()) || !attached[static_cast<std::size_t>(index)]) return;
  const KVNFCopyClass::InvenItem& item = *attached[static_cast<std::size_t>(index)];
  engine::SceneObject& object = *cell->sceneObject();
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemData(object, item, InvenItemIconPreset::InvnetoryEquipment, false, false);
  items.SetInvenItemUseTooltip(object, true);
  const int effect = EffectOf(context.GetMultiEnchantState(item.Id()));
  if (effect == EnchantProcessInvenItemEffect::EFFECT_TYPE_FAIL)
    PlatformFace::PlayIfPresent("event:/se2d/item/multi_enchant_fail");
  EnchantProcessInvenItemEffect* effects = _enchantProcessInvenItemEffect.Get();
  if (!effects) return;
  if (effect == EnchantProcessInvenItemEffect::EFFECT_TYPE_SUCCESS) effects->PlaySuccessEffect(object.transform());
  if (effect == EnchantProcessInvenItemEffect::EFFECT_TYPE_FAIL) effects->PlayFailEffect(object.transform());
  if (effect == EnchantProcessInvenItemEffect::EFFECT_TYPE_TARGET) effects->PlayTargetEffect(object.transform());
}

void UIMultipleEnchantProcessPopup::MakeRequiredCurrency() {
  UIMultipleEnchantRequiredCurrency* list = _uiRequiredCurrency.Get();
  if (!list || !EnchantContext::IsDefault()) return;
  EnchantContext& context = *EnchantContext::getDefault();
  std::vector<UIMultipleEnchantRequiredCurrency::Cell> cells;
  for (const EnchantContext::EnchantItemNeed& need : context.MultiEnchantTotalNeedItems()) {
    const auto left = context.RemainMultipleEnchantItems.find(need.itemKey);
    cells.push_back({need.itemKey, left == context.RemainMultipleEnchantItems.end() ? 0 : left->second,
                     context.IsEnoughEnchantCurLvNeedItemByKey(need.itemKey)});
  }
  list->Refresh(cells);
}

void UIMultipleEnchantProcessPopup::SetProgressText(const std::string& text) { UiParts::SetText(_progressText, text); }

const std::string& UIMultipleEnchantProcessPopup::ProgressText() const {
  static const std::string kNone;
  engine::RichTextLabel* label = _progressText.Get();
  return label ? label->text() : kNone;
}

void UIMultipleEnchantProcessPopup::ShowStopBtn(bool shown) { UiParts::Show(_stopPanel, shown); }

void UIMultipleEnchantProcessPopup::SetStopBtnInteraction(bool interactable) {
  if (engine::Button* b = _stopBtn.Get()) b->SetInteractable(interactable);
}

void UIMultipleEnchantProcessPopup::ShowCloseBtn(bool shown) { UiParts::Show(_closeBtn, shown); }

UIMultipleEnchantProcessPopup::LevelItem* UIMultipleEnchantProcessPopup::GetLevelItem(int level) {
  for (LevelItem& cell : _levelItems) {
    if (cell.Level == level) return &cell;
  }
  return nullptr;
}

void UIMultipleEnchantProcessPopup::PlayCompleteRatio(LevelItem& cell, float seconds) {
  if (cell.fill.IsRunning()) StopRoutine(cell.fill);
  engine::Ref<engine::Image> image = cell._completeImg;
  if (!image.Get() || seconds <= 0.0f || !sceneObject()->activeInHierarchy()) return;
  cell.fill = StartRoutine([image, seconds]() -> engine::Routine {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
      if (engine::Image* fill = image.Get()) fill->SetFillAmount(elapsed / seconds);
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime();
    }
    if (engine::Image* fill = image.Get()) fill->SetFillAmount(1.0f);
  });
}

void UIMultipleEnchantProcessPopup::SetEffectActive(LevelItem& cell, bool active) {
  engine::SceneObject* effect = cell._effectObject.Get();
  if (!effect) return;
  if (active) {
    MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
  } else {
    effect->SetActive(false);
  }
}

std::vector<std::string> UIMultipleEnchantProcessPopup::ItemMarks() const {
  std::vector<std::string> marks;
  const EnchantProcessInvenItemEffect* effects = _enchantProcessInvenItemEffect.Get();
  const engine::RecyclingGridView* grid = _enchnatItemsScrollView.Get();
  if (!grid) return marks;
  for (const engine::RecyclingListItem* cell : grid->shownItems())
    marks.emplace_back(cell && effects ? MarkOf(effects->ActiveTypeOn(cell->transform())) : "");
  return marks;
}
