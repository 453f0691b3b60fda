#include "util/ObjectCache.h"

void ObjectCache::ReleaseEngineObject(std::string_view key) {
  if (!m_IsInit) return;
  auto it = m_DicEngineObject->find(std::string(key));
  if (it == m_DicEngineObject->end()) return;
  AssetsFace::Get().ReleaseAsset(it->second.Get());
  m_DicEngineObject->erase(it);
}

void ObjectCache::Clear() {
  if (!m_IsInit) return;
  for (auto& [key, obj] : *m_DicEngineObject) AssetsFace::Get().ReleaseAsset(obj.Get());
  m_DicEngineObject->clear();
}
