#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderTextureDescriptor.h"

namespace engine {
class RenderTexture;
}

// A camera's own render target: when it starts (InitFlag set; a template's
// values are in place by then) it makes
// a texture of width x height with a 24-bit depth buffer, named
// "instanceTextrue_<object name>", and makes it the target of the camera on
// the same object. The texture lives as long as the component.
class UIRenderTexture : public engine::Behaviour {
 public:
  static constexpr int kDepthBits = 24;

  UIRenderTexture();
  ~UIRenderTexture() override;

  bool InitFlag = true;
  int width = 512;
  int height = 512;
  engine::RenderTextureFormat format = engine::RenderTextureFormat::ARGB32;

  void Init();
  engine::RenderTexture* renderTexture() const { return _renderTexture.get(); }

 protected:
  void Start() override;

 private:
  std::unique_ptr<engine::RenderTexture> _renderTexture;
};
