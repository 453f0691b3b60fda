/*
 * Plain settings for an extra object-drawing pass. Left as they are, they override neither depth,
 * stencil nor camera, and an object layer has to be chosen, since the mask starts at 0.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderStateBlock.h"
#include "engine/render/ScriptableRenderPass.h"

namespace engine {
class Material;
}

// FilterSettings has a member of the same name, so the type is written there with a leading "::".
enum class RenderQueueType : int { Opaque = 0, Transparent = 1 };

// Which objects a pass draws: queue, object layers, shader passes (none:
// the defaults).
struct FilterSettings {
  ::RenderQueueType RenderQueueType = ::RenderQueueType::Opaque;
  int LayerMask = 0;
  std::vector<std::string> PassNames;
};

struct CustomCameraSettings {
  bool overrideCamera = false;
};

// Even when switched on, the defaults change nothing: the comparison passes each time and all
// three outcomes keep the stored value.
struct StencilStateData {
  bool overrideStencilState = false;
  int stencilReference = 0;
  engine::CompareFunction stencilCompareFunction = engine::CompareFunction::Always;
  engine::StencilOp passOperation = engine::StencilOp::Keep;
  engine::StencilOp failOperation = engine::StencilOp::Keep;
  engine::StencilOp zFailOperation = engine::StencilOp::Keep;
};

// The settings of one object-drawing pass.
struct RenderObjectsSettings {
  std::string passTag = "RenderObjectsFeature";
  int Event = engine::RenderPassEvent::AfterRenderingOpaques;
  FilterSettings filterSettings;
  std::shared_ptr<engine::Material> overrideMaterial;
  int overrideMaterialPassIndex = 0;
  bool overrideDepthState = false;
  engine::CompareFunction depthCompareFunction = engine::CompareFunction::LessEqual;
  bool enableWrite = true;
  StencilStateData stencilSettings;
  CustomCameraSettings cameraSettings;
};
