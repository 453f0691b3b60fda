#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "util/CompositeFormat.h"

namespace engine {
class Button;
class Component;
class Dropdown;
class Image;
class InputField;
class RichTextInputField;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Slider;
class Text;
class TextBase;
class Transform;
}  // namespace engine

// The parts code-built templates are made of. Every part is a new named
// child of `parent` with a rectangle; with a size its size is set, with a
// position its anchored position too (a part without them keeps the
// rectangle's own). The same four arguments come first everywhere:
// parent, name, size, position.
class UiParts {
 public:
  static engine::SceneObject* Rect(engine::Transform* parent, const std::string& name);
  static engine::SceneObject* Rect(engine::Transform* parent, const std::string& name, engine::Vector2 size);
  static engine::SceneObject* Rect(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                   engine::Vector2 position);

  // An image in its own colour.
  static engine::Image* Image(engine::Transform* parent, const std::string& name);
  static engine::Image* Image(engine::Transform* parent, const std::string& name, engine::Vector2 size);
  static engine::Image* Image(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                              engine::Vector2 position);
  // An image of one flat colour.
  static engine::Image* Panel(engine::Transform* parent, const std::string& name, engine::Color color);
  static engine::Image* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                              engine::Vector2 position, engine::Color color);

  // A text label that shows markup in its text as it stands: what players
  // typed and what the server sent show as they are.
  static engine::Text* Label(engine::Transform* parent, const std::string& name);
  static engine::Text* Label(engine::Transform* parent, const std::string& name, engine::Vector2 size);
  static engine::Text* Label(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 position);
  // A text label that reads markup (colour tags of the string tables).
  static engine::Text* MarkupLabel(engine::Transform* parent, const std::string& name);
  static engine::Text* MarkupLabel(engine::Transform* parent, const std::string& name, engine::Vector2 size);
  static engine::Text* MarkupLabel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                   engine::Vector2 position);
  // A rich text label; with a font size, of that size.
  static engine::RichTextLabel* RichLabel(engine::Transform* parent, const std::string& name);
  static engine::RichTextLabel* RichLabel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                          engine::Vector2 position);
  static engine::RichTextLabel* RichLabel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                          engine::Vector2 position, float fontSize);

  // A button with the image that takes its touches.
  static engine::Button* Button(engine::Transform* parent, const std::string& name);
  static engine::Button* Button(engine::Transform* parent, const std::string& name, engine::Vector2 size);
  static engine::Button* Button(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position);
  // The same on an image of one flat colour.
  static engine::Button* Button(engine::Transform* parent, const std::string& name, engine::Color color);
  static engine::Button* Button(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color);
  // A button on an image of the shade that reads as a button before a
  // template gives it a sprite.
  static engine::Button* ShadedButton(engine::Transform* parent, const std::string& name, engine::Vector2 size);
  static engine::Button* ShadedButton(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                      engine::Vector2 position);
  // A button on an image of one flat colour with a rich caption label of
  // the button's size over it, named `captionName` (returned through
  // `caption` when asked for).
  static engine::Button* CaptionButton(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                       engine::Vector2 position, engine::Color color, const std::string& captionName,
                                       float fontSize, engine::RichTextLabel** caption = nullptr);

  // A button with a plain caption label "Text" of its size (see Label).
  static engine::Button* TextButton(engine::Transform* parent, const std::string& name, engine::Vector2 size);
  static engine::Button* TextButton(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 position);
  // A rich text input field with its rich labels "Text" (what is typed)
  // and "Placeholder" under it.
  static engine::RichTextInputField* RichInput(engine::Transform* parent, const std::string& name);
  // The caption label "Text" of a button; none without one.
  static engine::Text* CaptionOf(const engine::Button* button);

  // A dropdown on an image of one flat colour with its rich caption label
  // named `captionName`, of `captionSize`.
  static engine::Dropdown* Dropdown(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 position, engine::Color color, const std::string& captionName,
                                    engine::Vector2 captionSize, float fontSize);

  // A scroll area with its "Viewport" and "Content", all of its size.
  static engine::ScrollRect* ScrollArea(engine::Transform* parent, const std::string& name, engine::Vector2 size);
  static engine::ScrollRect* ScrollArea(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                        engine::Vector2 position);
  // The same that stops at its edges and stops when let go; `content` gets
  // the content's transform when asked for.
  static engine::ScrollRect* ClampedScrollArea(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                               engine::Vector2 position, engine::Transform** content = nullptr);
  // A list that scrolls one way, stopping at its edges: its content grows
  // down from the viewport's top edge or right from its left edge. A
  // stretched viewport fills the area by its anchors.
  enum class Flow { Down, Right };
  enum class ViewportFit { Sized, Stretched };
  static engine::ScrollRect* ListArea(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                      engine::Vector2 position, Flow flow, engine::Transform** content = nullptr,
                                      ViewportFit fit = ViewportFit::Sized);
  // The scroll area's content transform; none without one.
  static engine::Transform* ContentOf(const engine::ScrollRect* scroll);

  // The label shows markup in its text as it stands from now on.
  template <class TLabel>
  static TLabel* WithoutMarkup(TLabel* label) {
    if (label) label->SetSupportRichText(false);
    return label;
  }

  // The image or label lets touches through to what lies under it.
  template <class TGraphic>
  static TGraphic* WithoutTouches(TGraphic* graphic) {
    if (graphic) graphic->SetRaycastTarget(false);
    return graphic;
  }

  // The object's children stacked top down (a column that fits its height
  // to them) or side by side, inactive ones leaving no gap.
  static void Column(engine::SceneObject* object, float spacing);
  static void Row(engine::SceneObject* object, float spacing);

  // The part made inactive (a template's part hidden until it is shown).
  static engine::SceneObject* Hidden(engine::SceneObject* object);

  // Each does nothing without its object, component or label.
  static void Show(engine::SceneObject* object, bool shown);
  static void Show(engine::Component* component, bool shown);
  static void SetText(engine::TextBase* label, const std::string& text);
  static void SetInteractable(engine::Button* button, bool interactable);
  // The component's object is active in the hierarchy; false without one.
  static bool IsShown(const engine::Component* component);
  // The object is active itself; false without one.
  static bool IsActive(const engine::SceneObject* object);
  // Only the graphics on or under a control (button, toggle) below `root`
  // take touches, so that labels and icons drawn over a control leave its
  // touches to it.
  static void TouchOnlyButtons(engine::SceneObject& root);
  // Gives `copy`, a tree built like `original`, the looks `original` has
  // now (what its bundle template dressed it with or its screen changed):
  // on `copy` and every descendant that has a namesake at the same path
  // below `original`, the frame (anchors, pivot, size), the image's sprite
  // and type, the graphic's colour and the label's size and alignment. The
  // copy's place, turn and scale stay its own.
  static void CopyLooks(const engine::SceneObject& original, engine::SceneObject& copy);

  // The localised text of the key on the label.
  static void Write(engine::TextBase* label, std::string_view key);
  // The same formatted with the arguments (names and numbers are only ever
  // arguments, never the format).
  static void WriteFormat(engine::TextBase* label, std::string_view key,
                          const std::vector<CompositeFormat::Arg>& args);

  // The pattern formatted with the arguments; a pattern that does not
  // format (texts come from tables and the server) is returned as it is.
  static std::string Format(std::string_view pattern, const std::vector<CompositeFormat::Arg>& args);
  // The localised text of the key formatted the same way.
  static std::string FormatKey(std::string_view key, const std::vector<CompositeFormat::Arg>& args);

  // A plain input field on an image, with its plain labels "Text" (what is
  // typed) and "Placeholder" of its size under it.
  static engine::InputField* InputField(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                        engine::Vector2 position);
  // A slider on an image, with its fill image "Fill" of its size.
  static engine::Slider* Slider(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position);

 private:
  static engine::SceneObject* Placed(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                     std::optional<engine::Vector2> position);
  static engine::ScrollRect* MakeScrollArea(engine::SceneObject* area, engine::Vector2 size);
};
