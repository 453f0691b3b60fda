/*
 * Wraps a plain builder function in a registry entry that swaps the root's transform for a rect
 * transform before the builder adds to it.
 */
#include "ui/framework/ViewTemplates.h"

#include <utility>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI {

void ViewTemplates::Register(std::string name, Build build) {
  engine::TemplateRegistry::Register(std::move(name), [build](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    build(root);
  });
}

}  // namespace Core::UI
