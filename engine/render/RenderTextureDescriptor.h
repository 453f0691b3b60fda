/*
 * Plain value type describing a render texture, compared member by member, so descriptors are
 * equal only when size, depth bits, format, samples and flags match.
 */
#pragma once

namespace engine {

enum class RenderTextureFormat { ARGB32, ARGBHalf, Depth, R8, RGB565, Default };

// What a render texture is made of.
struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  int depthBufferBits = 0;
  RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
  int msaaSamples = 1;
  bool useMipMap = false;
  bool enableRandomWrite = false;

  friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

}  // namespace engine
