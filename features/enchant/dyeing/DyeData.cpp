/*
 * Reads the dye table into one vector shared by the whole program on the first request and hands
 * out a reference to it. A release empties the vector, so no reference may be kept across it.
 */
#include "features/enchant/dyeing/DyeData.h"

#include <optional>

#include "data/rows/GameDyeData.h"

namespace {

std::optional<std::vector<DyeData>>& Cache() {
  static std::optional<std::vector<DyeData>> cache;
  return cache;
}

}  // namespace

const std::vector<DyeData>& DyeData::Cached() {
  std::optional<std::vector<DyeData>>& cache = Cache();
  if (!cache) {
    cache.emplace();
    for (const auto& row : GameDyeData::FindAll()) {
      DyeData data;
      data.key = row->Key;
      data.hexColorCode = row->hex_color_code.str();
      data.needItemKey = row->need_item_key;
      data.needItemCount = row->need_item_count;
      cache->push_back(std::move(data));
    }
  }
  return *cache;
}

bool DyeData::IsCached() { return Cache().has_value(); }

void DyeData::ReleaseCache() { Cache().reset(); }
