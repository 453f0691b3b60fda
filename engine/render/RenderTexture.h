#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTextureDescriptor.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// A texture cameras and passes render into. Nothing is drawn; size, format
// and state are kept, and what last filled it: the camera that rendered
// into it or the texture copied into it. Temporary textures come from a pool that reuses a
// released texture of the same description (Engine::Reset empties it).
class RenderTexture : public Object {
 public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);
  explicit RenderTexture(const RenderTextureDescriptor& descriptor) : descriptor_(descriptor) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int width() const { return descriptor_.width; }
  int height() const { return descriptor_.height; }
  int depth() const { return descriptor_.depthBufferBits; }
  RenderTextureFormat format() const { return descriptor_.colorFormat; }
  const RenderTextureDescriptor& descriptor() const { return descriptor_; }
  // Both sides are powers of two (and not zero).
  bool isPowerOfTwo() const;

  bool Create() { return created_ = descriptor_.width > 0 && descriptor_.height > 0; }
  void Release() { created_ = false; }
  bool IsCreated() const { return created_; }
  // What the texture holds now: the camera or texture that last wrote it;
  // none before the first write (or once that writer is gone).
  Object* contents() const { return contents_.Get(); }
  void SetContents(Object* writer) { contents_ = writer; }

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  int anisoLevel = 1;
  float mipMapBias = 0.0f;

  static RenderTexture* GetTemporary(const RenderTextureDescriptor& descriptor);
  static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                     RenderTextureFormat format = RenderTextureFormat::ARGB32);
  // Back to the pool; others are ignored.
  static void ReleaseTemporary(RenderTexture* texture);
  // Temporary textures handed out and not released.
  static int temporaryInUse();
  // The texture rendered into, or null for the screen.
  static RenderTexture* active();
  static void SetActive(RenderTexture* texture);

 private:
  std::string name_;
  RenderTextureDescriptor descriptor_;
  bool created_ = false;
  Ref<Object> contents_;
};

}  // namespace engine
