#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "services/AssetsFace.h"

// The shared pool of a focus effect's items: each item holds its own
// instance of the effect template. Built once per run with `count` items,
// and `count` more whenever it runs empty; nothing is built while the
// template cannot be made. The instances live for the run, kept across
// scene loads; an item whose instance has gone all the same is dropped, not
// handed out. Main thread only.
template <class ItemT>
class TargetFocusEffectPool {
 public:
  using Item = std::shared_ptr<ItemT>;
  // Makes an item around a fresh instance of the template.
  using Factory = Item (*)(engine::SceneObject& instance);

  TargetFocusEffectPool(std::string_view templatePath, int count, Factory factory)
      : templatePath_(templatePath), count_(count), factory_(factory) {}

  void Init() {
    if (!built_) built_ = Refill();
  }
  bool IsBuilt() const { return built_; }
  int IdleCount() const { return static_cast<int>(idle_.size()); }

  // A cleared item; none when the pool is not built or cannot grow.
  Item Pop() {
    if (!built_) return nullptr;
    while (!idle_.empty() && !idle_.back()->effectObj.Get()) idle_.pop_back();
    if (idle_.empty() && !Refill()) return nullptr;
    Item item = std::move(idle_.back());
    idle_.pop_back();
    item->Clear();
    return item;
  }
  void Push(const Item& item) {
    item->Clear();
    idle_.push_back(item);
  }
  // Forgets every item (the engine's reset).
  void Reset() {
    idle_.clear();
    built_ = false;
  }

 private:
  bool Refill() {
    for (int i = 0; i < count_; ++i) {
      engine::SceneObject* instance = AssetsFace::Get().Instantiate(templatePath_);
      if (!instance) return false;
      engine::Object::DontDestroyOnLoad(instance);
      Item item = factory_(*instance);
      item->Clear();
      idle_.push_back(std::move(item));
    }
    return true;
  }

  std::string templatePath_;
  int count_;
  Factory factory_;
  bool built_ = false;
  std::vector<Item> idle_;
};
