/*
 * Builds the number pad's parts and turns key presses into one value, shown in the input field.
 * BuildTemplate creates the parts, Awake wires the keys and sets a first range, and the owner then
 * gives texts, range and callbacks. Keys go through Press to the single field of _pad, and the
 * display is redrawn only when the value changed. Apply and cancel both end in Hide before the
 * owner's callback runs.
 */
#include "features/party/ui/UIPartyNumberPad.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/HudFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {

// An empty text switches the label off, so a text from an earlier use of the pad does not stay
// visible; a later text switches it on again.
void SetLabel(engine::RichTextLabel* label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  label->SetEnabled(!text.empty());
}

}  // namespace

// The order is that of the grid, four keys to a row: index 3 ("+10") ends the first row and index
// 12 ("C") starts the last. The list is built on the first call and lives on, so the reference
// stays valid.
const std::vector<std::string>& UIPartyNumberPad::DEFAULT_KEYS() {
  static const std::vector<std::string> keys = {"1", "2", "3", "+10", "4", "5", "6",  "+100",
                                                "7", "8", "9", "+1000", "C", "0", "←", "Max"};
  return keys;
}

// BuildTemplate names the keys from this layout and the keypad looks them up by it, so both sides
// must keep using the same one.
NumberKeypad::Layout UIPartyNumberPad::KeypadLayout() {
  // The value is the one field, the pad itself holding its plus and minus.
  return {.captionKeys = NumberKeypad::Numbered("_key", kKeyCount),
          .apply = "_applyButton",
          .cancel = "_cancelButton",
          .closes = {"_closeButton"},
          .fields = {""},
          .fieldParts = {.selectMark = "", .plus = "_plusButton", .minus = "_minusButton", .title = "", .value = ""},
          .sounds = NumberPad::Sounds::Silent};
}

void UIPartyNumberPad::BuildTemplate(engine::SceneObject& root) {
  // Awake finds its parts: the panel wakes once they are in place.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({460, 640});
  root.AddComponent<engine::Image>()->SetColor(UITheme::kBackdrop);
  auto* pad = root.AddComponent<UIPartyNumberPad>();
  engine::Transform* t = root.transform();
  const NumberKeypad::Layout layout = KeypadLayout();
  pad->_titleText = UiParts::RichLabel(t, "_titleText", {400, 40}, {0, 290}, 28);
  UiParts::Button(t, layout.closes[0], {40, 40}, {200, 290}, UITheme::kControl);
  engine::SceneObject* input = UiParts::Rect(t, "_inputField", {200, 50}, {0, 230});
  pad->_inputField = input->AddComponent<engine::InputField>();
  pad->_placeholderText =
      UiParts::RichLabel(input->transform(), "_placeholderText", {200, 50}, {0, 0}, UITheme::kFontLarge);
  UiParts::Button(t, layout.fieldParts.minus, {50, 50}, {-150, 230}, UITheme::kControl);
  UiParts::Button(t, layout.fieldParts.plus, {50, 50}, {150, 230}, UITheme::kControl);
  pad->_selectedValueText = UiParts::RichLabel(t, "_selectedValueText", {400, 30}, {0, 185}, UITheme::kFontLarge);
  // Columns are 100 apart and rows 70. Key 5 is in column 5 % 4 = 1 and row 5 / 4 = 1, so it sits
  // at (-50, 50). The captions come later, from SetButtonArray.
  for (int i = 0; i < kKeyCount; ++i) {
    const std::string& name = layout.captionKeys[static_cast<std::size_t>(i)];
    const engine::Vector2 at{-150.0f + 100.0f * static_cast<float>(i % 4), 120.0f - 70.0f * static_cast<float>(i / 4)};
    UiParts::CaptionButton(t, name, {90, 60}, at, UITheme::kControl, name + "Text", UITheme::kFontLarge);
  }
  pad->_noticeText = UiParts::RichLabel(t, "_noticeText", {420, 40}, {0, -190}, 20);
  engine::RichTextLabel* apply = nullptr;
  engine::RichTextLabel* cancel = nullptr;
  UiParts::CaptionButton(t, layout.cancel, {180, 60}, {-100, -260}, UITheme::kControl, "_cancelButtonText",
                         UITheme::kFontLarge, &cancel);
  UiParts::CaptionButton(t, layout.apply, {180, 60}, {100, -260}, UITheme::kControl, "_applyButtonText",
                         UITheme::kFontLarge, &apply);
  pad->_applyText = apply;
  pad->_cancelText = cancel;
  // Looks the keys up by name, so it has to follow the creation of the last button and come before
  // the root wakes, as Awake wires what is found here.
  pad->_keypad.Find(t, layout);
  root.SetActive(wasActive);
}

// Sets its own range at the end, so an owner has to call InitNumberPad after the pad has woken or
// its range is overwritten.
void UIPartyNumberPad::Awake() {
  if (_isInit) return;
  _isInit = true;
  // The handlers hold a Ref and test it on each call, so a press that arrives after the pad was
  // destroyed does nothing.
  engine::Ref<UIPartyNumberPad> self(this);
  NumberPad::Handlers handlers;
  handlers.press = [self](NumberPad::Press press) { if (UIPartyNumberPad* pad = self.Get()) pad->Press(press); };
  handlers.apply = [self] { if (UIPartyNumberPad* pad = self.Get()) pad->OnClickApplyBtn(); };
  handlers.cancel = [self] { if (UIPartyNumberPad* pad = self.Get()) pad->OnClickCancelBtn(); };
  // The keys need their handlers before the first key set.
  _keypad.Wire(handlers, nullptr);
  InitNumberPad(0, 0, 9999, false);
}

void UIPartyNumberPad::SetTextsAndEnable(const std::string& title, const std::string& selectedValueLabel,
                                         const std::string& defaultSelectedValue, const std::string& notice,
                                         const std::string& apply, const std::string& cancel,
                                         const std::string& applyErrorMsg) {
  SetLabel(_titleText.Get(), title);
  SetLabel(_selectedValueText.Get(), selectedValueLabel);
  SetLabel(_noticeText.Get(), notice);
  SetLabel(_applyText.Get(), apply);
  SetLabel(_cancelText.Get(), cancel);
  // Unlike the labels, the placeholder is not switched off for an empty text; it belongs to the
  // input field, which is left blank at 0.
  if (_placeholderText) _placeholderText->SetText(defaultSelectedValue);
  // An empty error text also turns off the maximum check in OnClickApplyBtn.
  _applyErrorMsg = applyErrorMsg;
}

void UIPartyNumberPad::InitNumberPad(std::int64_t initValue, std::int64_t minValue, std::int64_t maxValue,
                                     bool isAllowZero, const std::optional<std::vector<std::string>>& customKeys) {
  // The range goes in first, so the initial value is set with the new limits already in force.
  _pad.Field(0).SetRange(minValue, maxValue);
  _pad.Field(0).SetValueUntyped(initValue);
  _isAllowZero = isAllowZero;
  // The field starts empty, as for 0, whatever the initial value.
  if (_inputField) _inputField->SetTextWithoutNotify({});
  // Matches the empty field: apply starts enabled only where zero is allowed. Refresh decides
  // again after a key changes the value.
  UiParts::SetInteractable(_keypad.keys.apply.Get(), _isAllowZero);
  // A custom list replaces the default keys as a whole; the two are not merged.
  SetButtonArray(customKeys.value_or(DEFAULT_KEYS()));
}

// The anchored position is measured from the anchors to the pivot, so these are copied before it.
// The pad keeps its own size.
void UIPartyNumberPad::SetPosition(const engine::RectTransform& frame) {
  engine::RectTransform* own = engine::RectTransform::Of(sceneObject());
  if (!own) return;
  own->SetPivot(frame.pivot());
  own->SetAnchorMin(frame.anchorMin());
  own->SetAnchorMax(frame.anchorMax());
  own->SetAnchoredPosition(frame.anchoredPosition());
}

void UIPartyNumberPad::SetButtonArray(const std::vector<std::string>& keys) {
  _currentKeys = keys;
  _keypad.SetKeys(keys);
}

// Common path of the wired keys and the OnClick methods. Run tells whether the value changed; a
// key that changes nothing, such as a digit at the limit, causes no redraw.
void UIPartyNumberPad::Press(NumberPad::Press press) {
  if (_pad.Run(press)) Refresh();
}

void UIPartyNumberPad::Refresh() {
  const std::int64_t value = CurrentValue();
  // Zero is written as an empty text. Setting it without notifying keeps the redraw from raising
  // the field's change event.
  if (_inputField) _inputField->SetTextWithoutNotify(value == 0 ? std::string() : std::to_string(value));
  UiParts::SetInteractable(_keypad.keys.apply.Get(), value != 0 || _isAllowZero);
}

// These let code press a key without the keypad and follow the same rules as a touch: digit 7 on a
// value of 12 gives 127.
void UIPartyNumberPad::OnClickNumberButton(int digit) { Press({NumberPad::Key::Digit, digit}); }
void UIPartyNumberPad::OnClickClearButton() { Press({NumberPad::Key::Clear}); }
void UIPartyNumberPad::OnClickMaxButton() { Press({NumberPad::Key::Max}); }
void UIPartyNumberPad::OnClickBackButton() { Press({NumberPad::Key::Back}); }
void UIPartyNumberPad::OnClickPlusBtn() { Press({NumberPad::Key::Plus}); }
void UIPartyNumberPad::OnClickMinusBtn() { Press({NumberPad::Key::Minus}); }

// Takes any amount, not just those with a key, so it goes to the field directly and repeats the
// redraw rule of Press.
void UIPartyNumberPad::SetAddQuantity(std::int64_t amount) {
  if (_pad.Field(0).Add(amount)) Refresh();
}

void UIPartyNumberPad::OnClickApplyBtn() {
  const NumberPadValue& value = _pad.Field(0);
  // Typing is stopped by MAX_VALUE and not by the range's maximum, so with a maximum of 50 a typed
  // 70 gets this far. It is then refused with the text and the pad stays open for a correction.
  if (!_applyErrorMsg.empty() && value.Value() > value.MaxValue()) {
    HudFace::Get().OpenTopMessage(_applyErrorMsg, 3.0f, 100);
    return;
  }
  // The owner's callback may close the pad itself: take it first.
  std::function<void(std::int64_t)> finish = _onFinishEvent;
  // Copied before Hide, since value refers into this pad, which may be released or destroyed by
  // it.
  const std::int64_t chosen = value.Value();
  // Closing comes before the callback, so an owner that opens the default pad again from there
  // does not have it closed by this call.
  Hide();
  if (finish) finish(chosen);
}

// Runs only the close callback, as apply runs only the finish one. It too is copied first because
// Hide may end the pad's life.
void UIPartyNumberPad::OnClickCancelBtn() {
  std::function<void()> close = _onCloseEvent;
  Hide();
  if (close) close();
}

// The default instance is handed back through ReleaseDefault; a pad created on its own has its
// whole object destroyed.
void UIPartyNumberPad::Hide() {
  if (GetDefault() == this) {
    ReleaseDefault();
  } else {
    engine::Object::Destroy(sceneObject());
  }
}

// Reaches only the default instance and goes straight to Hide, so neither of the owner's callbacks
// runs.
void UIPartyNumberPad::CloseOpen() {
  if (UIPartyNumberPad* pad = GetDefault()) pad->Hide();
}
