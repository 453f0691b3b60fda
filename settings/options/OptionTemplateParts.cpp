/*
 * Builds two composite pieces for the settings templates, each placed by its centre under a
 * parent: a button with its caption, and a scrolling list whose frame image serves as its own
 * viewport.
 */
#include "settings/options/OptionTemplateParts.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UiParts.h"

engine::Button* OptionTemplateParts::CaptionButton(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                                   engine::Vector2 size) {
  engine::Button* button = UiParts::Button(parent.transform(), name, size, centre);
  UiParts::WithoutTouches(UiParts::RichLabel(button->transform(), std::string(name) + "_Text", size, {0, 0}));
  return button;
}

engine::ScrollRect* OptionTemplateParts::ListFrame(engine::SceneObject& parent, const char* name, engine::Vector2 centre,
                                                   engine::Vector2 size) {
  engine::SceneObject* frame = UiParts::Image(parent.transform(), name, size, centre)->sceneObject();
  auto* scroll = frame->AddComponent<engine::ScrollRect>();
  engine::SceneObject* content = UiParts::Rect(frame->transform(), "Content", size, {0, 0});
  engine::RectTransform* rect = engine::RectTransform::Of(content);
  // Anchors and pivot sit at the top centre, so content that grows taller than the frame extends
  // downward and its top edge stays at the frame's top.
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, 0});
  scroll->SetViewport(engine::RectTransform::Of(frame));
  scroll->SetContent(rect);
  scroll->SetHorizontal(false);
  return scroll;
}
