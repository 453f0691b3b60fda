#pragma once

#include <cstdint>
#include <vector>

// How the culling of `count` blades splits into dispatches: groups of
// `threadsPerGroup` blades, at most `maxGroupsPerDispatch` groups a pass,
// each pass starting at the blade after the previous passes' groups.
struct GrassCullingPass {
  std::uint32_t groups = 0;
  std::uint32_t startOffset = 0;
};

std::vector<GrassCullingPass> GrassCullingPasses(std::uint32_t count, std::uint32_t threadsPerGroup,
                                                 std::uint32_t maxGroupsPerDispatch);
