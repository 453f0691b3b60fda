/*
 * Controls how one loaded actor asset is drawn: dyes, tints, alpha, dissolve and the face shown
 * from a sheet. The setters funnel through Write, which targets either the instance material or
 * the renderer's property block, depending on the set type chosen in SetRenerer; Read uses the
 * same choice. SetRenerer has to come first, as it prepares that target and captures the default
 * dyes. Reset releases the loaded assets and returns the object to its empty state.
 */
#include "actor/presentation/MirelActorAsset.h"

#include "actor/ActorCodes.h"
#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

constexpr int kItemTypeMax = 26;  // EquipItemType.ITEM_TYPE_MAX: no item
// Index order is B, G, R throughout this class: dye lists, arrays and defaults all use 0 for B and
// 2 for R.
constexpr const char* kDyeNames[3] = {"_Dye_B", "_Dye_G", "_Dye_R"};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kOpaqueBlack{0, 0, 0, 1};

engine::Vector4 ToVector(engine::Color c) { return engine::Vector4(c.r, c.g, c.b, c.a); }
engine::Color ToColor(const engine::Vector4& v) { return engine::Color{v.x, v.y, v.z, v.w}; }

}  // namespace

void MirelActorAsset::SetAssetObject(engine::SceneObject* object) {
  _assetObject = object;
  // The hide flag takes effect at the moment of assignment. An object is only ever switched off
  // here; without the flag its active state is left alone.
  if (object && _isAssetObjectHide) object->SetActive(false);
}

void MirelActorAsset::SetRenerer(engine::Renderer* renderer, MaterialSetType setType) {
  _renderer = renderer;
  _materialSetType = setType;
  _rendererType = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer) ? RendererType::SkinnedMesh : RendererType::Mesh;
  // The block exists just in property block mode; Read and Write take a missing block as having no
  // target.
  _mpb.reset();
  if (setType == MaterialSetType::MaterialPropertyBlock) _mpb.emplace();
  if (setType == MaterialSetType::InstanceMaterial && renderer) _instanceMaterial = renderer->material();
  _originSharedMaterial = renderer ? renderer->sharedMaterial() : nullptr;
  // Must stay last: it reads the current dyes through the set type, block and instance material
  // assigned above.
  SetDefaultDyeColor();
}

// A matching name isn't enough; the renderer must still be there too.
bool MirelActorAsset::IsMeshLoaded(const std::string& model) const { return _loaded_model == model && renderer(); }

// ---- writing and reading ----

void MirelActorAsset::Write(const char* property, const Value& value) {
  auto put = [&](engine::ShaderProperties& target) {
    switch (value.kind) {
      case Value::Float: target.SetFloat(property, value.f); break;
      case Value::Color: target.SetColor(property, ToColor(value.v)); break;
      case Value::Vector: target.SetVector(property, value.v); break;
    }
  };
  if (_materialSetType == MaterialSetType::InstanceMaterial) {
    if (_instanceMaterial) put(_instanceMaterial->properties());
    return;
  }
  engine::Renderer* r = renderer();
  if (_materialSetType != MaterialSetType::MaterialPropertyBlock || !r || !_mpb) return;
  // Setting a block replaces all of the renderer's overrides, so the current ones are fetched
  // first and a single value is changed in them. Without the fetch, a write after
  // ClearMaterialPropertyBlock would bring back the old values still held in _mpb.
  r->GetPropertyBlock(*_mpb);
  put(*_mpb);
  r->SetPropertyBlock(*_mpb);
}

std::optional<MirelActorAsset::Value> MirelActorAsset::Read(const char* property, Value::Kind kind) {
  const engine::ShaderProperties* source = nullptr;
  engine::Renderer* r = renderer();
  if (_materialSetType == MaterialSetType::InstanceMaterial) {
    if (_instanceMaterial) source = &_instanceMaterial->properties();
  } else if (_materialSetType == MaterialSetType::MaterialPropertyBlock && r && _mpb) {
    r->GetPropertyBlock(*_mpb);
    r->SetPropertyBlock(*_mpb);
    source = &*_mpb;
  }
  // No value means there is no target to read from, not that the property is absent; callers
  // choose their own fallback for that.
  if (!source) return std::nullopt;
  Value v{kind, 0.0f, {}};
  if (kind == Value::Float) {
    v.f = source->GetFloat(property);
  } else {
    // Colours are fetched as vectors as well, and ReadColor turns them back with alpha in w.
    v.v = source->GetVector(property);
  }
  return v;
}

engine::Color MirelActorAsset::ReadColor(const char* property, engine::Color fallback) {
  const std::optional<Value> v = Read(property, Value::Color);
  return v ? ToColor(v->v) : fallback;
}

// ---- dyes ----

void MirelActorAsset::SetOnColor(const std::vector<std::uint32_t>& lstSetOnDyeColor) {
  // Stores the unpacked colours without drawing them; ApplySetOnDyeColor does the writing. A list
  // that isn't empty also marks the asset as dyed, which protects its block from
  // ClearMaterialPropertyBlock.
  _lstSetOnDyeColor.clear();
  for (std::uint32_t packed : lstSetOnDyeColor) _lstSetOnDyeColor.push_back(MirelHelper::UInt32ToColor(packed));
  _isDyeAsset = !_lstSetOnDyeColor.empty();
}

void MirelActorAsset::ApplySetOnDyeColor() {
  const std::size_t n = _lstSetOnDyeColor.size();
  // All or nothing: a list of four writes no colour, rather than the first three.
  if (n < 1 || n > 3) return;
  for (std::size_t i = 0; i < n; ++i) SetDye(static_cast<int>(i), _lstSetOnDyeColor[i]);
}

void MirelActorAsset::SetDye(int channel, engine::Color color) {
  // Alpha 0 means "no dye chosen" and selects the channel's default, whatever the other components
  // are. So {0.2, 0.4, 0.6, 0} on channel 1 writes the default G, which is opaque black if the
  // asset had no dyes of its own.
  if (color.a == 0.0f) color = GetDefaultDyeByOrder(channel);
  // The channel isn't checked here; callers must pass 0 to 2, as SetDyeByArrayIndex ensures for
  // outside indexes.
  Write(kDyeNames[channel], Value{Value::Color, 0.0f, ToVector(color)});
}

void MirelActorAsset::SetDyeB(engine::Color color) { SetDye(0, color); }
void MirelActorAsset::SetDyeG(engine::Color color) { SetDye(1, color); }
void MirelActorAsset::SetDyeR(engine::Color color) { SetDye(2, color); }
// The packed overloads unpack first, so a packed colour with alpha 0 falls back to the default
// too.
void MirelActorAsset::SetDyeB(std::uint32_t color) { SetDye(0, MirelHelper::UInt32ToColor(color)); }
void MirelActorAsset::SetDyeG(std::uint32_t color) { SetDye(1, MirelHelper::UInt32ToColor(color)); }
void MirelActorAsset::SetDyeR(std::uint32_t color) { SetDye(2, MirelHelper::UInt32ToColor(color)); }

void MirelActorAsset::SetDyeColor(engine::Color b, engine::Color g, engine::Color r) {
  SetDyeB(b);
  SetDyeG(g);
  SetDyeR(r);
}

void MirelActorAsset::SetDyeColor(std::uint32_t b, std::uint32_t g, std::uint32_t r) {
  SetDyeB(b);
  SetDyeG(g);
  SetDyeR(r);
}

void MirelActorAsset::SetDyeByArrayIndex(int index, engine::Color color) {
  if (index >= 0 && index < 3) SetDye(index, color);
}

void MirelActorAsset::SetDyeColorByList(const std::vector<engine::Color>* lstColor) {
  if (!lstColor || lstColor->empty() || lstColor->size() > 3) return;
  for (std::size_t i = 0; i < lstColor->size(); ++i) SetDye(static_cast<int>(i), (*lstColor)[i]);
}

// White is returned only when there is no material or block to read, whereas GetDyeBGR returns
// transparent black in that case.
engine::Color MirelActorAsset::GetDyeB() { return ReadColor(kDyeNames[0], kWhite); }
engine::Color MirelActorAsset::GetDyeG() { return ReadColor(kDyeNames[1], kWhite); }
engine::Color MirelActorAsset::GetDyeR() { return ReadColor(kDyeNames[2], kWhite); }

std::array<engine::Color, 3> MirelActorAsset::GetDyeBGR() {
  std::array<engine::Color, 3> out{engine::Color{0, 0, 0, 0}, engine::Color{0, 0, 0, 0}, engine::Color{0, 0, 0, 0}};
  if (_materialSetType == MaterialSetType::InstanceMaterial) {
    // The first channel stands for all three: a material without "_Dye_B" counts as undyed. The
    // transparent black returned then has alpha 0, so passing it back to SetDye selects the
    // defaults.
    if (!_instanceMaterial || !_instanceMaterial->properties().HasColor(kDyeNames[0])) return out;
  } else if (_materialSetType != MaterialSetType::MaterialPropertyBlock) {
    return out;
  }
  for (int i = 0; i < 3; ++i) out[i] = ReadColor(kDyeNames[i], out[i]);
  return out;
}

int MirelActorAsset::GetDyeCount() {
  if (_materialSetType == MaterialSetType::InstanceMaterial) {
    if (!_instanceMaterial || !_instanceMaterial->properties().HasFloat("_DyeCount")) return 0;
    return static_cast<int>(_instanceMaterial->GetFloat("_DyeCount"));
  }
  engine::Renderer* r = renderer();
  if (_materialSetType != MaterialSetType::MaterialPropertyBlock || !r || !_mpb) return 0;
  r->GetPropertyBlock(*_mpb);
  // In block mode the count comes from the block alone; a "_DyeCount" set on the shared material
  // isn't consulted.
  if (!_mpb->HasFloat("_DyeCount")) return 0;
  return static_cast<int>(_mpb->GetFloat("_DyeCount"));
}

engine::Color MirelActorAsset::GetDefaultDyeByOrder(int index) const {
  // Covers both a bad index and an asset whose defaults were not captured yet, so SetDye still
  // gets a colour it can write.
  if (!_defaultDyeColor || index < 0 || index > 2) return kOpaqueBlack;
  return (*_defaultDyeColor)[static_cast<std::size_t>(index)];
}

void MirelActorAsset::RevertDefaultDyeColor() {
  if (!_defaultDyeColor) return;
  const std::array<engine::Color, 3> d = *_defaultDyeColor;
  SetDyeColor(d[0], d[1], d[2]);
}

void MirelActorAsset::SetDefaultDyeColor() {
  if (!_defaultDyeColor) _defaultDyeColor.emplace();
  // Black goes in first, so an asset without dyes doesn't keep the defaults of an earlier
  // renderer. With a count of 1 or more, all three channels are taken over, not just the counted
  // ones.
  _defaultDyeColor->fill(kOpaqueBlack);
  if (GetDyeCount() > 0) *_defaultDyeColor = GetDyeBGR();
}

// ---- other shader values ----

void MirelActorAsset::SetAlphaBlendFactor(float value) { Write("_AlphaBlend", Value{Value::Float, value, {}}); }
void MirelActorAsset::SetTwincleFactor(float value) { Write("_TwincleFactor", Value{Value::Float, value, {}}); }

void MirelActorAsset::SetDissolveFactor(float value) {
  // The glow follows the dissolve: both properties get the same value.
  Write("_DissolveIntensity", Value{Value::Float, value, {}});
  Write("_Emissive_Intensity", Value{Value::Float, value, {}});
}

void MirelActorAsset::SetColorFactor(engine::Color c) { Write("_TColor", Value{Value::Color, 0.0f, ToVector(c)}); }
void MirelActorAsset::SetSkinColorFactor(engine::Color c) { Write("_SkinColor", Value{Value::Color, 0.0f, ToVector(c)}); }
engine::Color MirelActorAsset::GetSkinColorFactor() { return ReadColor("_SkinColor", kWhite); }
void MirelActorAsset::SetHairColorFactor(engine::Color c) { Write("_HairColor", Value{Value::Color, 0.0f, ToVector(c)}); }
void MirelActorAsset::SetEyeColorFactor(engine::Color c) { Write("_EyeColor", Value{Value::Color, 0.0f, ToVector(c)}); }

engine::Vector4 MirelActorAsset::FacialOffset(int emotionType) {
  static constexpr float kSteps[3] = {0.0f, 0.33333f, 0.66666f};
  if (emotionType < 0 || emotionType > 8) return engine::Vector4(0, 0, 0, 0);
  // The nine faces form a 3 by 3 grid, with the remainder as the horizontal step and the quotient
  // as the vertical one. Emotion 5 gives 5 % 3 = 2 and 5 / 3 = 1, so the offset is (0.66666,
  // 0.33333). Numbers outside 0 to 8 show the same cell as emotion 0.
  return engine::Vector4(0, 0, kSteps[emotionType % 3], kSteps[emotionType / 3]);
}

// The face sheet's scale and offset as the renderer draws them now. A block
// that holds none (a fresh face, or one whose block a twinkle cleared) draws
// with the material's own scale, so that scale is kept: reading the empty
// block's zero would shrink the whole sheet to one texel.
engine::Vector4 MirelActorAsset::SheetScaleOffset() {
  const auto ofMaterial = [](const engine::Material* material) {
    const engine::Vector2 scale = material ? material->GetTextureScale("_MainTex") : engine::Vector2(1, 1);
    const engine::Vector2 offset = material ? material->GetTextureOffset("_MainTex") : engine::Vector2(0, 0);
    return engine::Vector4(scale.x, scale.y, offset.x, offset.y);
  };
  if (_materialSetType == MaterialSetType::InstanceMaterial) return ofMaterial(_instanceMaterial);
  engine::Renderer* r = renderer();
  if (_materialSetType == MaterialSetType::MaterialPropertyBlock && r && _mpb) {
    r->GetPropertyBlock(*_mpb);
    // An override already in the block wins over the material, since that is what the renderer
    // draws with.
    if (_mpb->HasVector("_MainTex_ST")) return _mpb->GetVector("_MainTex_ST");
    return ofMaterial(r->sharedMaterial().get());
  }
  return engine::Vector4(0, 0, 0, 0);
}

void MirelActorAsset::SetFacialFactor(int emotionType) {
  if (_materialSetType == MaterialSetType::InstanceMaterial && !_instanceMaterial) return;
  engine::Vector4 v = SheetScaleOffset();
  const engine::Vector4 offset = FacialOffset(emotionType);
  // Scale and offset share one vector, so x and y must be carried over and only z and w, the
  // offset, changed. A sheet with scale 0.33333 showing emotion 4 ends with 0.33333 in all four
  // components.
  v.z = offset.z;
  v.w = offset.w;
  Write("_MainTex_ST", Value{Value::Vector, 0.0f, v});
}

// ---- materials ----

void MirelActorAsset::RevertOriginShardMaterial() {
  // Puts back the shared material remembered by SetRenerer, undoing a SetSharedMaterial call.
  if (engine::Renderer* r = renderer()) r->SetSharedMaterial(_originSharedMaterial);
}

void MirelActorAsset::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
  if (engine::Renderer* r = renderer()) r->SetSharedMaterial(std::move(material));
}

void MirelActorAsset::SetShader(engine::Shader* shader) {
  engine::Renderer* r = renderer();
  if (!r) return;
  // Goes through the renderer's own material instead of the shared one, so other renderers using
  // the shared material keep their shader.
  if (engine::Material* own = r->material()) own->SetShader(shader);
}

void MirelActorAsset::ClearMaterialPropertyBlock() {
  engine::Renderer* r = renderer();
  // A dyed asset is skipped because its dye colours live in the block and would be lost with it.
  if (_materialSetType != MaterialSetType::MaterialPropertyBlock || !r || !_mpb || _isDyeAsset) return;
  r->SetPropertyBlock(engine::MaterialPropertyBlock());
}

int MirelActorAsset::GetSubMeshCount() const {
  // Plain mesh renderers report 0, as does a missing renderer.
  if (_rendererType != RendererType::SkinnedMesh) return 0;
  const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer());
  return skinned ? skinned->subMeshCount() : 0;
}

void MirelActorAsset::Reset() {
  _materialSetType = MaterialSetType::MaterialPropertyBlock;
  _isAddressablesAsset = true;
  _model.clear();
  _loaded_model.clear();
  _state = LoadStatus::None;
  _originSharedMaterial.reset();
  _textureName.clear();
  _itemType = kItemTypeMax;
  _rendererType = RendererType::SkinnedMesh;
  _isAssetObjectHide = false;
  _lstSetOnDyeColor.clear();
  // Done while the renderer is still known; further down the asset object is released and the
  // pointer cleared.
  if (engine::Renderer* r = renderer()) r->SetPropertyBlock(engine::MaterialPropertyBlock());
  // The instance material is the renderer's own copy and goes with it.
  _instanceMaterial = nullptr;
  // Each loaded asset is released only if present and its pointer is then cleared, so a second
  // Reset releases nothing twice.
  if (_combineMeshShader) MirelAddressables::ReleaseAsset(_combineMeshShader);
  _combineMeshShader = nullptr;
  if (_mainTexture) MirelAddressables::ReleaseAsset(_mainTexture);
  if (_maskTexture) MirelAddressables::ReleaseAsset(_maskTexture);
  _mainTexture = _maskTexture = nullptr;
  if (engine::SceneObject* object = assetObject()) MirelAddressables::ReleaseInstance(object);
  _assetObject = nullptr;
  _renderer = nullptr;
  // The defaults return to black but stay allocated, so SetDefaultDyeColor can refill them for the
  // next renderer.
  if (_defaultDyeColor) _defaultDyeColor->fill(kOpaqueBlack);
  _isDyeAsset = false;
}

// The listed types stay separate objects, and COMBINE is refused as well; any other value, even an
// unknown one, counts as combinable.
bool MirelActorAsset::IsPossibleCombineParts(int partsType) {
  switch (partsType) {
    case ModelPartsType::WEAPON:
    case ModelPartsType::SHIELD:
    case ModelPartsType::CAPE:
    case ModelPartsType::BOOK:
    case ModelPartsType::COMBINE:
      return false;
    default:
      return true;
  }
}
