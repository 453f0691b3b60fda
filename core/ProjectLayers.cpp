/*
 * Holds the fixed names of layers 8 to 14 and registers them with the engine, reporting conflicts
 * instead of overwriting them.
 */
#include "core/ProjectLayers.h"

#include <array>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace {

constexpr std::array<ProjectLayers::Entry, 7> kTable{{
    {8, "Character"},
    {9, "WalkableGround"},
    {10, "CharacterT"},
    {11, "EnemyTargetOutLine"},
    {12, "2DSprite"},
    {13, "SoundArea"},
    {14, "ThumbnailModel"},
}};

}  // namespace

std::span<const ProjectLayers::Entry> ProjectLayers::Table() { return kTable; }

bool ProjectLayers::Define() {
  bool ok = true;
  for (const Entry& e : kTable) {
    const std::string& current = engine::Layers::LayerToName(e.layer);
    // A layer that already has the right name passes, so running this twice does no harm.
    if (!current.empty() && current != e.name) {
      engine::Log::Error("Root", "layer {} is \"{}\", not \"{}\"", e.layer, current, e.name);
      ok = false;
      continue;
    }
    // The call stands left of && so that it still runs after an earlier failure.
    ok = engine::Layers::SetLayerName(e.layer, std::string(e.name)) && ok;
  }
  return ok;
}
