#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RecyclingListItem;
class SceneObject;
class Transform;
class UIBehaviour;

// The named row templates of a recycling view and their idle rows. A
// template is a builder: it makes one row object under the given parent
// (e.g. by instantiating a template asset). Idle rows wait inactive under
// the content.
class RecyclingItemPool {
 public:
  using Builder = std::function<SceneObject*(Transform* parent)>;
  struct ItemTemplate {
    std::string name;
    Builder build;
    int preCreateCount = 0;
    // Space after a row of this template, along the list.
    float padding = 0.0f;
  };

  // A row made by `build` under `parent` (moved there when the builder put
  // it elsewhere); null when the builder made nothing.
  static SceneObject* MakeUnder(const Builder& build, Transform* parent);

  void SetOwner(UIBehaviour* owner);
  void Add(ItemTemplate t);
  const std::vector<ItemTemplate>& templates() const { return templates_; }
  const ItemTemplate* Find(std::string_view name) const;
  // Destroys every row made so far and forgets the templates.
  void Clear();
  // Makes the pre-created rows under `parent`.
  void PreCreate(Transform* parent);
  // An idle row of the template, or a new one; active, under `parent`.
  // Null (and an error) for an unknown template or a builder that made
  // nothing.
  RecyclingListItem* Take(std::string_view name, Transform* parent);
  // A new row of the template under `parent`, left as its builder made it
  // (for a view that keeps its rows itself); null (and an error) as Take.
  RecyclingListItem* Make(std::string_view name, Transform* parent);
  // Destroys a row made here and forgets it.
  void Discard(RecyclingListItem* item);
  // Back to idle (deactivated).
  void Give(RecyclingListItem* item);
  // Back to idle but left active, first in line to be taken again: a view
  // that builds its shown rows again lends them from the last to the
  // first, takes them back in order and settles the ones it did not take
  // (deactivated then), so a row shown before and after never turns off.
  void Lend(RecyclingListItem* item);
  void Settle();
  // Every row made and still alive, idle ones included.
  std::vector<RecyclingListItem*> created() const;

 private:
  RecyclingListItem* Build(const ItemTemplate& t, Transform* parent);
  // The template of a name, or null with an error.
  const ItemTemplate* Known(std::string_view name) const;
  bool IsIdle(const RecyclingListItem* item) const;

  Ref<UIBehaviour> owner_;
  std::vector<ItemTemplate> templates_;
  std::vector<Ref<RecyclingListItem>> idle_;
  std::vector<Ref<RecyclingListItem>> lent_;
  std::vector<Ref<RecyclingListItem>> all_;
};

}  // namespace engine
