/*
 * SetRenderScale(5) stores 2, and SetRenderScale(0) stores 0.1.
 */
#include "engine/render/RenderPipelineAsset.h"

#include <algorithm>

namespace engine {

void RenderPipelineAsset::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.1f, 2.0f); }

}  // namespace engine
