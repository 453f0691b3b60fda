#include "features/chat/friends/SocialViewParts.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextBase.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/ChatFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr float kFontSize = 24.0f;

}  // namespace

void SocialViewParts::Backdrop(engine::SceneObject* object, float r, float g, float b, float a) {
  if (!object) return;
  engine::Image* image = object->GetComponent<engine::Image>();
  if (!image) image = object->AddComponent<engine::Image>();
  image->SetColor(engine::Color(r, g, b, a));
}

void SocialViewParts::TabLook(engine::SceneObject* tab) {
  RowBackdrop(tab);
  UICatagoryTabItem* item = tab ? tab->GetComponent<UICatagoryTabItem>() : nullptr;
  if (!item) return;
  if (engine::Image* icon = item->acTabIcon.Get()) icon->sceneObject()->SetActive(false);
  if (engine::TextBase* label = item->Label.Get()) {
    engine::RectTransform* rect = engine::RectTransform::Of(label->sceneObject());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    label->SetFontSize(kFontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
}

engine::Text* SocialViewParts::Typed(engine::Text* label) {
  if (!label) return label;
  label->SetFontSize(kFontSize);
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
  return label;
}

engine::Button* SocialViewParts::ButtonLook(engine::Button* button) {
  if (!button) return button;
  Backdrop(button->sceneObject(), 0.2f, 0.4f, 0.75f, 1.0f);
  if (engine::Text* caption = UiParts::CaptionOf(button)) {
    Typed(caption)->SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::RectTransform::Of(caption->sceneObject())->SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(caption->sceneObject())->SetSizeDelta({0, 0});
  }
  return button;
}

void SocialViewParts::Place(engine::SceneObject* object, float x, float y, float width, float height) {
  engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
  if (!rect) return;
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({x, -y});
  rect->SetSizeDelta({width, height});
}

void SocialViewParts::SetText(engine::Text* label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

bool SocialViewParts::PrepareWhisper(const std::string& nickname) {
  ChatFace& chat = ChatFace::Get();
  if (!chat.HasChattingPanel()) return false;
  if (!chat.IsChattingPanelShown()) chat.ShowChattingPanel();
  chat.PrepareWhisper(nickname);
  return true;
}

void SocialViewParts::SetCulture(engine::SceneObject* icon, const KVNF::LoginSlotData& data) {
  if (icon) WidgetsFace::Get().SetCountryLanguageIcon(*icon, data.has_culture(), data.culture().continent(),
                                                       data.culture().language());
}

std::string SocialViewParts::Format(const char* key, const std::string& value) {
  return CompositeFormat::Format(StringsFace::Text(key), {value});
}
