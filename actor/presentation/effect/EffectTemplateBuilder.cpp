/*
 * Builds a scene object from a template's text parameters: a particle system on the root, plus
 * optional mesh children. Register enters BuildEffect in the template registry under kBuilder.
 */
#include "actor/presentation/effect/EffectTemplateBuilder.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/render/ParticleSystem.h"

namespace {

// std::stof throws on text without a leading number or out of range, which yields the fallback as
// a missing key does. Text after the number is ignored, so "1.5s" gives 1.5.
float NumberOf(const engine::TemplateParams& params, std::string_view key, float fallback) {
  const auto it = params.find(key);
  if (it == params.end()) return fallback;
  try {
    return std::stof(it->second);
  } catch (const std::exception&) {
    return fallback;
  }
}

void BuildEffect(engine::SceneObject& root, const engine::TemplateParams& params) {
  auto* particles = root.AddComponent<engine::ParticleSystem>();
  particles->duration = NumberOf(params, "duration", 1.0f);
  particles->startDelay = engine::MinMaxCurve::Constant(NumberOf(params, "startDelay", 0.0f));
  particles->startLifetime = engine::MinMaxCurve::Constant(0.0f);
  const auto loop = params.find("loop");
  // Other spellings such as "true" do not loop.
  particles->loop = loop != params.end() && loop->second == "1";
  // Named children with a mesh renderer each (the parts a feature colours).
  const auto meshes = params.find("meshes");
  if (meshes == params.end()) return;
  std::string_view rest = meshes->second;
  while (!rest.empty()) {
    // Empty names are skipped: "body,,wing" makes the two children body and wing. After the last
    // comma find gives npos, so substr takes the whole rest.
    const std::size_t comma = rest.find(',');
    const std::string_view name = rest.substr(0, comma);
    if (!name.empty()) {
      engine::SceneObject::Create(std::string(name), root.transform())->AddComponent<engine::MeshRenderer>();
    }
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
}

}  // namespace

void EffectTemplateBuilder::Register() {
  engine::TemplateRegistry::Register(std::string(kBuilder), &BuildEffect);
}
