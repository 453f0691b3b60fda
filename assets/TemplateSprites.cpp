#include "assets/TemplateSprites.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PathLines.h"

namespace {

constexpr const char* kTag = "AssetLoader";

}  // namespace

void TemplateSprites::Apply(const engine::Template& from, engine::SceneObject& clone, const Loader& load) {
  const auto param = from.params().find(kParam);
  if (param == from.params().end()) return;
  for (const engine::PathLines::Line& line : engine::PathLines::Split(param->second)) {
    engine::Transform* target = line.path == "." ? clone.transform() : clone.transform()->Find(line.path);
    engine::Image* image = target ? target->sceneObject()->GetComponent<engine::Image>() : nullptr;
    engine::Sprite* sprite = image && !line.value.empty() ? load(line.value) : nullptr;
    if (!sprite) {
      engine::Log::Warning(kTag, "template {}: no sprite for \"{}\"", from.name(), line.text);
      continue;
    }
    image->SetSprite(sprite);
  }
}
