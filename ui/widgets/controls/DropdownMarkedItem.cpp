/*
 * Makes dropdown options that carry a hidden, named mark and switches those marks while the list
 * is open. Builder creates the options, OnListOpened tells the owner when a list has just opened,
 * and ShowMarks then finds each mark by name, so the name given there must equal the one in Mark.
 */
#include "ui/widgets/controls/DropdownMarkedItem.h"

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UiParts.h"

engine::Dropdown::ItemBuilder DropdownMarkedItem::Builder(float width, Mark mark) {
  return [width, mark = std::move(mark)](engine::Dropdown& dropdown, engine::Transform* content, int index,
                                         const engine::Dropdown::OptionData& option) {
    const float height = dropdown.itemHeight();
    // Options are stacked downwards: with a height of 30, the one at index 2 sits at y = -60.
    engine::SceneObject* item = UiParts::Rect(content, "Item " + std::to_string(index) + ": " + option.text,
                                              {width, height}, {0, -height * static_cast<float>(index)});
    auto* background = item->AddComponent<engine::Image>();
    auto* toggle = item->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(background);
    UiParts::SetText(UiParts::Label(item->transform(), "Item Label", {width - 40, height}), option.text);
    UiParts::Show(UiParts::Panel(item->transform(), mark.name, mark.size, mark.position, mark.color), false);
    return toggle;
  };
}

void DropdownMarkedItem::ShowMarks(const engine::Dropdown* dropdown, const std::string& name,
                                   const std::function<bool(std::size_t)>& shown) {
  if (!dropdown || !dropdown->isExpanded()) return;
  const std::vector<engine::Toggle*> items = dropdown->items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A missing item is skipped but still counts, so `shown` gets the true position.
    if (!items[i]) continue;
    engine::Transform* mark = items[i]->sceneObject()->transform()->Find(name);
    if (mark) UiParts::Show(mark->sceneObject(), shown(i));
  }
}

void DropdownMarkedItem::OnListOpened(engine::Dropdown* dropdown, std::function<void()> opened) {
  if (!dropdown || !opened) return;
  engine::SceneObject* object = dropdown->sceneObject();
  auto* trigger = object->GetComponentInChildren<engine::EventTrigger>(true);
  if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
  if (!trigger) return;
  // Each call adds another entry, so call it once per dropdown. The dropdown is held by a Ref and
  // tested at the tap, since it may be gone by then; a tap that leaves the list closed runs
  // nothing.
  trigger->Add(engine::EventTriggerType::PointerClick).Add([dropdown = engine::Ref<engine::Dropdown>(dropdown),
                                                            opened = std::move(opened)](engine::BaseEventData&) {
    if (dropdown && dropdown->isExpanded()) opened();
  });
}
