/*
 * Builds and fills one row of the stat table: icon, name, value, and the difference to a compared
 * item. A caller picks the stat with SetStat, sets the number fields and then calls one of the
 * value setters, which end in ShowValue. SetDiffValue comes after that, because ShowValue switches
 * the difference text and arrow off. Sprites load asynchronously under the row's instance id.
 */
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameStateViewData.h"
#include "data/strings/GameStringData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fmt/format.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

// Channels are 8-bit values divided by 255: 0xA8 is 168, which gives a red of about 0.66. The
// first colour is a green for a gain, the second a red for a loss.
const engine::Color UIItemTooltipAbilityItem::kHigherColor{0xA8 / 255.0f, 0xF5 / 255.0f, 0x44 / 255.0f, 1.0f};
const engine::Color UIItemTooltipAbilityItem::kLowerColor{0xF7 / 255.0f, 0x28 / 255.0f, 0x27 / 255.0f, 1.0f};

engine::SceneObject* UIItemTooltipAbilityItem::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, "UIAbilityTableRowItem", {520, 36});
  const bool wasActive = row->activeSelf();
  // Awake works on the icon, the right value and the name label, so the row stays inactive until
  // those references are set.
  row->SetActive(false);
  auto* item = row->AddComponent<UIItemTooltipAbilityItem>();
  engine::Transform* t = row->transform();
  item->AbilityIcon = UiParts::Image(t, "AbilityIcon", {28, 28}, {-240, 0});
  item->AbilityName = UiParts::MarkupLabel(t, "AbilityName", {220, 32}, {-110, 0});
  item->LeftValue = UiParts::MarkupLabel(t, "LeftValue", {160, 32}, {80, 0});
  item->RightValue = UiParts::MarkupLabel(t, "RightValue", {100, 32}, {210, 0});
  engine::SceneObject* diff = UiParts::Rect(t, "DiffValueRoot", {60, 32}, {150, 0});
  item->DiffValue = UiParts::MarkupLabel(diff->transform(), "DiffValue", {60, 32});
  item->DiffArrow = UiParts::Image(t, "DiffArrow", {20, 20}, {250, 0});
  row->SetActive(wasActive);
  return row;
}

// The format is itself a string key: its text is looked up first, then the value is put into that
// text.
std::string UIItemTooltipAbilityItem::Pattern(const std::string& numberFormat, double value) {
  return GameStringData::InsertValueAtPatternString(StringsFace::Text(numberFormat), value, true);
}

void UIItemTooltipAbilityItem::Awake() {
  if (engine::Image* icon = AbilityIcon.Get(); icon && icon->sceneObject()->activeSelf()) UiParts::Show(icon, false);
  if (engine::Text* right = RightValue.Get(); right && right->sceneObject()->activeSelf())
    UiParts::Show(right, false);
  // Taken before SetTextColor can change the label, so the built colour stays available.
  if (engine::Text* name = AbilityName.Get()) textDefaultColor = name->color();
}

void UIItemTooltipAbilityItem::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  if (engine::Image* arrow = DiffArrow.Get()) {
    if (engine::Sprite* sprite = arrow->sprite()) MirelAddressables::ReleaseAsset(sprite);
    // The image lets go of the pointer once the sprite has been released.
    arrow->SetSprite(nullptr);
  }
}

void UIItemTooltipAbilityItem::Clear() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  StatName.clear();
  NumberFormat.clear();
  // A leftover ItemMaxValue would turn the next stat's plain value into a range, so the numbers
  // are zeroed together.
  ItemValue = ItemMaxValue = EnchantValue = DiffItemValue = 0;
}

bool UIItemTooltipAbilityItem::SetStat(int statKey) {
  GameStateViewData::Ptr row = GameStateViewData::Find_Single(statKey);
  // On an unknown key the former name and format stay in place, so the result must be checked
  // before a value is shown.
  if (!row) return false;
  StatName = row->stateNameString.str();
  NumberFormat = row->stateNumString.str();
  return true;
}

void UIItemTooltipAbilityItem::ShowValue(const std::string& text) {
  UiParts::SetText(AbilityName, StringsFace::Text(StatName));
  UiParts::SetText(LeftValue, text);
  if (engine::Text* right = RightValue.Get()) right->SetEnabled(false);
  if (engine::Image* arrow = DiffArrow.Get()) arrow->SetEnabled(false);
  ShowSelf(true);
}

void UIItemTooltipAbilityItem::SetValue() {
  std::string v = Pattern(NumberFormat, ItemValue);
  // A maximum wins over an enchant bonus. With a pattern that prints the bare number, 10 with
  // maximum 15 gives "10~15"; 10 with maximum 0 and enchant 3 gives "10 (+3)", the bonus in
  // orange.
  if (ItemMaxValue > 0) {
    v = fmt::format("{}~{}", v, Pattern(NumberFormat, ItemMaxValue));
  } else if (EnchantValue != 0) {
    v = fmt::format("{}<color=#e46100> (+{})</color>", v, Pattern(NumberFormat, EnchantValue));
  }
  ShowValue(v);
}

void UIItemTooltipAbilityItem::SetValue(const std::string& textValue) { ShowValue(textValue); }

void UIItemTooltipAbilityItem::SetRangeValue(double maxValue) {
  // Without a positive maximum the row is left exactly as it was, neither filled nor shown.
  if (maxValue <= 0) return;
  ShowValue(fmt::format("{}~{}", Pattern(NumberFormat, ItemValue), Pattern(NumberFormat, maxValue)));
}

void UIItemTooltipAbilityItem::SetDiffValue() {
  // Positive means the shown item is better: 120 against 100 gives 20, the higher colour and the
  // up arrow. Equal values hide the difference parts.
  const double d = ItemValue - DiffItemValue;
  engine::Text* right = RightValue.Get();
  engine::Image* arrow = DiffArrow.Get();
  if (right) {
    right->SetText(Pattern(NumberFormat, d));
    // Awake hid this label's object and ShowValue disabled the component, so both have to be
    // undone for the text to appear.
    right->SetEnabled(d != 0);
    if (d != 0) UiParts::Show(right, true);
  }
  if (arrow) arrow->SetEnabled(d != 0);
  if (engine::Text* diff = DiffValue.Get()) {
    if (engine::Transform* parent = diff->transform()->parent()) parent->sceneObject()->SetActive(d != 0);
    if (d != 0) diff->SetText(fmt::format("{}", d));
  }
  if (d == 0) return;
  if (right) right->SetColor(d > 0 ? kHigherColor : kLowerColor);
  SetArrow(d > 0 ? kUpArrow : kDownArrow);
}

void UIItemTooltipAbilityItem::SetArrow(const char* path) {
  engine::Image* arrow = DiffArrow.Get();
  if (!arrow) return;
  if (engine::Sprite* old = arrow->sprite()) MirelAddressables::ReleaseAsset(old);
  // The old sprite is already released, so the image stays empty until the new one arrives.
  arrow->SetSprite(nullptr);
  engine::Ref<UIItemTooltipAbilityItem> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), path, [self](engine::Sprite* sprite) {
    // The load may finish after the row is gone, or bring no sprite; either way nothing is set.
    if (!self || !sprite) return;
    if (engine::Image* image = self->DiffArrow.Get()) image->SetSprite(sprite);
  });
}

// Also recolours RightValue, so calling it after SetDiffValue replaces the gain or loss colour.
void UIItemTooltipAbilityItem::SetTextColor(const engine::Color& colour) {
  for (const auto* label : {&AbilityName, &LeftValue, &RightValue})
    if (engine::Text* t = label->Get()) t->SetColor(colour);
}

void UIItemTooltipAbilityItem::SetIcon(const std::string& stateIconString) {
  engine::Ref<UIItemTooltipAbilityItem> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      GetInstanceID(), std::string(kIconFolder) + stateIconString + ".png", [self](engine::Sprite* sprite) {
        if (!self || !sprite) return;
        engine::Image* icon = self->AbilityIcon.Get();
        if (!icon) return;
        // Unlike the arrow, the old icon is released only once its replacement is here, so a
        // failed load keeps the former icon.
        if (engine::Sprite* old = icon->sprite()) MirelAddressables::ReleaseAsset(old);
        icon->SetSprite(sprite);
        // The icon is hidden at creation: a stat with an icon shows it.
        UiParts::Show(icon, true);
      });
}
