/*
 * Decides whether a kept render target still fits the request, and replaces it when it does not.
 */
#include "engine/render/RTHandle.h"

namespace engine {

bool RTHandle::ReAllocateIfNeeded(std::unique_ptr<RTHandle>& handle, const RenderTextureDescriptor& descriptor,
                                  std::string_view name, FilterMode filter, TextureWrapMode wrap, int anisoLevel,
                                  float mipMapBias) {
  // An empty handle, or one without a texture, goes straight to creation.
  if (handle && handle->texture_) {
    const RenderTexture& t = *handle->texture_;
    if (t.descriptor() == descriptor && t.name() == name && t.filterMode == filter && t.wrapMode == wrap &&
        t.anisoLevel == anisoLevel && t.mipMapBias == mipMapBias)
      return false;
  }
  auto made = std::make_unique<RTHandle>();
  made->texture_ = std::make_unique<RenderTexture>(descriptor);
  made->texture_->SetName(std::string(name));
  made->texture_->filterMode = filter;
  made->texture_->wrapMode = wrap;
  made->texture_->anisoLevel = anisoLevel;
  made->texture_->mipMapBias = mipMapBias;
  made->texture_->Create();
  // Assigning destroys the former handle and its texture, so pointers taken earlier from rt() must
  // be fetched again after a true result.
  handle = std::move(made);
  return true;
}

}  // namespace engine
