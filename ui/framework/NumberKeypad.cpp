/*
 * Looks up a keypad's buttons and labels by name, connects them to the pad's handlers and writes
 * captions, values and selection marks. Find comes first and fills the key and field lists; Wire
 * then stores the handlers and attaches the listeners; SetKeys uses those stored handlers, so it
 * belongs after Wire. Position carries the meaning throughout: the index in a list decides the
 * digit, the added amount or the field a button stands for. Parts that were not found stay in the
 * lists as empty references.
 */
#include "ui/framework/NumberKeypad.h"

#include <optional>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBase.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

// The first descendant named `name` under `root`; `root` itself for "".
engine::Transform* Part(engine::Transform* root, const std::string& name) {
  if (!root) return nullptr;
  return name.empty() ? root : root->FindDeep(name);
}

// An empty name gives null here, whereas Part answers it with the root; a key without a name must
// not resolve to whatever component sits on the root.
template <class T>
T* PartOf(engine::Transform* root, const std::string& name) {
  if (!root || name.empty()) return nullptr;
  engine::Transform* part = root->FindDeep(name);
  return part ? part->sceneObject()->GetComponent<T>() : nullptr;
}

engine::Ref<engine::Button> KeyOf(engine::Transform* root, const std::string& name) {
  return engine::Ref<engine::Button>(PartOf<engine::Button>(root, name));
}

std::vector<engine::Ref<engine::Button>> KeysOf(engine::Transform* root, const std::vector<std::string>& names) {
  std::vector<engine::Ref<engine::Button>> keys;
  keys.reserve(names.size());
  // A missing key still takes its place, so digit 7 remains at index 7 even if digit 3 was not
  // found.
  for (const std::string& name : names) keys.push_back(KeyOf(root, name));
  return keys;
}

// A key's caption: the first label under its button.
engine::TextBase* CaptionOf(const engine::Ref<engine::Button>& key) {
  engine::Button* button = key.Get();
  return button ? button->sceneObject()->GetComponentInChildren<engine::TextBase>(true) : nullptr;
}

}  // namespace

void NumberKeypad::Find(engine::Transform* root, Layout layout) {
  sounds_ = layout.sounds;
  // Starting from fresh keys matters because the plus and minus buttons are appended below; a
  // second Find would otherwise pile them onto the old ones.
  keys = NumberPad::Keys{};
  keys.digits = KeysOf(root, layout.digits);
  keys.adds = KeysOf(root, layout.adds);
  captionKeys = KeysOf(root, layout.captionKeys);
  captionTexts.clear();
  for (const auto& key : captionKeys) captionTexts.emplace_back(CaptionOf(key));
  keys.clear = KeyOf(root, layout.clear);
  keys.back = KeyOf(root, layout.back);
  keys.max = KeyOf(root, layout.max);
  keys.apply = KeyOf(root, layout.apply);
  keys.cancel = KeyOf(root, layout.cancel);
  keys.closes = KeysOf(root, layout.closes);
  fields.clear();
  const FieldNames& names = layout.fieldParts;
  for (const std::string& name : layout.fields) {
    Field field;
    // When the field's part is missing, the field is still added with empty references, so that
    // index i means the same field in fields, keys.pluses and keys.minuses.
    if (engine::Transform* part = Part(root, name)) {
      field.button = part->sceneObject()->GetComponent<engine::Button>();
      if (engine::Transform* mark = names.selectMark.empty() ? nullptr : part->FindDeep(names.selectMark))
        field.selectMark = mark->sceneObject();
      field.plus = KeyOf(part, names.plus);
      field.minus = KeyOf(part, names.minus);
      field.title = PartOf<engine::TextBase>(part, names.title);
      field.value = PartOf<engine::TextBase>(part, names.value);
    }
    keys.pluses.push_back(field.plus);
    keys.minuses.push_back(field.minus);
    fields.push_back(std::move(field));
  }
}

// Numbered("d", 3) gives "d0", "d1" and "d2"; a count of zero or less gives an empty list.
std::vector<std::string> NumberKeypad::Numbered(std::string_view prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(std::string(prefix) + std::to_string(i));
  return names;
}

void NumberKeypad::Wire(const NumberPad::Handlers& handlers, std::function<void(int field)> select) {
  // Kept because SetKeys attaches its listeners later and takes the press handler from here.
  handlers_ = handlers;
  for (std::size_t d = 0; d < keys.digits.size(); ++d) UiParts::SetText(CaptionOf(keys.digits[d]), std::to_string(d));
  for (std::size_t a = 0; a < keys.adds.size(); ++a)
    UiParts::SetText(CaptionOf(keys.adds[a]), NumberPad::AddCaption(static_cast<int>(a)));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    engine::Button* button = fields[i].button.Get();
    if (!button || !select) continue;
    // The index is captured by value, since the loop variable changes before any click arrives.
    auto call = [select, index = static_cast<int>(i)] { select(index); };
    // A silent pad adds the bare listener; otherwise the extension adds it together with the click
    // sound.
    if (sounds_ == NumberPad::Sounds::Silent) {
      button->onClick.Add(std::move(call));
    } else {
      EngineEventExtensions::AddListener(button, std::move(call), UISoundType::ButtonClick);
    }
  }
  NumberPad::Wire(keys, handlers, sounds_);
}

void NumberKeypad::SetKeys(const std::vector<std::string>& captions) {
  for (std::size_t i = 0; i < captionKeys.size(); ++i) {
    engine::Button* button = captionKeys[i].Get();
    engine::TextBase* caption = i < captionTexts.size() ? captionTexts[i].Get() : nullptr;
    if (!button) continue;
    // Clearing comes before the check for a missing caption, so a surplus key loses its old action
    // as well as its old text. Without it, each new key set would add one more action to the same
    // click.
    button->onClick.Clear();
    if (i >= captions.size()) {
      UiParts::SetText(caption, "ERROR");
      continue;
    }
    UiParts::SetText(caption, captions[i]);
    const std::optional<NumberPad::Press> press = NumberPad::KeyOf(captions[i]);
    // The press handler is copied at this moment, so a later Wire does not reach these listeners
    // until SetKeys runs again. With an unrecognized caption press is empty, and a click runs
    // nothing.
    std::function<void()> call = [press, run = handlers_.press] {
      if (press && run) run(*press);
    };
    NumberPad::WireKey(captionKeys[i], std::move(call), sounds_);
  }
}

// An index that matches no field, such as -1, hides the marks and steppers of all fields.
void NumberKeypad::ShowSelection(int selected) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const bool shown = static_cast<int>(i) == selected;
    UiParts::Show(fields[i].selectMark.Get(), shown);
    UiParts::Show(fields[i].plus.Get(), shown);
    UiParts::Show(fields[i].minus.Get(), shown);
  }
}

void NumberKeypad::WriteValue(int field, const std::string& text) {
  // An index out of range is ignored, so callers need not know how many fields the layout has.
  if (field >= 0 && field < static_cast<int>(fields.size())) UiParts::SetText(fields[field].value.Get(), text);
}

void NumberKeypad::WriteTitle(int field, const std::string& text) {
  if (field >= 0 && field < static_cast<int>(fields.size())) UiParts::SetText(fields[field].title.Get(), text);
}
