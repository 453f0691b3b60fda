#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RenderTexture.h"

namespace engine {

// A render target that a pass keeps across frames and makes again only
// when what it needs changes.
class RTHandle {
 public:
  RenderTexture* rt() const { return texture_.get(); }
  const std::string& name() const { return texture_->name(); }

  // Makes `handle` (again) when it is empty or its description, filter,
  // wrap, anisotropy, mip bias or name differ; true when it did.
  static bool ReAllocateIfNeeded(std::unique_ptr<RTHandle>& handle, const RenderTextureDescriptor& descriptor,
                                 std::string_view name, FilterMode filter = FilterMode::Point,
                                 TextureWrapMode wrap = TextureWrapMode::Repeat, int anisoLevel = 1,
                                 float mipMapBias = 0.0f);

 private:
  std::unique_ptr<RenderTexture> texture_;
};

}  // namespace engine
