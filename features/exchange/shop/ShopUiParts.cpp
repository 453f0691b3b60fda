#include "features/exchange/shop/ShopUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/hud/field/HudViewParts.h"
#include "util/EngineEventExtensions.h"

engine::SceneObject* ShopUiParts::Box(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  return HudViewParts::Rect(name, parent, size);
}

engine::Text* ShopUiParts::Label(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::Text* label = HudViewParts::Label(name, parent, size);
  label->SetSupportRichText(false);
  return label;
}

engine::Button* ShopUiParts::Press(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
  engine::Button* button = HudViewParts::Button(name, parent, size);
  Label("Text", button->transform(), size);
  return button;
}

engine::ScrollRect* ShopUiParts::Scroll(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                        engine::Transform** content) {
  engine::SceneObject* scroll = Box(name, parent, size);
  engine::ScrollRect* rect = scroll->AddComponent<engine::ScrollRect>();
  engine::SceneObject* viewport = Box("Viewport", scroll->transform(), size);
  engine::SceneObject* inner = Box("Content", viewport->transform(), size);
  rect->SetViewport(engine::RectTransform::Of(viewport));
  rect->SetContent(engine::RectTransform::Of(inner));
  rect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  rect->SetInertia(false);
  if (content) *content = inner->transform();
  return rect;
}

engine::Text* ShopUiParts::CaptionOf(engine::Button* button) {
  if (!button) return nullptr;
  engine::Transform* child = button->transform()->Find("Text");
  return child ? child->sceneObject()->GetComponent<engine::Text>() : nullptr;
}

void ShopUiParts::Show(engine::SceneObject* object, bool value) {
  if (object) object->SetActive(value);
}

void ShopUiParts::Show(engine::Button* button, bool value) {
  if (button) button->sceneObject()->SetActive(value);
}

void ShopUiParts::Show(engine::Text* label, bool value) {
  if (label) label->sceneObject()->SetActive(value);
}

void ShopUiParts::Write(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShopUiParts::Caption(engine::Button* button, const std::string& text) { Write(CaptionOf(button), text); }

void ShopUiParts::Interactable(engine::Button* button, bool value) {
  if (button) button->SetInteractable(value);
}

void ShopUiParts::OnClick(engine::Button* button, std::function<void()> action, UISoundType sound) {
  if (button) EngineEventExtensions::AddListener(button->onClick, std::move(action), sound);
}

void ShopUiParts::OnClick(engine::Button* button, std::function<void()> action, const char* soundPath) {
  if (button) EngineEventExtensions::AddListener(button->onClick, std::move(action), soundPath);
}

bool ShopUiParts::Shown(const engine::SceneObject* object) { return object && object->activeSelf(); }

const std::string& ShopUiParts::TextOf(const engine::Text* label) {
  static const std::string kNone;
  return label ? label->text() : kNone;
}

std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> ShopUiParts::CopiesOf(int invenType) {
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> copies;
  const auto* items = ItemsFace::Get().GetInvenItemList(invenType);
  if (!items) return copies;
  for (const std::shared_ptr<KVNF::InvenItem>& record : *items) {
    if (!record) continue;
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*record);
    copies.push_back(std::move(copy));
  }
  return copies;
}

