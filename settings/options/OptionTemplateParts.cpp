#include "settings/options/OptionTemplateParts.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"

engine::SceneObject* OptionTemplateParts::Part(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                               engine::Vector2 size) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent.transform());
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(centre);
  return object;
}

engine::RichTextLabel* OptionTemplateParts::Label(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                                  engine::Vector2 size) {
  auto* label = Part(parent, name, centre, size)->AddComponent<engine::RichTextLabel>();
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* OptionTemplateParts::MakeButton(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                                engine::Vector2 size) {
  engine::SceneObject* object = Part(parent, name, centre, size);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

engine::Button* OptionTemplateParts::CaptionButton(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                                   engine::Vector2 size) {
  engine::Button* button = MakeButton(parent, name, centre, size);
  Label(*button->sceneObject(), (std::string(name) + "_Text").c_str(), {0, 0}, size);
  return button;
}

engine::ScrollRect* OptionTemplateParts::ListFrame(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                                   engine::Vector2 size) {
  engine::SceneObject* frame = Part(parent, name, centre, size);
  frame->AddComponent<engine::Image>();
  auto* scroll = frame->AddComponent<engine::ScrollRect>();
  engine::SceneObject* content = Part(*frame, "Content", {0, 0}, size);
  engine::RectTransform* rect = engine::RectTransform::Of(content);
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, 0});
  scroll->SetViewport(engine::RectTransform::Of(frame));
  scroll->SetContent(rect);
  scroll->SetHorizontal(false);
  return scroll;
}
