/*
 * Maps a material's shader family and the graphics level to a shader. The families stand in a
 * constant table of addresses; the first lookup resolves them into loaded shaders, and later
 * lookups only scan that list.
 */
#include "world/capsule/MirelCapsuleMaterials.h"

#include "assets/MirelAddressables.h"
#include "data/store/LegacyStringHash.h"
#include "engine/assets/ShaderAsset.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kMirelCapsuleMaterialsTag = "MirelCapsuleMaterials";

struct ShaderFamily {
  const char* family;
  const char* ultra;
  const char* high;
  const char* medium;
  const char* low;
};

// The water family has two shaders for four bands, so moving between ULTRA and HIGH, or MIDDLE and
// LOW, changes nothing there.
constexpr ShaderFamily kFamilies[] = {
    {"MirelGround_autoBlend", "Shader/Background/MirelGround_autoBlend_ultra.nodeshader",
     "Shader/Background/MirelGround_autoBlend.nodeshader", "Shader/Background/MirelGround_autoBlend_medium.nodeshader",
     "Shader/Background/MirelGround_autoBlend_low.nodeshader"},
    {"Cartoon Fluid", "Shader/Water/Cartoon Fluid.nodeshader", "Shader/Water/Cartoon Fluid.nodeshader",
     "Shader/Water/Cartoon Fluid_low.nodeshader", "Shader/Water/Cartoon Fluid_low.nodeshader"},
};

// Gives null when the asset does not load, and Fill stores that null as it is.
engine::Shader* LoadShader(const char* address) {
  const auto* asset = MirelAddressables::LoadAsset<engine::ShaderAsset>(address);
  return asset ? asset->shader() : nullptr;
}

}  // namespace

void MirelCapsuleMaterials::Fill() {
  for (const ShaderFamily& f : kFamilies) {
    _changeShaders.push_back(ChangeShaderData{LegacyStringHash::Get(f.family), LoadShader(f.ultra),
                                              LoadShader(f.high), LoadShader(f.medium), LoadShader(f.low)});
  }
}

engine::Shader* MirelCapsuleMaterials::GetShader(std::int32_t hashKey, GraphicsLevel graphicsLv,
                                                 std::string_view debugNameStr) {
  // An empty list means not filled yet. Fill adds an entry even when its shaders fail to load, so
  // loading is not tried again.
  if (_changeShaders.empty()) Fill();
  for (const ChangeShaderData& data : _changeShaders) {
    if (data.hashKey != hashKey) continue;
    if (graphicsLv > GraphicsLevel::HIGH) return data.ultra_shader;
    if (graphicsLv == GraphicsLevel::HIGH) return data.high_shader;
    if (graphicsLv == GraphicsLevel::MIDDLE) return data.medium_shader;
    return data.low_shader;
  }
  engine::Log::Error(kMirelCapsuleMaterialsTag, "MirelCapsuleMaterials.GetShader - not found shader name : {}",
                     debugNameStr);
  return nullptr;
}
