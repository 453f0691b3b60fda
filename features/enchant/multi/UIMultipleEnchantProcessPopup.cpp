/*
 * Builds the popup's widgets in code and passes user input and cell requests to a control object.
 * BuildTemplate creates the tree and stores a Ref to each part. OnOpen then attaches the button
 * listeners, sets the starting visibility and creates the control. The grid and the currency list
 * are only told how many cells to show; what goes into a cell is asked of the control by index,
 * through callbacks. Closing signals the enchant context, and destruction disposes of the control.
 */
#include "features/enchant/multi/UIMultipleEnchantProcessPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/render/ParticleSystem.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/multi/EnchantProcessInvenItemEffect.h"
#include "features/enchant/multi/UIMultipleEnchantLevelItem.h"
#include "features/enchant/multi/UIMultipleEnchantProcessPopupControl.h"
#include "features/enchant/multi/UIMultipleEnchantRequiredCurrency.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

namespace {

// An unlisted type gives "" rather than null, so ItemMarks can build a std::string from the result
// unchecked.
const char* MarkOf(int type) {
  if (type == EnchantProcessInvenItemEffect::EFFECT_TYPE_SUCCESS) return "success";
  if (type == EnchantProcessInvenItemEffect::EFFECT_TYPE_FAIL) return "fail";
  if (type == EnchantProcessInvenItemEffect::EFFECT_TYPE_TARGET) return "target";
  return "";
}

// An effect template of the run: a particle group of its own name.
EnchantProcessInvenItemEffect::EffectTemplate EffectTemplate(const char* name) {
  // The lambda keeps the pointer, not a copy of the text, so name must outlive the template. The
  // string literals passed in BuildTemplate do. Each call makes a new effect under the given
  // parent.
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
// A 60-wide cell plus a gap of 6.
constexpr float kLevelCellStep = 66;
// The stop and close buttons share one place: one shows at a time.
const engine::Vector2 kControlSize(240, 70);

engine::SceneObject* BuildItemCell(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, UIMultipleEnchantProcessPopup::kItemCell, kItemCellSize);
  UIInvenItem::GetOrBuild(*cell);
  // Set again after GetOrBuild, so the cell ends at the size the grid is laid out with, whatever
  // the building left.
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
  // The row is 66 * 15 = 990 wide, inside the 1280 frame.
  engine::SceneObject* levels =
      UiParts::Rect(t, "levelItems", {kLevelCellStep * kLevelCells, kLevelCellSize.y}, {0, -5});
  for (int i = 0; i < kLevelCells; ++i) {
    // Centres the row on zero: with 15 cells the middle offset is 7, so cell 0 stands at 66 * (0 -
    // 7) = -462, cell 7 at 0 and cell 14 at 462. Dividing by 2.0f keeps the half step an even
    // count would need.
    const engine::Vector2 place(kLevelCellStep * (static_cast<float>(i) - (kLevelCells - 1) / 2.0f), 0);
    const std::string name = "level" + std::to_string(i);
    p->_levelItems.emplace_back(UIMultipleEnchantLevelItem::Build(levels->transform(), name.c_str(), kLevelCellSize, place));
  }
  auto* effects = UiParts::Rect(t, "enchantProcessInvenItemEffect")->AddComponent<EnchantProcessInvenItemEffect>();
  effects->_enchantTargetItemEffect = EffectTemplate("eff_multi_enchant_target");
  effects->_enchantFailItemEffect = EffectTemplate("eff_multi_enchant_fail");
  effects->_enchantSuccessEffect = EffectTemplate("eff_multi_enchant_success");
  p->_enchantProcessInvenItemEffect = effects;
  p->_uiRequiredCurrency =
      UIMultipleEnchantRequiredCurrency::BuildTemplate(*UiParts::Rect(t, "requiredCurrency", {420, 90}, {0, -120}));
  p->_progressText = UiParts::RichLabel(t, "progressText", {760, 40}, {0, -200});
  // The stop button is a child of this panel, so ShowStopBtn hides it by hiding the panel. The
  // panel sits at the same spot as the close button.
  p->_stopPanel = UiParts::Rect(t, "stopPanel", kControlSize, {0, -280});
  p->_stopBtn = UiParts::Button(p->_stopPanel->transform(), "stopBtn", kControlSize, {0, 0});
  p->_closeBtn = UiParts::Button(t, "closeBtn", kControlSize, {0, -280});
}

void UIMultipleEnchantProcessPopup::OnOpen() {
  // The listeners hold a Ref and look up popup and control at click time. They are attached before
  // _control exists, so a click that finds either one null does nothing.
  engine::Ref<UIMultipleEnchantProcessPopup> self(this);
  if (engine::Button* b = _stopBtn.Get())
    EngineEventExtensions::AddListener(b->onClick, [self] {
      if (UIMultipleEnchantProcessPopup* p = self.Get(); p && p->_control) p->_control->OnClickSkipBtn();
    }, UISoundType::ButtonClick);
  if (engine::Button* b = _closeBtn.Get())
    EngineEventExtensions::AddListener(b->onClick, [self] {
      if (UIMultipleEnchantProcessPopup* p = self.Get(); p && p->_control) p->_control->OnClickCloseBtn();
    }, UISoundType::PopupClose);
  // The starting state comes before Initialize, so that anything the control shows or hides there
  // is not overwritten.
  ShowCloseBtn(false);
  ShowStopBtn(true);
  // Stored before Initialize runs, because the cell callbacks reach the control through _control
  // and would skip their cell while it is null.
  _control = std::make_unique<UIMultipleEnchantProcessPopupControl>();
  _control->Initialize(*this);
  if (engine::RecyclingGridView* grid = _enchnatItemsScrollView.Get()) RecyclingRows::FixColumns(*grid);
}

void UIMultipleEnchantProcessPopup::OnClose() {
  // Fires on every close, with no check of how far the run got.
  if (EnchantContext::IsDefault()) EnchantContext::getDefault()->MultiEnchantFinished.Invoke();
}

void UIMultipleEnchantProcessPopup::OnDestroy() {
  // _control is null when the popup is destroyed without having been opened. Dispose comes before
  // the base teardown.
  if (_control) _control->Dispose();
  BaseUIView<UIMultipleEnchantProcessPopup>::OnDestroy();
}

void UIMultipleEnchantProcessPopup::MakeEnchantItem(int count) {
  // Effects are tied to cell transforms, and the grid reuses its cells for other items. One left
  // running could show an old outcome on the wrong item.
  if (EnchantProcessInvenItemEffect* effects = _enchantProcessInvenItemEffect.Get()) effects->Clear();
  engine::Ref<UIMultipleEnchantProcessPopup> self(this);
  RecyclingRows::Show(_enchnatItemsScrollView.Get(), kItemCell, count,
                      [self](engine::RecyclingListItem* cell, int index) {
                        UIMultipleEnchantProcessPopup* p = self.Get();
                        if (p && p->_control) p->_control->OnUpdateEnchantItem(index, cell);
                      });
}

void UIMultipleEnchantProcessPopup::MakeRequiredCurrency() {
  UIMultipleEnchantRequiredCurrency* list = _uiRequiredCurrency.Get();
  if (!list || !EnchantContext::IsDefault()) return;
  // The handler is installed once and kept; later calls only refresh. It has to be in place before
  // Refresh, which sets how many cells need filling.
  if (!list->UpdateCurrenyInvenItemEvent) {
    const engine::Ref<UIMultipleEnchantProcessPopup> self(this);
    list->UpdateCurrenyInvenItemEvent = [self](int index, UIInvenItem* cell) {
      if (self && self->_control) self->_control->OnUpdateCurrencyInvenItem(index, cell);
    };
  }
  // Only the number of needed items is passed: three needed items give Refresh(3), and the handler
  // fills cells by index.
  list->Refresh(static_cast<int>(EnchantContext::getDefault()->MultiEnchantTotalNeedItems().size()));
}

void UIMultipleEnchantProcessPopup::SetProgressText(const std::string& text) { UiParts::SetText(_progressText, text); }

const std::string& UIMultipleEnchantProcessPopup::ProgressText() const {
  // Static, so the empty answer can be returned by reference after the call ends.
  static const std::string kNone;
  engine::RichTextLabel* label = _progressText.Get();
  return label ? label->text() : kNone;
}

void UIMultipleEnchantProcessPopup::ShowStopBtn(bool shown) { UiParts::Show(_stopPanel, shown); }

void UIMultipleEnchantProcessPopup::SetStopBtnInteraction(bool interactable) {
  // Changes only whether the button takes clicks; its visibility stays with ShowStopBtn.
  if (engine::Button* b = _stopBtn.Get()) b->SetInteractable(interactable);
}

void UIMultipleEnchantProcessPopup::ShowCloseBtn(bool shown) { UiParts::Show(_closeBtn, shown); }

// Compares each cell's own Level, not its position in _levelItems. If two cells share a level, the
// one further left wins, as cells are stored left to right.
UIMultipleEnchantLevelItem* UIMultipleEnchantProcessPopup::GetLevelItem(int level) {
  for (const engine::Ref<UIMultipleEnchantLevelItem>& ref : _levelItems) {
    if (UIMultipleEnchantLevelItem* cell = ref.Get(); cell && cell->Level == level) return cell;
  }
  return nullptr;
}

void UIMultipleEnchantProcessPopup::SetClearLevelItem() {
  for (const engine::Ref<UIMultipleEnchantLevelItem>& ref : _levelItems) {
    UIMultipleEnchantLevelItem* cell = ref.Get();
    // A cell that is gone is skipped, and the rest are still cleared.
    if (!cell) continue;
    cell->SetCompleteRatio(0.0f);
    cell->SetSelectImg(false);
    cell->SetEffectActive(false);
  }
}

// Without a grid the list is empty. Otherwise it has one entry per shown cell, in the grid's
// order.
std::vector<std::string> UIMultipleEnchantProcessPopup::ItemMarks() const {
  std::vector<std::string> marks;
  const EnchantProcessInvenItemEffect* effects = _enchantProcessInvenItemEffect.Get();
  const engine::RecyclingGridView* grid = _enchnatItemsScrollView.Get();
  if (!grid) return marks;
  // A null cell or missing effects still adds "", so positions stay aligned: three shown cells
  // with only the second failed give "", "fail", "".
  for (const engine::RecyclingListItem* cell : grid->shownItems())
    marks.emplace_back(cell && effects ? MarkOf(effects->ActiveTypeOn(cell->transform())) : "");
  return marks;
}
