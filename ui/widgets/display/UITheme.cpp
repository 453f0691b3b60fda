#include "ui/widgets/display/UITheme.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

void UITheme::Paint(engine::SceneObject& object, engine::Color color) {
  engine::Image* image = object.GetComponent<engine::Image>();
  if (!image) image = object.AddComponent<engine::Image>();
  image->SetColor(color);
}

engine::Button* UITheme::Captioned(engine::Button* button) {
  if (button) Typed(UiParts::MarkupLabel(button->transform(), "Text"));
  return button;
}

UITheme::PopupButtons UITheme::PopupFrame(engine::Transform* parent, const char* titleKey) {
  PopupButtons b;
  b.background =
      UiParts::CaptionButton(parent, "Background", {1280, 720}, {0, 0}, kIndigoButton, "BackgroundText", kFontBody);
  UiParts::Panel(parent, "Window", {900, 600}, {0, 0}, IndigoPanel(0.12f));
  UiParts::WithoutMarkup(UiParts::RichLabel(parent, "TitleText", {600, 50}, {0, 260}, 26))
      ->SetText(StringsFace::TextByCache(titleKey));
  struct Choice {
    engine::Button** button;
    const char* name;
    float x;
    const char* key;
  };
  for (const Choice& choice : {Choice{&b.reset, "ResetButton", -240, "skUI_skResetBtnText"},
                               Choice{&b.cancel, "CancelButton", 60, "popUp_btn_cancel"},
                               Choice{&b.confirm, "ConfirmButton", 240, "popUp_btn_confirm"}}) {
    engine::RichTextLabel* label = nullptr;
    *choice.button = UiParts::CaptionButton(parent, choice.name, {160, 56}, {choice.x, -250}, kIndigoButton,
                                            std::string(choice.name) + "Text", kFontBody, &label);
    UiParts::SetText(UiParts::WithoutMarkup(label), StringsFace::TextByCache(choice.key));
  }
  return b;
}

void UITheme::WirePopup(const PopupButtons& buttons, std::function<void()> confirm, std::function<void()> reset,
                        std::function<void()> cancel) {
  EngineEventExtensions::AddListener(buttons.confirm, confirm, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(buttons.reset, reset, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(buttons.cancel, cancel, UISoundType::PopupClose);
  EngineEventExtensions::AddListener(buttons.background, cancel, UISoundType::PopupClose);
}
