/*
 * Splits a blade count into dispatches by rounding up twice, so that a partly filled group and a
 * partly filled pass still count.
 */
#include "world/render/GrassCullingPasses.h"

std::vector<GrassCullingPass> GrassCullingPasses(std::uint32_t count, std::uint32_t threadsPerGroup,
                                                 std::uint32_t maxGroupsPerDispatch) {
  std::vector<GrassCullingPass> passes;
  if (count == 0 || threadsPerGroup == 0 || maxGroupsPerDispatch == 0) return passes;
  // 1000 blades, 64 a group and at most 10 groups a pass give 16 groups in 2 passes: {10, 0} and
  // {6, 640}.
  const std::uint32_t groups = (count + threadsPerGroup - 1) / threadsPerGroup;
  const std::uint32_t n = (groups + maxGroupsPerDispatch - 1) / maxGroupsPerDispatch;
  std::uint32_t offset = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t g = i + 1 < n ? maxGroupsPerDispatch : groups - (n - 1) * maxGroupsPerDispatch;
    passes.push_back({g, offset});
    offset += threadsPerGroup * g;
  }
  return passes;
}
