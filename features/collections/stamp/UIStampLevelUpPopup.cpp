/*
 * Lets the player choose a food and an amount to feed to a stamp, and previews the level and
 * experience that result. Show copies the stamp's numbers, builds the food list, then sets the
 * slider and the labels, in that order, since each step reads what the one before wrote. From then
 * on the plus, minus and long-press paths go through the slider, whose change event updates
 * _foodStackCount, the number that both the preview and OnConfirm use. Hide throws the count and
 * the experience table away, so the popup must be reopened through Show, not by activating its
 * object.
 */
#include "features/collections/stamp/UIStampLevelUpPopup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/MirelPlayer.h"
#include "data/rows/GameFoodExpData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameStampTypeData.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "features/collections/stamp/UIStampFoodItem.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/controls/UICommonLongPressController.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

using Define::Inventory::kRawMaterialInven;

namespace {
using M = CharacterDevelopmentManager;

constexpr float kFoodCellWidth = 96.0f;

engine::Slider* MakeSlider(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
  engine::SceneObject* object = UiParts::Panel(parent, name, size, at, UITheme::BlueGreyPanel(0.1f))->sceneObject();
  return object->AddComponent<engine::Slider>();
}
}  // namespace

UIStampLevelUpPopup* UIStampLevelUpPopup::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIStampLevelUpPopup", {1280, 720}, {0, 0});
  auto* popup = root->AddComponent<UIStampLevelUpPopup>();
  engine::Transform* t = root->transform();
  popup->acBgButton =
      UiParts::CaptionButton(t, "acBgButton", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  engine::Transform* box =
      UiParts::Panel(t, "Box", {640, 520}, {0, 0}, UITheme::BlueGreyPanel(0.2f))->sceneObject()->transform();
  popup->acTitleText = UiParts::RichLabel(box, "acTitleText", {600, 44}, {0, 225}, 26);
  popup->acLevelUpDesc = UiParts::RichLabel(box, "acLevelUpDesc", {600, 40}, {0, 180}, 20);
  popup->acLeftLevelText = UiParts::RichLabel(box, "acLeftLevelText", {150, 40}, {-150, 130}, 26);
  popup->acRightLevelText = UiParts::RichLabel(box, "acRightLevelText", {150, 40}, {150, 130}, 26);
  popup->acLevelExpGauge = MakeSlider(box, "acLevelExpGauge", {500, 16}, {0, 90});
  popup->TextExpValue = UiParts::RichLabel(box, "TextExpValue", {300, 30}, {0, 65}, 18);
  engine::Transform* list = nullptr;
  popup->ScrollRectItemList = UiParts::ListArea(box, "ScrollRectItemList", {600, 100}, {0, -5}, UiParts::Flow::Right,
                                                &list, UiParts::ViewportFit::Stretched);
  // The cell's Build names its object PanelItem, and SetUp looks the template up by that name
  // under the scroll content, so the two must agree. It stays inactive so as not to show up as a
  // food.
  UIStampFoodItem::Build(list, kFoodCellWidth / 2)->sceneObject()->SetActive(false);
  popup->TextNoFood = UiParts::RichLabel(box, "TextNoFood", {600, 40}, {0, -5}, 20);
  popup->acMinusButton =
      UiParts::CaptionButton(box, "acMinusButton", {50, 50}, {-200, -90},
                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text", UITheme::kFontBody);
  popup->acPlusButton =
      UiParts::CaptionButton(box, "acPlusButton", {50, 50}, {200, -90},
                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text", UITheme::kFontBody);
  popup->SliderCount = MakeSlider(box, "SliderCount", {300, 24}, {0, -90});
  popup->TextEatableCount = UiParts::RichLabel(box, "TextEatableCount", {120, 30}, {0, -125}, 20);
  engine::RichTextLabel* label = nullptr;
  popup->acCancelButton = UiParts::CaptionButton(box, "acCancelButton", {200, 56}, {-120, -205},
                                                 UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                 UITheme::kFontBody, &label);
  popup->acCancelButtonText = label;
  popup->acConfirmButton = UiParts::CaptionButton(box, "acConfirmButton", {200, 56}, {120, -205},
                                                  UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                  UITheme::kFontBody, &label);
  popup->acConfirmButtonText = label;
  popup->acCloseButton =
      UiParts::CaptionButton(box, "acCloseButton", {40, 40}, {295, 235},
                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text", UITheme::kFontBody);
  root->SetActive(false);
  return popup;
}

void UIStampLevelUpPopup::Awake() { SetUp(); }

// Called from Awake and again from Show, so it works whichever comes first; the flag keeps the
// listeners from being added twice, which would make one touch act twice.
void UIStampLevelUpPopup::SetUp() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIStampLevelUpPopup> self(this);
  engine::ScrollRect* foods = ScrollRectItemList.Get();
  engine::Transform* foodTemplate = foods && foods->content() ? foods->content()->Find("PanelItem") : nullptr;
  if (foodTemplate) {
    // New cells come from UIStampFoodItem::Build and not from a copy of the template, so each has
    // its own part references and its own click listener. The list calls BindFoodCell to fill
    // them.
    _foodScrollView = RecyclingRows::Horizontal<UIStampFoodItem>(
        foods, foodTemplate->sceneObject(),
        [self](int position, UIStampFoodItem* cell) {
          if (UIStampLevelUpPopup* p = self.Get()) p->BindFoodCell(position, cell);
        },
        {.clone = [](engine::Transform* parent) { return UIStampFoodItem::Build(parent, 0)->sceneObject(); },
         .measureCorners = true});
  }
  if (engine::Button* confirm = acConfirmButton.Get()) {
    EngineEventExtensions::AddListener(confirm->onClick, [self] {
      if (UIStampLevelUpPopup* p = self.Get()) p->OnConfirm();
    }, UISoundType::ButtonClick);
  }
  for (engine::Button* b : {acBgButton.Get(), acCloseButton.Get(), acCancelButton.Get()}) {
    EngineEventExtensions::AddListener(b, [self] {
      if (UIStampLevelUpPopup* p = self.Get()) p->Hide();
    }, UISoundType::PopupClose);
  }
  // One pass for minus, one for plus. A click moves the count by 1, while a long press goes to
  // OnLongPress, which may move it by more. Each lambda keeps its own copy of plus.
  for (bool plus : {false, true}) {
    engine::Button* button = (plus ? acPlusButton : acMinusButton).Get();
    if (!button) continue;
    auto* press = button->sceneObject()->AddComponent<UICommonLongPressController>();
    press->_Mode = UICommonLongPressController::Mode::Loop;
    press->_LongPressTimeCount = kLongPressSeconds;
    press->SetOnClickListener([self, plus] {
      if (UIStampLevelUpPopup* p = self.Get()) plus ? p->OnClickPlus() : p->OnClickMinus();
    });
    press->SetOnLongPressListener([self, plus](float e) {
      if (UIStampLevelUpPopup* p = self.Get()) p->OnLongPress(plus, e);
    });
    (plus ? _uiPlusButton : _uiMinusButton) = press;
  }
  if (engine::Slider* slider = SliderCount.Get()) {
    slider->SetWholeNumbers(true);
    slider->onValueChanged.Add([self](float value) {
      if (UIStampLevelUpPopup* p = self.Get()) p->OnSliderChanged(value);
    });
  }
  UiParts::Write(acTitleText.Get(), "stamp_levelup_popuptitle");
  UiParts::Write(TextNoFood.Get(), "stamp_levelup_short1");
  UiParts::Write(acCancelButtonText.Get(), "popUp_btn_cancel");
  UiParts::Write(acConfirmButtonText.Get(), "popUp_btn_confirm");
}

bool UIStampLevelUpPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UIStampLevelUpPopup::Show(const KVNF::StampInfo* stamp) {
  if (!stamp) {
    Hide();
    return;
  }
  SetUp();
  sceneObject()->SetActive(true);
  if (engine::RectTransform* frame = engine::RectTransform::Of(sceneObject())) {
    frame->SetSizeDelta({static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
  }
  // Hide empties this table, so it is filled again on every opening, before SetSlider and
  // RefreshInfo look levels up in it.
  _expTable = StampExpTable::FromRows();
  if (GameFoodExpData::Cached.empty()) GameFoodExpData::ReadAll();
  _stampKey = stamp->stampkey();
  _stampLevel = stamp->stamplvl();
  _stampExp = stamp->stampexp();
  const auto type = GameStampTypeData::Find(_stampKey);
  const std::string name = type ? StringsFace::Text(type->Name.str()) : std::string();
  UiParts::SetText(acLevelUpDesc.Get(), CompositeFormat::Format(StringsFace::Text("stamp_levelup_info"), {name}));
  // The food list comes from the owned common items; the raw material
  // inventory is asked for again, and its answer builds the list anew.
  BuildFoodList();
  SetSlider();
  RefreshInfo();
  const engine::Ref<UIStampLevelUpPopup> self(this);
  // The answer can come after the popup was closed or destroyed; then it is dropped, since Hide
  // has cleared the table. Otherwise the rebuild also sets the chosen count back to its default.
  ItemsFace::Get().SendInvenItemList(kRawMaterialInven, [self](const KVNF::sc_management_item_list_res&) {
    UIStampLevelUpPopup* popup = self.Get();
    if (!popup || !popup->IsShow()) return;
    popup->BuildFoodList();
    popup->SetSlider();
    popup->RefreshInfo();
  });
}

// Keeps owned items whose type is kFoodType; keys without an item row are left out. The rebuild
// zeroes the chosen count through FillFoodCells, so callers follow it with SetSlider and
// RefreshInfo. With no food, the notice shows and confirm is disabled.
void UIStampLevelUpPopup::BuildFoodList() {
  _foodList.clear();
  for (int key : MirelPlayer::GetHaveCommonItemKeys()) {
    const auto item = GameItemData::Find(key);
    if (!item || item->itemtype.str() != kFoodType) continue;
    _foodList.push_back(Food{key, MirelPlayer::GetHaveCommonItem(key)});
  }
  if (engine::RichTextLabel* none = TextNoFood.Get()) none->sceneObject()->SetActive(_foodList.empty());
  if (engine::Button* confirm = acConfirmButton.Get()) confirm->SetInteractable(!_foodList.empty());
  FillFoodCells();
}

void UIStampLevelUpPopup::FillFoodCells() {
  if (_foodScrollView) _foodScrollView->MakeList(static_cast<int>(_foodList.size()));
  // The chosen count and its cap are reset once per list build, not each time
  // a cell is bound: the recycling list binds cells again as the player
  // scrolls, and a reset there would zero the count while the slider and its
  // label still show it, so confirm would feed nothing.
  _foodStackCount = 0;
  if (_selectedFoodIndex >= 0 && _selectedFoodIndex < static_cast<int>(_foodList.size())) {
    const std::int64_t count = _foodList[static_cast<std::size_t>(_selectedFoodIndex)].count;
    if (count < std::numeric_limits<int>::max()) MAX_FOOD_COUNT = static_cast<int>(count);
  }
}

// Cells are reused for other positions, so a bind writes the check mark both ways and replaces the
// listener; otherwise a cell would show the tick, or choose the food, of its earlier position.
void UIStampLevelUpPopup::BindFoodCell(int position, UIStampFoodItem* cell) {
  if (!cell || position < 0 || position >= static_cast<int>(_foodList.size())) return;
  cell->Set(_foodList[static_cast<std::size_t>(position)].key, _foodList[static_cast<std::size_t>(position)].count);
  cell->SetSelected(position == _selectedFoodIndex);
  const engine::Ref<UIStampLevelUpPopup> self(this);
  cell->SetOnClickListener([self, position] {
    if (UIStampLevelUpPopup* p = self.Get()) p->SelectFood(position);
  });
}

UIStampFoodItem* UIStampLevelUpPopup::FoodCell(int position) const {
  return _foodScrollView && position >= 0 && position < static_cast<int>(_foodList.size())
             ? _foodScrollView->Get(position)
             : nullptr;
}

// The old cell is unticked while _selectedFoodIndex still points at it, and the index moves before
// SetSlider reads it. Touching the food already chosen ends with it ticked and the count back at
// its default.
void UIStampLevelUpPopup::SelectFood(int position) {
  if (position < 0 || position >= static_cast<int>(_foodList.size())) return;
  if (UIStampFoodItem* old = FoodCell(_selectedFoodIndex)) old->SetSelected(false);
  if (UIStampFoodItem* cell = FoodCell(position)) cell->SetSelected(true);
  _foodStackCount = 0;
  _selectedFoodIndex = position;
  const std::int64_t count = _foodList[static_cast<std::size_t>(position)].count;
  if (count < std::numeric_limits<int>::max()) MAX_FOOD_COUNT = static_cast<int>(count);
  SetSlider();
  RefreshInfo();
}

// Returns the experience from the food's row, or -1 when the position, the item row or the food
// row is not found; callers treat that as 0, so such a food adds nothing to the preview.
std::int64_t UIStampLevelUpPopup::FoodExp(int position) const {
  if (position < 0 || position >= static_cast<int>(_foodList.size())) return -1;
  const auto item = GameItemData::Find(_foodList[static_cast<std::size_t>(position)].key);
  const auto row = item ? GameFoodExpData::Find(item->foodExp_Key) : nullptr;
  return row ? row->exp : -1;
}

void UIStampLevelUpPopup::SetSliderValue(int value) {
  if (engine::Slider* slider = SliderCount.Get()) slider->SetValue(static_cast<float>(value));
}

// Sets the slider's range and starting count for the chosen food. The cap is the smaller of the
// pieces owned and the number UsefulCount returns: 7 useful and 4 owned give a range of 0 to 4 and
// a start of 1. If either is 0, so are the cap and the start.
void UIStampLevelUpPopup::SetSlider() {
  engine::Slider* slider = SliderCount.Get();
  if (!slider) return;
  // A stamp at the top level or an empty list closes the range to 0 to 0, which Usable and
  // OnSliderChanged read as nothing to feed.
  if (_foodList.empty() || _expTable.IsMax(_stampLevel)) {
    _defaultCount = 0;
    slider->SetMinValue(0);
    slider->SetMaxValue(0);
    _foodStackCount = 0;
    slider->SetValueWithoutNotify(0);
    return;
  }
  // The index outlives a list rebuild, so it may lie past the end of a shorter list and must be
  // checked before it is used below.
  if (_selectedFoodIndex < 0 || _selectedFoodIndex >= static_cast<int>(_foodList.size())) {
    _defaultCount = 0;
    slider->SetMinValue(0);
    slider->SetMaxValue(0);
    _foodStackCount = 0;
    slider->SetValueWithoutNotify(0);
    return;
  }
  const std::int64_t e = FoodExp(_selectedFoodIndex);
  const std::int64_t useful = _expTable.UsefulCount(_stampLevel, _stampExp, e < 0 ? 0 : e);
  const std::int64_t owned = _foodList[static_cast<std::size_t>(_selectedFoodIndex)].count;
  // The clamp is done in 64 bits before the cast, so a count above the int range becomes the int
  // maximum instead of a wrapped number.
  const int limit = static_cast<int>(std::clamp<std::int64_t>(std::min(useful, owned), 0, std::numeric_limits<int>::max()));
  _defaultCount = limit > 0 ? 1 : 0;
  slider->SetMinValue(0);
  slider->SetMaxValue(static_cast<float>(std::max(limit, _defaultCount)));
  // Written by hand because the silent slider write that follows does not go through
  // OnSliderChanged, which otherwise stores the count.
  _foodStackCount = _defaultCount;
  slider->SetValueWithoutNotify(static_cast<float>(_defaultCount));
  slider->SetMaxValue(static_cast<float>(limit));
}

void UIStampLevelUpPopup::OnSliderChanged(float value) {
  engine::Slider* slider = SliderCount.Get();
  if (_foodList.empty() || !slider || slider->maxValue() <= 0) return;
  const int whole = static_cast<int>(std::lround(value));
  if (whole < _defaultCount) {
    // Putting the slider back raises its change again, with the least useful count.
    slider->SetValue(static_cast<float>(_defaultCount));
    // The refused value is not stored: with a default of 1, a drag to 0 ends at 1.
    return;
  }
  const int before = _foodStackCount;
  _foodStackCount = whole;
  if (whole > before) EngineEventExtensions::Play(UISoundType::StepUp);
  if (whole < before) EngineEventExtensions::Play(UISoundType::StepDown);
  RefreshInfo();
}

bool UIStampLevelUpPopup::Usable() const {
  const engine::Slider* slider = SliderCount.Get();
  return !_foodList.empty() && slider && slider->maxValue() > 0;
}

// Moves the slider, not the count; OnSliderChanged stores the result. From 3, a minus step of 5
// gives -2, clamped to 0, and OnSliderChanged then lifts that to the default of 1. Plus skips the
// write when the target equals the count, while minus writes it regardless.
void UIStampLevelUpPopup::Step(bool plus, int step, bool alwaysSet) {
  const int target = std::clamp(_foodStackCount + (plus ? step : -step), 0, MAX_FOOD_COUNT);
  if (alwaysSet || target != _foodStackCount) SetSliderValue(target);
  RefreshInfo();
}

void UIStampLevelUpPopup::OnClickPlus() {
  if (Usable()) Step(true, 1, false);
}

void UIStampLevelUpPopup::OnClickMinus() {
  if (Usable()) Step(false, 1, true);
}

void UIStampLevelUpPopup::OnLongPress(bool plus, float heldBeyond) {
  if (!Usable()) return;
  if (const int step = _longClickTickChecker.Next(heldBeyond)) Step(plus, step, !plus);
}

// Closes the popup whether or not anything was sent. The request must go out before Hide, which
// sets _foodStackCount to 0.
void UIStampLevelUpPopup::OnConfirm() {
  if (_foodStackCount != 0 && _selectedFoodIndex >= 0 && _selectedFoodIndex < static_cast<int>(_foodList.size())) {
    const Food& food = _foodList[static_cast<std::size_t>(_selectedFoodIndex)];
    if (M* manager = M::Get()) {
      manager->SendStampActionReq(UIStampPanel::kLevelUpContext, M::TYPE_STAMP_ACTION_LEVEL_UP, _stampKey, food.key,
                                  _foodStackCount);
    }
    // Feeding the whole stack may take this food out of the next list, so the choice goes back to
    // the first position; feeding 2 of 5 leaves it where it is.
    if (food.count == _foodStackCount) _selectedFoodIndex = 0;
  }
  Hide();
}

// _selectedFoodIndex is left alone, so the next Show opens with the same list position chosen. The
// slider is zeroed silently, so closing does not run OnSliderChanged and redraw the labels.
void UIStampLevelUpPopup::Hide() {
  _defaultCount = 0;
  _foodStackCount = 0;
  if (engine::Slider* slider = SliderCount.Get()) slider->SetValueWithoutNotify(0);
  _expTable.clear();
  sceneObject()->SetActive(false);
}

// Draws the preview from the stored count. A food of 50 experience and a count of 3 adds 150, and
// After returns the level reached and the experience left in it: 30 left of 120 needed shows
// 30/120 and a gauge of 0.25.
void UIStampLevelUpPopup::RefreshInfo() {
  const std::int64_t e = FoodExp(_selectedFoodIndex);
  const std::int64_t added = !_foodList.empty() && e > 0 ? e * _foodStackCount : 0;
  const StampExpTable::Result after = _expTable.After(_stampLevel, _stampExp, added);
  UiParts::SetText(acLeftLevelText.Get(), CompositeFormat::Format("Lv{0}", {_stampLevel}));
  UiParts::SetText(acRightLevelText.Get(), CompositeFormat::Format("Lv{0}", {after.level}));
  engine::Slider* gauge = acLevelExpGauge.Get();
  if (_expTable.IsMax(after.level)) {
    UiParts::Write(TextExpValue.Get(), "comn_max");
    if (gauge) gauge->SetValueWithoutNotify(1);
  } else {
    const std::int64_t need = _expTable.Need(after.level);
    UiParts::SetText(TextExpValue.Get(), CompositeFormat::Format("{0}/{1}", {after.exp, need}));
    // A requirement of 0 shows a full gauge instead of dividing by 0.
    if (gauge) gauge->SetValueWithoutNotify(need > 0 ? static_cast<float>(after.exp) / static_cast<float>(need) : 1.0f);
  }
  UiParts::SetText(TextEatableCount.Get(), CompositeFormat::Format("{0}", {_foodStackCount}));
}
