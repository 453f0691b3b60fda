/*
 * Builds the common pieces of UI templates in code and offers small helpers that accept null for
 * showing, writing and querying them. Creation runs in layers: Placed and Rect make the object,
 * Image, Panel and the label functions add a graphic, and buttons, fields and scroll areas are put
 * together from those. Each creator returns the component a caller is most likely to go on with,
 * and its object is reached through sceneObject(). Child names such as "Text" matter, since
 * CaptionOf and CopyLooks find children by name.
 */
#include "ui/framework/UiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"

namespace {

// Buttons read as buttons before a template gives them a sprite.
constexpr engine::Color kButtonShade{0.2f, 0.3f, 0.45f, 1.0f};

// A layout group that places its children at their own sizes.
template <class Group>
void AddGroup(engine::SceneObject* object, float spacing, engine::TextAnchor alignment) {
  // With control and expansion off, the group only positions its children, so the sizes given to
  // Rect survive. With either on, it could resize them or spread them over spare room.
  auto* group = object->AddComponent<Group>();
  group->SetSpacing(spacing);
  group->SetChildAlignment(alignment);
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
}

}  // namespace

// Shared by the sized Rect overloads. Without a position the anchored position stays as creation
// left it, which differs from passing {0, 0} only if that default is something else.
engine::SceneObject* UiParts::Placed(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                     std::optional<engine::Vector2> position) {
  engine::SceneObject* object = Rect(parent, name);
  if (engine::RectTransform* rect = engine::RectTransform::Of(object)) {
    rect->SetSizeDelta(size);
    if (position) rect->SetAnchoredPosition(*position);
  }
  return object;
}

// Makes the object with a RectTransform from the start, under the given parent. Every piece built
// here begins with this call.
engine::SceneObject* UiParts::Rect(engine::Transform* parent, const std::string& name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

engine::SceneObject* UiParts::Rect(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  return Placed(parent, name, size, std::nullopt);
}

engine::SceneObject* UiParts::Rect(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                   engine::Vector2 position) {
  return Placed(parent, name, size, position);
}

// Inside this class the bare name Image means these functions, so the component type has to be
// written engine::Image.
engine::Image* UiParts::Image(engine::Transform* parent, const std::string& name) {
  return Rect(parent, name)->AddComponent<engine::Image>();
}

engine::Image* UiParts::Image(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  return Rect(parent, name, size)->AddComponent<engine::Image>();
}

engine::Image* UiParts::Image(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                              engine::Vector2 position) {
  return Rect(parent, name, size, position)->AddComponent<engine::Image>();
}

engine::Image* UiParts::Panel(engine::Transform* parent, const std::string& name, engine::Color color) {
  engine::Image* image = Image(parent, name);
  image->SetColor(color);
  return image;
}

engine::Image* UiParts::Panel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                              engine::Vector2 position, engine::Color color) {
  engine::Image* image = Image(parent, name, size, position);
  image->SetColor(color);
  return image;
}

// Plain labels show markup as typed, so a player's text containing a tag appears literally.
// MarkupLabel is the variant that interprets tags.
engine::Text* UiParts::Label(engine::Transform* parent, const std::string& name) {
  engine::Text* text = Rect(parent, name)->AddComponent<engine::Text>();
  text->SetSupportRichText(false);
  return text;
}

engine::Text* UiParts::Label(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  engine::Text* text = Rect(parent, name, size)->AddComponent<engine::Text>();
  text->SetSupportRichText(false);
  return text;
}

engine::Text* UiParts::Label(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 position) {
  engine::Text* text = Rect(parent, name, size, position)->AddComponent<engine::Text>();
  text->SetSupportRichText(false);
  return text;
}

// Same as Label but with tags interpreted; meant for text whose markup should take effect.
engine::Text* UiParts::MarkupLabel(engine::Transform* parent, const std::string& name) {
  engine::Text* text = Rect(parent, name)->AddComponent<engine::Text>();
  text->SetSupportRichText(true);
  return text;
}

engine::Text* UiParts::MarkupLabel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                   engine::Vector2 position) {
  engine::Text* text = Rect(parent, name, size, position)->AddComponent<engine::Text>();
  text->SetSupportRichText(true);
  return text;
}

engine::Text* UiParts::MarkupLabel(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  engine::Text* text = Rect(parent, name, size)->AddComponent<engine::Text>();
  text->SetSupportRichText(true);
  return text;
}

engine::RichTextLabel* UiParts::RichLabel(engine::Transform* parent, const std::string& name) {
  return Rect(parent, name)->AddComponent<engine::RichTextLabel>();
}

engine::RichTextLabel* UiParts::RichLabel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                          engine::Vector2 position) {
  return Rect(parent, name, size, position)->AddComponent<engine::RichTextLabel>();
}

// Sets the font size on top of the overload above; the other overloads leave the label's own
// default size.
engine::RichTextLabel* UiParts::RichLabel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                          engine::Vector2 position, float fontSize) {
  engine::RichTextLabel* label = RichLabel(parent, name, size, position);
  label->SetFontSize(fontSize);
  return label;
}

// The Image comes along because a button needs a graphic on its object to be seen and to receive
// touches. Without a colour argument it keeps the Image's default colour.
engine::Button* UiParts::Button(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = Rect(parent, name);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

engine::Button* UiParts::Button(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  engine::SceneObject* object = Rect(parent, name, size);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

engine::Button* UiParts::Button(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position) {
  engine::SceneObject* object = Rect(parent, name, size, position);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

// Panel already supplies the Image, so only the Button is added here.
engine::Button* UiParts::Button(engine::Transform* parent, const std::string& name, engine::Color color) {
  return Panel(parent, name, color)->sceneObject()->AddComponent<engine::Button>();
}

engine::Button* UiParts::Button(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color) {
  return Panel(parent, name, size, position, color)->sceneObject()->AddComponent<engine::Button>();
}

engine::Button* UiParts::ShadedButton(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  return ShadedButton(parent, name, size, {0, 0});
}

engine::Button* UiParts::ShadedButton(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                      engine::Vector2 position) {
  engine::Button* button = Button(parent, name, size, position, kButtonShade);
  // Names the shaded Image as the graphic on which the button shows its states, such as pressed or
  // disabled.
  button->SetTargetGraphic(button->sceneObject()->GetComponent<engine::Image>());
  return button;
}

// The caption is a rich label as large as the button and placed at its centre. It is a
// RichTextLabel, so it is handed out through the caption pointer; CaptionOf looks for a plain
// Text.
engine::Button* UiParts::CaptionButton(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                       engine::Vector2 position, engine::Color color, const std::string& captionName,
                                       float fontSize, engine::RichTextLabel** caption) {
  engine::Button* button = Button(parent, name, size, position, color);
  engine::RichTextLabel* label = RichLabel(button->transform(), captionName, size, {0, 0}, fontSize);
  // Pass null when the caption is not needed; the label is created all the same.
  if (caption) *caption = label;
  return button;
}

// Neither the field nor its two labels get a size here, and no Image is added, so the caller lays
// them out and supplies any background.
engine::RichTextInputField* UiParts::RichInput(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* input = Rect(parent, name);
  auto* field = input->AddComponent<engine::RichTextInputField>();
  field->SetTextComponent(RichLabel(input->transform(), "Text"));
  field->SetPlaceholder(RichLabel(input->transform(), "Placeholder"));
  return field;
}

engine::Button* UiParts::TextButton(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  engine::Button* button = Button(parent, name, size);
  // The name "Text" is what CaptionOf searches for; renaming it here would make CaptionOf return
  // null.
  Label(button->transform(), "Text", size);
  return button;
}

engine::Button* UiParts::TextButton(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 position) {
  engine::Button* button = Button(parent, name, size, position);
  Label(button->transform(), "Text", size);
  return button;
}

// Gives the plain Text of a button's child named "Text", as TextButton makes it. Null comes back
// for a null button, for one without such a child, and when that child carries no engine::Text.
engine::Text* UiParts::CaptionOf(const engine::Button* button) {
  if (!button) return nullptr;
  engine::Transform* child = button->transform()->Find("Text");
  return child ? child->sceneObject()->GetComponent<engine::Text>() : nullptr;
}

// The caption has its own size, so it can be narrower than the box and leave room beside it. Only
// the caption is wired here; the list that drops down is left to the caller.
engine::Dropdown* UiParts::Dropdown(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 position, engine::Color color, const std::string& captionName,
                                    engine::Vector2 captionSize, float fontSize) {
  engine::SceneObject* object = Panel(parent, name, size, position, color)->sceneObject();
  auto* dropdown = object->AddComponent<engine::Dropdown>();
  dropdown->SetCaptionText(RichLabel(object->transform(), captionName, captionSize, {0, 0}, fontSize));
  return dropdown;
}

// Turns an existing object into an area that scrolls both ways, with a viewport as a child object.
// ScrollArea passes one that already has this size; setting it here also serves an object made
// elsewhere.
engine::ScrollRect* UiParts::MakeScrollArea(engine::SceneObject* area, engine::Vector2 size) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(area)) rect->SetSizeDelta(size);
  return RecyclingRows::ScrollOver(*area, RecyclingRows::Axis::Both, RecyclingRows::Viewport::Child);
}

engine::ScrollRect* UiParts::ScrollArea(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
  return MakeScrollArea(Rect(parent, name, size), size);
}

engine::ScrollRect* UiParts::ScrollArea(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                        engine::Vector2 position) {
  return MakeScrollArea(Rect(parent, name, size, position), size);
}

// A scroll area whose content stops dead at its edges and does not glide on after release. The
// content's transform is handed out for adding children, unless content is null.
engine::ScrollRect* UiParts::ClampedScrollArea(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                               engine::Vector2 position, engine::Transform** content) {
  engine::ScrollRect* scroll = ScrollArea(parent, name, size, position);
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  scroll->SetInertia(false);
  if (content) *content = scroll->content();
  return scroll;
}

// Makes an area that scrolls along one axis, with its content pinned to the side where the list
// starts. Unlike ClampedScrollArea it leaves inertia as ScrollOver set it.
engine::ScrollRect* UiParts::ListArea(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                      engine::Vector2 position, Flow flow, engine::Transform** content,
                                      ViewportFit fit) {
  const bool right = flow == Flow::Right;
  engine::ScrollRect* scroll =
      RecyclingRows::ScrollOver(*Rect(parent, name, size, position),
                                right ? RecyclingRows::Axis::Across : RecyclingRows::Axis::Down,
                                RecyclingRows::Viewport::Child);
  if (fit == ViewportFit::Stretched) {
    engine::RectTransform* viewport = scroll->viewport();
    // Anchors in opposite corners with zero offsets make the viewport cover the area and follow it
    // when it is resized: a 600 by 400 area gets a 600 by 400 viewport. The offsets are measured
    // from the anchors, so they come second.
    viewport->SetAnchorMin({0, 0});
    viewport->SetAnchorMax({1, 1});
    viewport->SetOffsetMin({0, 0});
    viewport->SetOffsetMax({0, 0});
  }
  // A list running right starts at the middle of the left side, one running down at the middle of
  // the top.
  const engine::Vector2 edge = right ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 1.0f};
  engine::RectTransform* inner = scroll->content();
  inner->SetAnchorMin(edge);
  inner->SetAnchorMax(edge);
  // Anchors and pivot share this point, so growth goes one way: content that grows from 200 to 300
  // high keeps its top in place and moves its bottom down by 100.
  inner->SetPivot(edge);
  inner->SetAnchoredPosition({0, 0});
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  if (content) *content = inner;
  return scroll;
}

engine::Transform* UiParts::ContentOf(const engine::ScrollRect* scroll) {
  return scroll ? scroll->content() : nullptr;
}

// Stacks children from the top, centred across, and lets the object's height follow them. Three
// children 60 high with a spacing of 10 make it 200 high, padding aside.
void UiParts::Column(engine::SceneObject* object, float spacing) {
  AddGroup<engine::VerticalLayoutGroup>(object, spacing, engine::TextAnchor::UpperCenter);
  object->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

// Has no size fitter, unlike Column: the object keeps its own width and the children are centred
// in it, even if together they are wider.
void UiParts::Row(engine::SceneObject* object, float spacing) {
  AddGroup<engine::HorizontalLayoutGroup>(object, spacing, engine::TextAnchor::MiddleCenter);
}

// Returns its argument, null included, so a piece can be hidden in the same expression that
// creates it.
engine::SceneObject* UiParts::Hidden(engine::SceneObject* object) {
  if (object) object->SetActive(false);
  return object;
}

void UiParts::Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the component's whole object, so its children and the other components on it go with
// it.
void UiParts::Show(engine::Component* component, bool shown) {
  if (component) Show(component->sceneObject(), shown);
}

void UiParts::SetText(engine::TextBase* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Asks whether the object is active with all its parents. Under a hidden parent this is false even
// when the object itself is switched on, while IsActive below still says true.
bool UiParts::IsShown(const engine::Component* component) {
  return component && component->sceneObject()->activeInHierarchy();
}

void UiParts::SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

// Reads only the object's own switch, the one that Show and Hidden set.
bool UiParts::IsActive(const engine::SceneObject* object) { return object && object->activeSelf(); }

// Lets touches pass through every graphic that is not part of a control, inactive ones included.
// It overwrites the flag on each graphic, so a flag set earlier by hand is lost, also inside a
// control, where it is turned on.
void UiParts::TouchOnlyButtons(engine::SceneObject& root) {
  for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true)) {
    bool control = false;
    // Climbs from the graphic to the root, both included, and stops at the first Selectable. A
    // label inside a button thus counts as part of it, while a backdrop beside the button does
    // not. Controls above the root are not considered.
    for (engine::Transform* t = graphic->transform(); t && !control; t = t == root.transform() ? nullptr : t->parent())
      control = t->sceneObject()->GetComponent<engine::Selectable>() != nullptr;
    graphic->SetRaycastTarget(control);
  }
}

std::string UiParts::Format(std::string_view pattern, const std::vector<CompositeFormat::Arg>& args) {
  std::string out;
  // If formatting fails, the raw pattern is shown instead of a partial result: "{0}/{1}" with 3
  // and 10 gives "3/10", and on failure stays "{0}/{1}".
  return CompositeFormat::TryFormat(pattern, args, out) ? out : std::string(pattern);
}

// Looks the pattern up by key first, so the placeholders are those of the text in the strings
// table.
std::string UiParts::FormatKey(std::string_view key, const std::vector<CompositeFormat::Arg>& args) {
  return Format(StringsFace::Text(key), args);
}

// The key is looked up only when there is a label to write to.
void UiParts::Write(engine::TextBase* label, std::string_view key) {
  if (label) label->SetText(StringsFace::Text(key));
}

void UiParts::WriteFormat(engine::TextBase* label, std::string_view key,
                          const std::vector<CompositeFormat::Arg>& args) {
  if (label) label->SetText(FormatKey(key, args));
}

engine::InputField* UiParts::InputField(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                        engine::Vector2 position) {
  // The field sits on the same object as its background Image, so field->transform() is the box
  // and both labels become its children at its full size.
  auto* field = Image(parent, name, size, position)->sceneObject()->AddComponent<engine::InputField>();
  field->SetTextComponent(Label(field->transform(), "Text", size));
  field->SetPlaceholder(Label(field->transform(), "Placeholder", size));
  return field;
}

engine::Slider* UiParts::Slider(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position) {
  auto* slider = Image(parent, name, size, position)->sceneObject()->AddComponent<engine::Slider>();
  // The fill starts as large as the slider; being registered as the fill rect, it is then driven
  // by the slider's value.
  slider->SetFillRect(engine::RectTransform::Of(Image(slider->transform(), "Fill", size)->sceneObject()));
  return slider;
}

// Makes a copy resemble the original: anchors, pivot, size, colour, sprite, font size and
// alignment. Each group is copied only where both objects have the component. Position, text and
// active state are left alone, so the copy stays where it was put and keeps what it says.
void UiParts::CopyLooks(const engine::SceneObject& original, engine::SceneObject& copy) {
  const engine::RectTransform* from = engine::RectTransform::Of(&original);
  engine::RectTransform* to = engine::RectTransform::Of(&copy);
  if (from && to) {
    to->SetAnchorMin(from->anchorMin());
    to->SetAnchorMax(from->anchorMax());
    to->SetPivot(from->pivot());
    to->SetSizeDelta(from->sizeDelta());
  }
  const auto* fromGraphic = original.GetComponent<engine::Graphic>();
  auto* toGraphic = copy.GetComponent<engine::Graphic>();
  if (fromGraphic && toGraphic) toGraphic->SetColor(fromGraphic->color());
  const auto* fromImage = original.GetComponent<engine::Image>();
  auto* toImage = copy.GetComponent<engine::Image>();
  if (fromImage && toImage) {
    toImage->SetSprite(fromImage->sprite());
    toImage->SetType(fromImage->type());
  }
  const auto* fromLabel = original.GetComponent<engine::TextBase>();
  auto* toLabel = copy.GetComponent<engine::TextBase>();
  if (fromLabel && toLabel) {
    toLabel->SetFontSize(fromLabel->fontSize());
    toLabel->SetAlignment(fromLabel->alignment());
  }
  const engine::Transform* originalTransform = original.transform();
  engine::Transform* copyTransform = copy.transform();
  // Walks the copy's children, so one without a namesake in the original keeps its looks, and an
  // original's extra child is not created.
  for (int i = 0; i < copyTransform->childCount(); ++i) {
    engine::SceneObject* child = copyTransform->GetChild(i)->sceneObject();
    for (int j = 0; j < originalTransform->childCount(); ++j) {
      const engine::SceneObject* namesake = originalTransform->GetChild(j)->sceneObject();
      if (namesake->name() == child->name()) {
        CopyLooks(*namesake, *child);
        // The first namesake wins: if the original has two children named "Icon", every "Icon" in
        // the copy takes its looks from the first.
        break;
      }
    }
  }
}
