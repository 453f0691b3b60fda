/*
 * Creation fills only the empty slots, so building again keeps existing materials, while
 * destruction empties all four so that a later creation starts afresh.
 */
#include "actor/presentation/render/OutlineMaterials.h"

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace {
void Make(std::shared_ptr<engine::Material>& material, const char* shader) {
  if (!material) material = std::make_shared<engine::Material>(engine::Shader::Find(shader), shader);
}
void Drop(std::shared_ptr<engine::Material>& material) {
  // The reset gives up only this share; the merge pass can hold another, so the engine object is
  // destroyed explicitly.
  if (material) engine::Object::Destroy(material.get());
  material.reset();
}
}  // namespace

void OutlineMaterials::CreateMissing() {
  Make(UnlitMaterial, UNLIT_SHADER);
  Make(InflateMaterial, INFLATE_SHADER);
  Make(OutlineMaterial, OUTLINE_SHADER);
  Make(MergeMaterial, MERGE_SHADER);
}

void OutlineMaterials::DestroyAll() {
  Drop(UnlitMaterial);
  Drop(InflateMaterial);
  Drop(OutlineMaterial);
  Drop(MergeMaterial);
}
