#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/LightmapSettings.h"

namespace engine {
class Object;
}

// The one list of baked lightmaps that the map pieces loaded side by side
// share: each template's lightmaps are appended once (by the texture's
// hash), so that its renderers' indices can be shifted onto the list.
class MirelLightmapTable {
 public:
  struct Element {
    int lightmapHash = 0;
    engine::LightmapData lightmapData;
  };

  // Appends without a duplicate test; the new element's index.
  int Add(int lightmapHash, engine::Object* lightmap);
  // The first element with the hash, or -1.
  int GetIndex(int lightmapHash) const;
  std::vector<engine::LightmapData> ToArray() const;
  void Clear() { m_lstLightmaps.clear(); }
  std::size_t Count() const { return m_lstLightmaps.size(); }

 private:
  std::vector<Element> m_lstLightmaps;
};
