#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// Instantiates a template as its own child once, asynchronously; the
// address is set on the template or taken from a fusion banner row.
class LoadAyncChildTemplate : public engine::Behaviour {
 public:
  enum class LoadType : std::int32_t { None = 0, FusionCostumeBanner = 1, FusionServantBanner = 2 };

  LoadType _loadType = LoadType::None;
  std::string _templatePath;

  engine::SceneObject* LoadedTemplate() const { return _loadedTemplate.Get(); }
  bool IsLoading() const { return _isLoading; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Arrived(engine::SceneObject* instance);

  engine::Ref<engine::SceneObject> _loadedTemplate;
  bool _isLoading = false;
  bool _isDestroyed = false;
  std::int32_t _ownerId = 0;
};
