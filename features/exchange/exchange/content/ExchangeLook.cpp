/*
 * Builds the common frame of a filter popup and connects its buttons. PopupFrame creates the parts
 * under the given parent and returns the button pointers, which the caller then hands to WirePopup
 * with its three actions. Nothing is stored here between the two calls.
 */
#include "features/exchange/exchange/content/ExchangeLook.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

ExchangeLook::PopupButtons ExchangeLook::PopupFrame(engine::Transform* parent, const char* titleKey) {
  PopupButtons b;
  b.background =
      UiParts::CaptionButton(parent, "Background", {1280, 720}, {0, 0}, kButtonShade, "BackgroundText", kLabelFont);
  UiParts::Panel(parent, "Window", {900, 600}, {0, 0}, Shade(0.12f));
  UiParts::WithoutMarkup(UiParts::RichLabel(parent, "TitleText", {600, 50}, {0, 260}, 26))
      ->SetText(StringsFace::TextByCache(titleKey));
  struct Choice {
    engine::Button** button;
    const char* name;
    float x;
    const char* key;
  };
  // Each entry points at a field of b, so the loop fills the result directly. The buttons are 160
  // wide: cancel at x 60 and confirm at 240 leave a gap of 20 (240 - 60 - 160), while reset stands
  // 140 clear of cancel.
  for (const Choice& choice : {Choice{&b.reset, "ResetButton", -240, "skUI_skResetBtnText"},
                               Choice{&b.cancel, "CancelButton", 60, "popUp_btn_cancel"},
                               Choice{&b.confirm, "ConfirmButton", 240, "popUp_btn_confirm"}}) {
    engine::RichTextLabel* label = nullptr;
    *choice.button = UiParts::CaptionButton(parent, choice.name, {160, 56}, {choice.x, -250}, kButtonShade,
                                            std::string(choice.name) + "Text", kLabelFont, &label);
    // Markup is switched off before the text is set.
    UiParts::SetText(UiParts::WithoutMarkup(label), StringsFace::TextByCache(choice.key));
  }
  return b;
}

void ExchangeLook::WirePopup(const PopupButtons& buttons, std::function<void()> confirm, std::function<void()> reset,
                             std::function<void()> cancel) {
  // A null button is skipped, so a popup may leave some out.
  if (buttons.confirm) EngineEventExtensions::AddListener(buttons.confirm->onClick, confirm, UISoundType::ButtonClick);
  if (buttons.reset) EngineEventExtensions::AddListener(buttons.reset->onClick, reset, UISoundType::ButtonClick);
  if (buttons.cancel) EngineEventExtensions::AddListener(buttons.cancel->onClick, cancel, UISoundType::PopupClose);
  // The background shares the cancel action, so cancel is passed on as a copy above and must not
  // be moved there.
  if (buttons.background)
    EngineEventExtensions::AddListener(buttons.background->onClick, cancel, UISoundType::PopupClose);
}
