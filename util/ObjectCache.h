#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "services/AssetsFace.h"
#include "util/DictionaryOfStringAndEngineObject.h"

// A behaviour that keeps loaded assets by key.
class ObjectCache : public engine::Behaviour {
 public:
  bool m_IsInit = false;
  std::unique_ptr<DictionaryOfStringAndEngineObject> m_DicEngineObject;

  // Makes the map the first time only.
  void Init() {
    if (m_IsInit) return;
    m_DicEngineObject = std::make_unique<DictionaryOfStringAndEngineObject>();
    m_IsInit = true;
  }

  // The cached object as M; null before Init, without an entry or for an
  // entry of another type.
  template <class M>
  M* GetObjectCache(std::string_view key) const {
    if (!m_IsInit) return nullptr;
    auto it = m_DicEngineObject->find(std::string(key));
    return it == m_DicEngineObject->end() ? nullptr : dynamic_cast<M*>(it->second.Get());
  }

  // As GetObjectCache; a key without an entry is loaded at once and kept
  // when the load gave an object, of any type, so that Clear releases it
  // (a failed load is tried again next time).
  template <class M>
  M* LoadEngineObject(std::string_view key) {
    if (!m_IsInit) return nullptr;
    auto it = m_DicEngineObject->find(std::string(key));
    if (it != m_DicEngineObject->end()) return dynamic_cast<M*>(it->second.Get());
    engine::Object* loaded = AssetsFace::Get().LoadAsset(key);
    if (loaded) (*m_DicEngineObject)[std::string(key)] = engine::Ref<engine::Object>(loaded);
    return dynamic_cast<M*>(loaded);
  }

  // Hands the cached object to the loader's release and forgets the key.
  void ReleaseEngineObject(std::string_view key);
  void Clear();

 protected:
  void Awake() override { Init(); }
};
