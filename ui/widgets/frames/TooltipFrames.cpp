/*
 * Creates the basic objects of a tooltip and switches or fills them later. The builders stack on
 * one another: Rect makes the sized and placed object, Label and Picture add a graphic to it, and
 * Press turns a Picture into a button. Column and Row then arrange the children of an object
 * already made.
 */
#include "ui/widgets/frames/TooltipFrames.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// Buttons read as buttons before a template gives them a sprite.
constexpr engine::Color kButtonColour{0.2f, 0.3f, 0.45f, 1.0f};

}  // namespace

engine::SceneObject* TooltipFrames::Rect(const char* name, engine::Transform* parent, engine::Vector2 size,
                                         engine::Vector2 at) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return object;
}

engine::Text* TooltipFrames::Label(const char* name, engine::Transform* parent, engine::Vector2 size,
                                   engine::Vector2 at) {
  auto* text = Rect(name, parent, size, at)->AddComponent<engine::Text>();
  // Tags in the strings given to this label are read as markup, so colours and sizes can be set
  // inside the text.
  text->SetSupportRichText(true);
  return text;
}

engine::Image* TooltipFrames::Picture(const char* name, engine::Transform* parent, engine::Vector2 size,
                                      engine::Vector2 at) {
  return Rect(name, parent, size, at)->AddComponent<engine::Image>();
}

engine::Button* TooltipFrames::Press(const char* name, engine::Transform* parent, engine::Vector2 size,
                                     engine::Vector2 at) {
  engine::Image* image = Picture(name, parent, size, at);
  image->SetColor(kButtonColour);
  auto* button = image->sceneObject()->AddComponent<engine::Button>();
  // The button tints the image on its own object, so its pressed and disabled states show there.
  button->SetTargetGraphic(image);
  return button;
}

namespace {

template <class Group>
void AddGroup(engine::SceneObject* object, float spacing, engine::TextAnchor alignment) {
  auto* group = object->AddComponent<Group>();
  group->SetSpacing(spacing);
  group->SetChildAlignment(alignment);
  // The group only positions the children: with control and expansion off, they keep the sizes
  // they were built with.
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
}

}  // namespace

void TooltipFrames::Column(engine::SceneObject* object, float spacing) {
  AddGroup<engine::VerticalLayoutGroup>(object, spacing, engine::TextAnchor::UpperCenter);
  // Only the height is fitted; the width stays as built. Children 30, 40 and 50 high with spacing
  // 5 need 120 plus two gaps, 130 before padding.
  object->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

void TooltipFrames::Row(engine::SceneObject* object, float spacing) {
  AddGroup<engine::HorizontalLayoutGroup>(object, spacing, engine::TextAnchor::MiddleCenter);
}

// Switches the whole object, so its children and other components go on or off with it.
void TooltipFrames::Show(engine::Component* component, bool on) {
  if (component) component->sceneObject()->SetActive(on);
}

void TooltipFrames::Show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

void TooltipFrames::SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

// Parents count too: after Show(component, true) this is still false while an ancestor is
// inactive. Null counts as not shown.
bool TooltipFrames::IsShown(const engine::Component* component) {
  return component && component->sceneObject()->activeInHierarchy();
}
