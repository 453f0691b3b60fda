/*
 * Small factories for the chat templates, all resting on Rect, which creates the object under its
 * parent and sets its size and position. The others add their components to that object and return
 * the component, from which the caller can reach the object.
 */
#include "features/chat/parts/ChatTemplateParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

engine::SceneObject* ChatTemplateParts::Rect(const char* name, engine::Transform* parent, engine::Vector2 size,
                                             engine::Vector2 at) {
  engine::SceneObject* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(obj);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return obj;
}

engine::Image* ChatTemplateParts::Picture(const char* name, engine::Transform* parent, engine::Vector2 size,
                                          engine::Vector2 at) {
  return Rect(name, parent, size, at)->AddComponent<engine::Image>();
}

engine::Text* ChatTemplateParts::Label(const char* name, engine::Transform* parent, engine::Vector2 size,
                                       engine::Vector2 at) {
  auto* text = Rect(name, parent, size, at)->AddComponent<engine::Text>();
  // Rich text is off so that markup typed into a name or message shows as plain characters.
  text->SetSupportRichText(false);
  return text;
}

engine::Button* ChatTemplateParts::ButtonAt(const char* name, engine::Transform* parent, engine::Vector2 size,
                                            engine::Vector2 at) {
  engine::SceneObject* obj = Rect(name, parent, size, at);
  // The image sits on the button's own object, so the button has a face without needing a child.
  obj->AddComponent<engine::Image>();
  return obj->AddComponent<engine::Button>();
}

engine::ScrollRect* ChatTemplateParts::ScrollArea(const char* name, engine::Transform* parent, engine::Vector2 size,
                                                  engine::Vector2 at) {
  engine::SceneObject* area = Rect(name, parent, size, at);
  auto* scroll = area->AddComponent<engine::ScrollRect>();
  // The content hangs in the viewport and the viewport in the area, all starting at the same size
  // and with no offset. The content is therefore no larger than its window until someone resizes
  // it.
  engine::SceneObject* viewport = Rect("Viewport", area->transform(), size);
  engine::SceneObject* content = Rect("Content", viewport->transform(), size);
  scroll->SetViewport(engine::RectTransform::Of(viewport));
  scroll->SetContent(engine::RectTransform::Of(content));
  return scroll;
}
