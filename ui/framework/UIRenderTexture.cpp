/*
 * Gives a camera its own texture to draw into, built on start or by a direct Init call.
 */
#include "ui/framework/UIRenderTexture.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"

UIRenderTexture::UIRenderTexture() = default;
UIRenderTexture::~UIRenderTexture() = default;

void UIRenderTexture::Start() {
  if (InitFlag) Init();
}

void UIRenderTexture::Init() {
  _renderTexture = std::make_unique<engine::RenderTexture>(width, height, kDepthBits, format);
  _renderTexture->SetName(fmt::format("instanceTextrue_{}", sceneObject()->name()));
  _renderTexture->Create();
  // The camera gets a raw pointer and this component keeps ownership; an object without a camera
  // still gets its texture.
  if (engine::Camera* camera = sceneObject()->GetComponent<engine::Camera>()) camera->SetTargetTexture(_renderTexture.get());
}
