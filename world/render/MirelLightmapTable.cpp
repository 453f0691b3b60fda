/*
 * Keeps lightmaps in the order they were added, so an index from Add() or GetIndex() is also the
 * position in ToArray(), and holds until Clear().
 */
#include "world/render/MirelLightmapTable.h"

#include "engine/core/Object.h"

int MirelLightmapTable::Add(int lightmapHash, engine::Object* lightmap) {
  Element e;
  e.lightmapHash = lightmapHash;
  e.lightmapData.lightmapColor = lightmap;
  m_lstLightmaps.push_back(std::move(e));
  return static_cast<int>(m_lstLightmaps.size()) - 1;
}

int MirelLightmapTable::GetIndex(int lightmapHash) const {
  // Searches from the front, so the oldest of several equal hashes wins.
  for (std::size_t i = 0; i < m_lstLightmaps.size(); ++i) {
    if (m_lstLightmaps[i].lightmapHash == lightmapHash) return static_cast<int>(i);
  }
  return -1;
}

std::vector<engine::LightmapData> MirelLightmapTable::ToArray() const {
  std::vector<engine::LightmapData> out;
  out.reserve(m_lstLightmaps.size());
  for (const Element& e : m_lstLightmaps) out.push_back(e.lightmapData);
  return out;
}
