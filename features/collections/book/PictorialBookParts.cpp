#include "features/collections/book/PictorialBookParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "features/collections/ui/CollectionUiParts.h"

engine::SceneObject* PictorialBookParts::RedDot(engine::Transform* parent, const char* name, engine::Vector2 size,
                                                engine::Vector2 position) {
  engine::Image* dot = CollectionUiParts::Panel(parent, name, size, position, 0.7f);
  dot->SetColor(engine::Color(0.85f, 0.1f, 0.1f, 1.0f));
  dot->sceneObject()->SetActive(false);
  return dot->sceneObject();
}
