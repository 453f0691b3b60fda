#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Renderer;
class SceneObject;
class Transform;
}

// The heavy parts of a large cut-scene template ("_async" variant), loaded
// after the template itself: a template under each placeholder
// ("Events/asyncLoadTemplate/{placeholder name}.template") and the full
// materials of the low-quality renderers (one path per renderer that has
// a material, in order). Nothing loads outside the main scene or when
// `isAsyncLoad` is off; what arrives after the component went is let go.
class MirelCutSceneAsyncLoad : public engine::Behaviour {
 public:
  struct LoadMaterialParam {
    engine::Ref<engine::Renderer> renderer;
    engine::Object* loadedMaterial = nullptr;
    std::string path;
  };

  bool isAsyncLoad = false;
  std::vector<engine::Ref<engine::SceneObject>> asyncLoadObjets;
  std::vector<engine::Ref<engine::Renderer>> lowMaterialRenderers;
  std::vector<std::string> originTexturePath;

  const std::vector<LoadMaterialParam>& LoadParams() const { return loadParams; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void LoadObjects();
  void LoadMaterials();
  void OnLoadedObjects(const engine::Ref<engine::Transform>& placeholder, engine::SceneObject* object);
  void OnLoadedMaterial(std::size_t index, engine::Object* asset);

  std::vector<LoadMaterialParam> loadParams;
};
