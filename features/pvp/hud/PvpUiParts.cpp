/*
 * Builds arena UI pieces in code and writes localised text into them. Panel and Label both start
 * from Rect, which creates the named object and places it, and then add one component. Button and
 * Picker stack these: a Panel as the face and a Label as its child for the caption. Text goes
 * through StringsFace by key and ends in SetText, which accepts a null label.
 */
#include "features/pvp/hud/PvpUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"

engine::SceneObject* PvpUiParts::Rect(engine::Transform* parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position) {
  // The object is returned even if it has no RectTransform; size and position are then simply not
  // applied.
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  if (engine::RectTransform* rect = engine::RectTransform::Of(object)) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
  }
  return object;
}

engine::Image* PvpUiParts::Panel(engine::Transform* parent, const char* name, engine::Vector2 size,
                                 engine::Vector2 position, float alpha) {
  auto* image = Rect(parent, name, size, position)->AddComponent<engine::Image>();
  image->SetColor(engine::Color(0.12f, 0.1f, 0.18f, alpha));
  return image;
}

engine::RichTextLabel* PvpUiParts::Label(engine::Transform* parent, const char* name, engine::Vector2 size,
                                         engine::Vector2 position, float fontSize) {
  auto* label = Rect(parent, name, size, position)->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  return label;
}

engine::Button* PvpUiParts::Button(engine::Transform* parent, const char* name, engine::Vector2 size,
                                   engine::Vector2 position, engine::RichTextLabel** caption) {
  // Panel paints its own fixed dark colour, so the button colour has to be set after it.
  engine::Image* face = Panel(parent, name, size, position, 1.0f);
  face->SetColor(engine::Color(0.45f, 0.2f, 0.25f, 1.0f));
  auto* button = face->sceneObject()->AddComponent<engine::Button>();
  const std::string labelName = std::string(name) + "Label";
  // The caption is a child of the face with the same size and no offset, so it covers the whole
  // button and moves with it.
  engine::RichTextLabel* label = Label(face->sceneObject()->transform(), labelName.c_str(), size, {0, 0}, 22);
  // A caller that never changes the caption may pass null; the label is still created.
  if (caption) *caption = label;
  return button;
}

engine::Dropdown* PvpUiParts::Picker(engine::Transform* parent, const char* name, engine::Vector2 size,
                                     engine::Vector2 position) {
  engine::SceneObject* box = Panel(parent, name, size, position, 1.0f)->sceneObject();
  auto* picker = box->AddComponent<engine::Dropdown>();
  const std::string captionName = std::string(name) + "Label";
  picker->SetCaptionText(Label(box->transform(), captionName.c_str(), size, {0, 0}, 20));
  return picker;
}

void PvpUiParts::SetText(engine::RichTextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

void PvpUiParts::Write(engine::RichTextLabel* label, std::string_view key) { SetText(label, StringsFace::Text(key)); }

// The key's text is both the pattern and the fallback: when TryFormat fails, whatever it left in
// out is dropped and the unformatted text is returned, placeholders included.
std::string PvpUiParts::Format(std::string_view key, const std::vector<CompositeFormat::Arg>& args) {
  const std::string pattern = StringsFace::Text(key);
  std::string out;
  return CompositeFormat::TryFormat(pattern, args, out) ? out : pattern;
}

void PvpUiParts::WriteFormat(engine::RichTextLabel* label, std::string_view key,
                             const std::vector<CompositeFormat::Arg>& args) {
  SetText(label, Format(key, args));
}

void PvpUiParts::Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
