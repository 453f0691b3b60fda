/*
 * Reads a template's sprite lines, loads the sprites they name and stores the pairs of path and
 * sprite on the template in one call.
 */
#include "assets/TemplateSprites.h"

#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/PathLines.h"

namespace {

constexpr const char* kTemplateSpritesTag = "AssetLoader";

}  // namespace

void TemplateSprites::Resolve(engine::Template& into, const Loader& load) {
  if (into.hasSpritesSet()) return;
  std::vector<engine::Template::PlacedSprite> found;
  if (const auto param = into.params().find(kParam); param != into.params().end()) {
    for (const engine::PathLines::Line& line : engine::PathLines::Split(param->second)) {
      // A line without an address does not reach the loader; it gets the same warning as a failed
      // load.
      engine::Sprite* sprite = line.hasValue && !line.value.empty() ? load(line.value) : nullptr;
      if (!sprite) {
        engine::Log::Warning(kTemplateSpritesTag, "template {}: no sprite for \"{}\"", into.name(), line.text);
        continue;
      }
      found.emplace_back(line.path, sprite);
    }
  }
  into.SetSprites(std::move(found));
}
