#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Transform;
}

// The cells of one list of the team-select window, made from the list's
// cell template under its content and filled by the window. Cells beyond
// the element count are kept hidden for the next fill.
template <class T>
class TeamSelectCellList {
 public:
  using Builder = std::function<T*(engine::Transform* content)>;
  using Filler = std::function<void(int index, T* cell)>;

  TeamSelectCellList() = default;
  TeamSelectCellList(engine::Transform* content, Builder builder, Filler filler)
      : content_(content ? content->sceneObject() : nullptr), builder_(std::move(builder)), filler_(std::move(filler)) {}

  bool IsMade() const { return static_cast<bool>(builder_); }

  void MakeList(int count) {
    count_ = count < 0 ? 0 : count;
    while (static_cast<int>(cells_.size()) < count_ && content_ && builder_) {
      T* cell = builder_(content_->transform());
      if (!cell) break;
      cells_.emplace_back(cell);
    }
    Refresh();
  }

  // Fills every shown cell again.
  void Refresh() {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
      T* cell = cells_[static_cast<std::size_t>(i)].Get();
      if (!cell) continue;
      const bool shown = i < count_;
      cell->sceneObject()->SetActive(shown);
      if (shown && filler_) filler_(i, cell);
    }
  }

  int Count() const { return count_; }
  // The cell of an element, or none.
  T* Get(int index) const {
    if (index < 0 || index >= count_ || index >= static_cast<int>(cells_.size())) return nullptr;
    return cells_[static_cast<std::size_t>(index)].Get();
  }
  std::vector<T*> Cells() const {
    std::vector<T*> out;
    for (int i = 0; i < count_ && i < static_cast<int>(cells_.size()); ++i) {
      if (T* c = cells_[static_cast<std::size_t>(i)].Get()) out.push_back(c);
    }
    return out;
  }

 private:
  engine::Ref<engine::SceneObject> content_;
  Builder builder_;
  Filler filler_;
  std::vector<engine::Ref<T>> cells_;
  int count_ = 0;
};
