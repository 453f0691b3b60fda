#include "features/enchant/enchant/EnchantUIParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"

engine::SceneObject* EnchantUIParts::Part(engine::Transform* parent, const std::string& name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

engine::RichTextLabel* EnchantUIParts::Label(engine::Transform* parent, const std::string& name) {
  return Part(parent, name)->AddComponent<engine::RichTextLabel>();
}

engine::Button* EnchantUIParts::ButtonPart(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = Part(parent, name);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

void EnchantUIParts::Write(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (engine::RichTextLabel* l = label.Get()) l->SetText(text);
}

void EnchantUIParts::ShowNotice(const std::string& key) {
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text(key);
  box.onConfirm = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}
