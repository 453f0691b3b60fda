/*
 * Keeps inactive chip models ready per chip type and hands them out for flights and piles. Create
 * fills each pool, Pop activates a model and Push hides and returns it. The pools are static, so
 * every user shares them, and a model must go back under the type it was popped with.
 */
#include "features/minigames/roulette/MirelChipPool.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/minigames/roulette/MirelChipModel.h"
#include "services/AssetsFace.h"
#include "util/CompositeFormat.h"

void MirelChipPool::Create() {
  if (created_) return;
  created_ = true;
  for (MirelChipType type : MirelChipTypes::kAscending) Grow(type);
}

void MirelChipPool::Clear() {
  // Reaches only waiting models, so callers push theirs back first.
  for (auto& [type, pool] : _dicChipModelPool) {
    for (auto& model : pool) {
      if (MirelChipModel* m = model.Get()) engine::Object::Destroy(m->sceneObject());
    }
  }
  _dicChipModelPool.clear();
  created_ = false;
}

void MirelChipPool::Grow(MirelChipType type) {
  const std::string path = CompositeFormat::Format(kChipTemplateFormat, {MirelChipTypes::LowerName(type)});
  auto& pool = _dicChipModelPool[type];
  for (int i = 0; i < kGrowCount; ++i) {
    engine::SceneObject* made = AssetsFace::Get().Instantiate(path);
    MirelChipModel* model = made ? made->GetComponent<MirelChipModel>() : nullptr;
    if (!model) {
      if (made) engine::Object::Destroy(made);
      engine::Log::Warning("roulette", "MirelChipPool - no chip template at {}", path);
      // Gives up on the first failure; Pop then finds the pool empty and returns null.
      return;
    }
    model->Hide();
    pool.emplace_back(model);
  }
}

MirelChipModel* MirelChipPool::Pop(MirelChipType type) {
  auto& pool = _dicChipModelPool[type];
  while (true) {
    if (pool.empty()) Grow(type);
    if (pool.empty()) return nullptr;
    MirelChipModel* model = pool.back().Get();
    pool.pop_back();
    // The model was destroyed while waiting, so the next one is tried.
    if (!model) continue;
    model->sceneObject()->SetActive(true);
    return model;
  }
}

MirelChipModel* MirelChipPool::Pop(std::int64_t amount) {
  const std::optional<MirelChipType> type = MirelChipTypes::OfAmount(amount);
  return type ? Pop(*type) : nullptr;
}

void MirelChipPool::Push(MirelChipType type, MirelChipModel* chipModel) {
  if (!chipModel) return;
  chipModel->Hide();
  // Detached so that the chip no longer depends on the stack it was piled on.
  chipModel->transform()->SetParent(nullptr);
  _dicChipModelPool[type].emplace_back(chipModel);
}

void MirelChipPool::Push(std::int64_t amount, MirelChipModel* chipModel) {
  const std::optional<MirelChipType> type = MirelChipTypes::OfAmount(amount);
  if (type) {
    Push(*type, chipModel);
  } else if (chipModel) {
    // An amount that is no chip value has no pool to return to.
    engine::Object::Destroy(chipModel->sceneObject());
  }
}

int MirelChipPool::WaitingCount(MirelChipType type) {
  const auto it = _dicChipModelPool.find(type);
  return it == _dicChipModelPool.end() ? 0 : static_cast<int>(it->second.size());
}
