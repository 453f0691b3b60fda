/*
 * Keeps a renderer's materials in one list that holds either shared materials or the renderer's
 * own copies, with owned_ telling which. Reading through material() or materials() turns the slots
 * into copies, and setting shared materials destroys those copies first. World bounds come from
 * the override, else from the local box, else from the transform's position.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  std::vector<std::shared_ptr<Material>> list = shared_;
  if (list.empty()) list.resize(1);
  list.front() = std::move(material);
  SetSharedMaterials(std::move(list));
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  DropOwn();
  shared_ = std::move(materials);
}

void Renderer::MakeOwn() {
  if (owned_) {
    // A copy destroyed from outside is made again.
    for (auto& m : shared_)
      if (m && !m->IsAlive()) m = std::make_shared<Material>(*m, std::string());
    return;
  }
  for (auto& m : shared_)
    if (m) m = std::make_shared<Material>(*m, std::string());
  owned_ = true;
}

void Renderer::DropOwn() {
  if (!owned_) return;
  for (auto& m : shared_)
    if (m && m->IsAlive()) Object::DestroyImmediate(m.get());
  owned_ = false;
}

Material* Renderer::material() {
  if (shared_.empty() || !shared_.front()) return nullptr;
  MakeOwn();
  return shared_.front().get();
}

std::vector<Material*> Renderer::materials() {
  MakeOwn();
  std::vector<Material*> out;
  for (auto& m : shared_) out.push_back(m.get());
  return out;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  // Run first so that the other slots become copies too and owned_ is set; DropOwn will later
  // destroy the given material along with them.
  MakeOwn();
  if (shared_.empty()) shared_.resize(1);
  shared_.front() = std::move(material);
}

Bounds Renderer::bounds() const {
  if (worldOverride_) return *worldOverride_;
  const Transform* t = transform();
  if (!local_) return Bounds(t ? t->position() : Vector3(), Vector3());
  const Matrix4x4& m = t->localToWorldMatrix();
  const Vector3 lo = local_->min(), hi = local_->max();
  Bounds out(m.MultiplyPoint3x4(lo), Vector3());
  // Corner 0 already seeds the box. The bits of i pick the others: i = 5 (binary 101) takes hi.x,
  // lo.y and hi.z.
  for (int i = 1; i < 8; ++i) {
    const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    out.Encapsulate(m.MultiplyPoint3x4(corner));
  }
  return out;
}

}  // namespace engine
