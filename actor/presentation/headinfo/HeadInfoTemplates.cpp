/*
 * Registers the template builders of the five head plate pieces with the engine's template
 * registry, so that a template naming a builder gets the matching widget's BuildTemplate run on
 * its root object.
 */
#include "actor/presentation/headinfo/HeadInfoTemplates.h"

#include <string>

#include "actor/presentation/headinfo/UIActorHeadGauge.h"
#include "actor/presentation/headinfo/UIActorHeadGroggy.h"
#include "actor/presentation/headinfo/UIActorHeadInfoIcon.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"
#include "engine/assets/TemplateRegistry.h"

namespace {

// The build function is a template argument, so the returned lambda captures nothing and drops the
// registry's unused parameters.
template <void (*Build)(engine::SceneObject&)>
engine::TemplateRegistry::Builder Builder() {
  return [](engine::SceneObject& root, const engine::TemplateParams&) { Build(root); };
}

}  // namespace

void HeadInfoTemplates::Register() {
  // Names and widgets pair by position here; reordering kBuilders alone would register a widget
  // under another's name.
  engine::TemplateRegistry::Register(std::string(kBuilders[0]), Builder<&UIActorHeadNickname::BuildTemplate>());
  engine::TemplateRegistry::Register(std::string(kBuilders[1]), Builder<&UIActorHeadGauge::BuildTemplate>());
  engine::TemplateRegistry::Register(std::string(kBuilders[2]), Builder<&UIActorHeadGroggy::BuildTemplate>());
  engine::TemplateRegistry::Register(std::string(kBuilders[3]), Builder<&UIActorHeadPrivateShop::BuildTemplate>());
  engine::TemplateRegistry::Register(std::string(kBuilders[4]), Builder<&UIActorHeadInfoIcon::BuildTemplate>());
}
