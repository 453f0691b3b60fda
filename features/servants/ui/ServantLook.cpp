/*
 * Puts the servant screens' colour, type size and click sound on objects and buttons that already
 * exist, and keeps no state of its own.
 */
#include "features/servants/ui/ServantLook.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr const char* kClickSound = "event:/es2d/ui/UI_common_click";
}

void ServantLook::Paint(engine::SceneObject& object, engine::Color color) {
  engine::Image* image = object.GetComponent<engine::Image>();
  if (!image) image = object.AddComponent<engine::Image>();
  image->SetColor(color);
}

engine::Button* ServantLook::Captioned(engine::Button* button) {
  if (button) Typed(UiParts::MarkupLabel(button->transform(), "Text"));
  return button;
}

void ServantLook::OnClick(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  // The listener owns the action from here on. An empty action is allowed: the click then only
  // plays its sound.
  button->onClick.Add([action = std::move(action)] {
    PlatformFace::PlayIfPresent(kClickSound);
    if (action) action();
  });
}
