/*
 * Builds and restyles interface elements from code so that separate screens share one look. The
 * functions keep no state: some restyle a button, label or tab handed in, others create new
 * elements under a parent. A filter popup takes two steps, PopupFrame to create its buttons and
 * WirePopup to attach the callbacks; column titles likewise come from ColumnTitles first and get
 * their texts from SetTitles.
 */
#include "ui/widgets/display/UITheme.h"

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextBase.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

// Reuses an image already on the object and overwrites its colour, so painting twice leaves one
// image with the last colour.
void UITheme::Paint(engine::SceneObject& object, engine::Color color) {
  engine::Image* image = object.GetComponent<engine::Image>();
  if (!image) image = object.AddComponent<engine::Image>();
  image->SetColor(color);
}

// A null button is passed back and Typed accepts a missing label, so the call can be wrapped
// around a builder unchecked.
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
  // Each row holds the address of a field in b, so the loop below stores every button it builds in
  // its own field of the result.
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
  // The background shares the cancel callback, so cancel is passed on twice and must not be moved
  // into the first call.
  EngineEventExtensions::AddListener(buttons.background, cancel, UISoundType::PopupClose);
}

void UITheme::Place(engine::SceneObject* object, float x, float y, float width, float height) {
  engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
  if (!rect) return;
  // With anchors and pivot all in the top left corner, the size delta is the real size. The
  // engine's y runs upward, so y is negated: x 20, y 30 becomes (20, -30).
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, -y});
  rect->SetSizeDelta({width, height});
}

engine::Text* UITheme::TypedLarge(engine::Text* label) {
  if (!label) return label;
  label->SetFontSize(kFontLarge);
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
  return label;
}

engine::Button* UITheme::ButtonLook(engine::Button* button) {
  if (!button) return button;
  Paint(*button->sceneObject(), kSocialButton);
  if (engine::Text* caption = UiParts::CaptionOf(button)) {
    // TypedLarge aligns to the left, so the centring has to follow it.
    TypedLarge(caption)->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Anchors spread over the whole parent with a zero size delta keep the caption as large as the
    // button.
    engine::RectTransform::Of(caption->sceneObject())->SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(caption->sceneObject())->SetSizeDelta({0, 0});
  }
  return button;
}

void UITheme::TabLook(engine::SceneObject* tab) {
  if (!tab) return;
  // Painted before the item is looked up, so an object without a UICatagoryTabItem still gets the
  // colour.
  Paint(*tab, kCard);
  UICatagoryTabItem* item = tab->GetComponent<UICatagoryTabItem>();
  if (!item) return;
  if (engine::Image* icon = item->acTabIcon.Get()) icon->sceneObject()->SetActive(false);
  if (engine::TextBase* label = item->Label.Get()) {
    engine::RectTransform* rect = engine::RectTransform::Of(label->sceneObject());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    label->SetFontSize(kFontLarge);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
}

UITheme::Titles UITheme::ColumnTitles(engine::Transform* parent, std::size_t count) {
  constexpr float kWidth = 160.0f;
  Titles titles;
  for (std::size_t i = 0; i < count; ++i) {
    // Title i starts i widths along: the third is named columnTitle2 and stands at x 320.
    titles.emplace_back(UiParts::Label(parent, "columnTitle" + std::to_string(i), {kWidth, 40},
                                       {kWidth * static_cast<float>(i), 0}));
  }
  return titles;
}

void UITheme::SetTitles(const Titles& titles, std::initializer_list<const char*> keys) {
  std::size_t i = 0;
  for (const char* key : keys) {
    // Keys beyond the last title are skipped, and titles beyond the last key keep the text they
    // had.
    if (i < titles.size()) UiParts::SetText(titles[i].Get(), StringsFace::Text(key));
    ++i;
  }
}
