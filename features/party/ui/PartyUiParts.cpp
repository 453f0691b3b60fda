#include "features/party/ui/PartyUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/DropdownMarkedItem.h"

namespace {
// The party windows' backdrop.
const engine::Color kBackdrop(0.08f, 0.1f, 0.16f, 0.94f);
// The lock icon of a dropdown option.
const engine::Color kLockIcon(0.85f, 0.68f, 0.25f, 1.0f);
}  // namespace

engine::Image* PartyUiParts::Backdrop(engine::SceneObject& root) {
  engine::Image* image = root.AddComponent<engine::Image>();
  image->SetColor(kBackdrop);
  return image;
}

engine::Dropdown* PartyUiParts::Dropdown(engine::Transform* parent, const char* name, engine::Vector2 size,
                                         engine::Vector2 position) {
  engine::Dropdown* dropdown = UiParts::Dropdown(parent, name, size, position, kControl, "Label", {size.x - 20, size.y}, 22);
  // Each option carries a lock icon, hidden until the popup shows it.
  if (dropdown) dropdown->itemBuilder = DropdownMarkedItem::Builder(size.x, {"lockIcon", {28, 28}, {size.x / 2 - 24, 0}, kLockIcon});
  return dropdown;
}
