#include "features/party/ui/PartyUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"

namespace {
// The party windows' backdrop.
const engine::Color kBackdrop(0.08f, 0.1f, 0.16f, 0.94f);
}  // namespace

engine::Image* PartyUiParts::Backdrop(engine::SceneObject& root) {
  engine::Image* image = root.AddComponent<engine::Image>();
  image->SetColor(kBackdrop);
  return image;
}

engine::Dropdown* PartyUiParts::Dropdown(engine::Transform* parent, const char* name, engine::Vector2 size,
                                         engine::Vector2 position) {
  return UiParts::Dropdown(parent, name, size, position, kControl, "Label", {size.x - 20, size.y}, 22);
}
