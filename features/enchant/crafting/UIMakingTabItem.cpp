/*
 * Keeps a strip of tabs as named children of a content object, reusing them across refreshes
 * instead of destroying them. At finds or makes a tab, Set binds it to a category, and HideFrom
 * puts away those left over. The press handler is added once, when the tab is made, and reads the
 * callback stored at that moment, so binding a tab again never adds a second handler.
 */
#include "features/enchant/crafting/UIMakingTabItem.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"

namespace {

constexpr float kTabItemFontSize = 22.0f;
constexpr float kTabItemLabelInset = 12.0f;
const engine::Color kTabItemInactiveLook(0.2f, 0.26f, 0.38f, 1.0f);
const engine::Color kTabItemActiveLook(0.85f, 0.55f, 0.15f, 1.0f);

std::string TabItemTabName(int index) { return UIMakingTabItem::kNamePrefix + std::to_string(index); }

// Anchored corner to corner with no size of its own, the look always covers the whole tab. It
// takes no touches, so presses reach the button beneath.
engine::SceneObject* TabItemLook(engine::Transform* parent, const char* name, engine::Color color) {
  engine::Image* image = UiParts::WithoutTouches(UiParts::Image(parent, name));
  engine::RectTransform* rect = engine::RectTransform::Of(image->sceneObject());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  image->SetColor(color);
  return image->sceneObject();
}

}  // namespace

UIMakingTabItem* UIMakingTabItem::At(engine::Transform& content, int index, engine::Vector2 size, engine::Vector2 step) {
  // A reused tab is only switched back on: it ignores `size` and `step`, and carries its old key,
  // title and callback until Set is called.
  if (engine::Transform* found = content.Find(TabItemTabName(index))) {
    found->sceneObject()->SetActive(true);
    return found->sceneObject()->GetComponent<UIMakingTabItem>();
  }
  engine::SceneObject* object = UiParts::Rect(&content, TabItemTabName(index));
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta(size);
  // With a step of (140, 0), tab 2 stands at x 280.
  rect->SetAnchoredPosition({step.x * static_cast<float>(index), step.y * static_cast<float>(index)});
  auto* tab = object->AddComponent<UIMakingTabItem>();
  // The button's own image takes the touches; the looks lie over it.
  object->AddComponent<engine::Image>()->SetColor(kTabItemInactiveLook);
  tab->_button = object->AddComponent<engine::Button>();
  tab->_inactive = TabItemLook(object->transform(), "inactive", kTabItemInactiveLook);
  tab->_active = TabItemLook(object->transform(), "active", kTabItemActiveLook);
  // The handler holds a Ref and tests it, as a press must not reach into a tab that is gone.
  engine::Ref<UIMakingTabItem> self(tab);
  tab->_button->onClick.Add([self] {
    // A copy: the click rebinds the tabs, and so this tab's handler.
    if (!self || !self->_onClick) return;
    const std::function<void()> click = self->_onClick;
    click();
  });
  // Made after the two looks, because later siblings draw on top; made earlier, the title would be
  // covered by their opaque colour.
  engine::SceneObject* text = UiParts::Rect(object->transform(), "title");
  engine::RectTransform* textRect = engine::RectTransform::Of(text);
  textRect->SetAnchors({0, 0}, {1, 1});
  textRect->SetSizeDelta({-2 * kTabItemLabelInset, 0});
  auto* title = text->AddComponent<engine::Text>();
  title->SetFontSize(kTabItemFontSize);
  title->SetAlignment(engine::TextAnchor::MiddleLeft);
  tab->_title = title;
  return tab;
}

void UIMakingTabItem::HideFrom(engine::Transform& content, int count) {
  // Relies on tabs being numbered without gaps, as the first name not found ends the loop.
  for (int index = count;; ++index) {
    engine::Transform* found = content.Find(TabItemTabName(index));
    if (!found) return;
    found->sceneObject()->SetActive(false);
  }
}

void UIMakingTabItem::Set(const std::string& key, const std::string& title, bool active, std::function<void()> onClick) {
  // Stored before the registration below, so the key is already the new one if the tutorial
  // service asks for it at once.
  _label = key;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  if (engine::Text* label = _title.Get()) label->SetText(title);
  // Both looks are set on each call, which leaves exactly one of them showing on a reused tab.
  UiParts::Show(_active, active);
  UiParts::Show(_inactive, !active);
  _onClick = std::move(onClick);
}

// Reports what is shown, not what was last asked for, and is false once the look is gone.
bool UIMakingTabItem::IsActiveLook() const {
  const engine::SceneObject* active = _active.Get();
  return active && active->activeSelf();
}

TutorialDynamicValue UIMakingTabItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  // Steps match on the category key, not the title on display; other value types get -1.
  if (valueType == kKeyString) return _label;
  return -1;
}
