#pragma once

#include "assets/IAssetBundle.h"
#include "engine/core/Ref.h"

namespace engine {
class AssetBundle;
class Template;
}  // namespace engine

// IAssetBundle over one open bundle. The loading pipeline does not use it;
// it is for code that holds a bundle of its own.
class AssetBundleImpl final : public IAssetBundle {
 public:
  explicit AssetBundleImpl(engine::AssetBundle* bundle);
  // Unloads the held bundle together with its objects.
  ~AssetBundleImpl() override;

  using IAssetBundle::LoadAsset;
  using IAssetBundle::LoadAssetAsync;

  void Unload() override;
  engine::Asset* LoadAsset(std::string_view AssetPath, engine::AssetType type) override;
  void LoadAssetAsync(std::string_view AssetPath, engine::AssetType type, AssetCallback callback) override;
  engine::Scene* LoadScene(std::string_view SceneName, engine::LoadSceneMode Mode) override;
  void LoadSceneAsync(std::string_view SceneName, engine::LoadSceneMode Mode, SceneCallback callback) override;
  void UnloadScene(engine::Scene* scene) override;
  engine::SceneObject* Instantiate(std::string_view AssetPath) override;
  engine::SceneObject* Instantiate(std::string_view AssetPath, engine::Transform* Parent) override;
  void InstantiateAsync(std::string_view AssetPath, ObjectCallback callback) override;
  void InstantiateAsync(std::string_view AssetPath, std::any return_object, ReturnObjectCallback callback) override;
  void InstantiateAsync(std::string_view AssetPath, const engine::Vector3& Position, const engine::Quaternion& Rotation,
                        engine::Transform* Parent, ObjectCallback callback) override;

 private:
  using TemplateCallback = std::function<void(const engine::Template*)>;
  void LoadTemplateAsync(std::string_view AssetPath, TemplateCallback callback);

  engine::Ref<engine::AssetBundle> _AssetBundle;
};
