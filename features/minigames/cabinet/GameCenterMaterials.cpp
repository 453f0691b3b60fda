/*
 * Makes a fresh material for one of two screen names, giving null for other names so that the
 * caller can report the failure.
 */
#include "features/minigames/cabinet/GameCenterMaterials.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

std::shared_ptr<engine::Material> GameCenterMaterials::Create(const std::string& name) {
  if (name == kScreen) {
    engine::Shader* shader = engine::Shader::Find("Universal Render Pipeline/Unlit");
    // Without the shader the material is still made, with a null shader and nothing declared on
    // it.
    if (shader) {
      shader->DeclareProperty("_BaseMap");
      shader->DeclareProperty("Alpha_Clip");
    }
    return std::make_shared<engine::Material>(shader, name);
  }
  if (name == kScreenBlack) {
    auto black = std::make_shared<engine::Material>(nullptr, name);
    black->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    return black;
  }
  return nullptr;
}
