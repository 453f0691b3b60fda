#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Material;
class Object;
class Renderer;
class SceneObject;
class Shader;
}  // namespace engine

// One slot of an actor's look (a part, a base-model renderer or the
// combined mesh): the template it wants and the one it holds, its object
// and renderer, how its material is changed, and its dye colours. Every
// shader value written on an actor goes through its slot.
class MirelActorAsset {
 public:
  struct RendererType {
    static constexpr int Mesh = 0;
    static constexpr int SkinnedMesh = 1;
  };
  enum class MaterialSetType { SharedMaterial = 0, InstanceMaterial = 1, MaterialPropertyBlock = 2 };

  MirelActorAsset() = default;
  MirelActorAsset(const MirelActorAsset&) = delete;
  MirelActorAsset& operator=(const MirelActorAsset&) = delete;

  const std::string& modelPath() const { return _model; }
  void SetModelPath(std::string path) { _model = std::move(path); }
  const std::string& loadedModel() const { return _loaded_model; }
  void SetLoadedModel(std::string path) { _loaded_model = std::move(path); }
  int rendererType() const { return _rendererType; }
  int loadState() const { return _state; }
  void SetLoadState(int state) { _state = state; }
  int partsType() const { return _partsType; }
  void SetPartsType(int type) { _partsType = type; }
  MaterialSetType materialSetType() const { return _materialSetType; }
  int itemType() const { return _itemType; }
  void SetItemType(int type) { _itemType = type; }
  engine::SceneObject* assetObject() const { return _assetObject.Get(); }
  // Stores the object; a live object is deactivated at once while the
  // slot's hide flag is set.
  void SetAssetObject(engine::SceneObject* object);
  engine::Renderer* renderer() const { return _renderer.Get(); }
  engine::Material* instanceMaterial() const { return _instanceMaterial; }
  const std::shared_ptr<engine::Material>& originSharedMaterial() const { return _originSharedMaterial; }
  engine::Shader* combineMeshShader() const { return _combineMeshShader; }
  const std::string& textureName() const { return _textureName; }
  // The textures of a combined mesh.
  engine::Object* mainTexture() const { return _mainTexture; }
  engine::Object* maskTexture() const { return _maskTexture; }
  bool IsAddressableAsset() const { return _isAddressablesAsset; }
  void SetIsAddressableAsset(bool value) { _isAddressablesAsset = value; }
  bool IsAssetObjectHide() const { return _isAssetObjectHide; }
  void SetIsAssetObjectHide(bool value) { _isAssetObjectHide = value; }
  bool isDyeAsset() const { return _isDyeAsset; }
  void SetIsDyeAsset(bool value) { _isDyeAsset = value; }
  const std::vector<engine::Color>& SetOnDyeColors() const { return _lstSetOnDyeColor; }

  void SetRenerer(engine::Renderer* renderer, MaterialSetType setType);
  bool IsMeshLoaded(const std::string& model) const;

  // Dye colours: channel 0 is "_Dye_B", 1 "_Dye_G", 2 "_Dye_R".
  void SetOnColor(const std::vector<std::uint32_t>& lstSetOnDyeColor);
  void ApplySetOnDyeColor();
  void SetDyeB(engine::Color color);
  void SetDyeG(engine::Color color);
  void SetDyeR(engine::Color color);
  void SetDyeB(std::uint32_t color);
  void SetDyeG(std::uint32_t color);
  void SetDyeR(std::uint32_t color);
  void SetDyeColor(engine::Color b, engine::Color g, engine::Color r);
  void SetDyeColor(std::uint32_t b, std::uint32_t g, std::uint32_t r);
  void SetDyeByArrayIndex(int index, engine::Color color);
  void SetDyeColorByList(const std::vector<engine::Color>* lstColor);
  engine::Color GetDyeB();
  engine::Color GetDyeG();
  engine::Color GetDyeR();
  std::array<engine::Color, 3> GetDyeBGR();
  int GetDyeCount();
  engine::Color GetDefaultDyeByOrder(int index) const;
  void RevertDefaultDyeColor();

  void SetAlphaBlendFactor(float value);
  void SetTwincleFactor(float value);
  void SetDissolveFactor(float value);
  void SetColorFactor(engine::Color color);
  void SetSkinColorFactor(engine::Color color);
  engine::Color GetSkinColorFactor();
  void SetHairColorFactor(engine::Color color);
  void SetEyeColorFactor(engine::Color color);
  void SetFacialFactor(int emotionType);
  // The texture offset of a face expression on the 3 by 3 sheet.
  static engine::Vector4 FacialOffset(int emotionType);

  void RevertOriginShardMaterial();
  void SetSharedMaterial(std::shared_ptr<engine::Material> material);
  void SetShader(engine::Shader* shader);
  void ClearMaterialPropertyBlock();
  int GetSubMeshCount() const;

  void Reset();

  static bool IsPossibleCombineParts(int partsType);

 private:
  struct Value {
    enum Kind { Float, Color, Vector } kind;
    float f = 0.0f;
    engine::Vector4 v;
  };
  // The writing and reading rules: the instance material, or the
  // renderer's block read, changed and given back.
  void Write(const char* property, const Value& value);
  std::optional<Value> Read(const char* property, Value::Kind kind);
  engine::Color ReadColor(const char* property, engine::Color fallback);
  // The face sheet's "_MainTex_ST" as drawn now (the material's own when the
  // block holds none).
  engine::Vector4 SheetScaleOffset();
  void SetDye(int channel, engine::Color color);
  void SetDefaultDyeColor();

  std::string _model;
  std::string _loaded_model;
  std::optional<std::array<engine::Color, 3>> _defaultDyeColor;
  std::vector<engine::Color> _lstSetOnDyeColor;
  int _rendererType = RendererType::SkinnedMesh;
  int _state = 0;
  int _partsType = 0;
  MaterialSetType _materialSetType = MaterialSetType::SharedMaterial;
  int _itemType = 0;
  engine::Ref<engine::SceneObject> _assetObject;
  engine::Ref<engine::Renderer> _renderer;
  engine::Material* _instanceMaterial = nullptr;
  std::shared_ptr<engine::Material> _originSharedMaterial;
  engine::Shader* _combineMeshShader = nullptr;
  std::string _textureName;
  engine::Object* _mainTexture = nullptr;
  engine::Object* _maskTexture = nullptr;
  std::optional<engine::MaterialPropertyBlock> _mpb;
  bool _isAddressablesAsset = true;
  bool _isAssetObjectHide = false;
  bool _isDyeAsset = false;
};
