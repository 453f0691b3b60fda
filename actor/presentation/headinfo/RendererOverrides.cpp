/*
 * Changes one float in a renderer's property block by read, modify and write, since setting a
 * block replaces the whole.
 */
#include "actor/presentation/headinfo/RendererOverrides.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

void RendererOverrides::SetFloat(engine::Renderer& renderer, std::string_view property, float value) {
  engine::MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  block.SetFloat(property, value);
  renderer.SetPropertyBlock(block);
}
