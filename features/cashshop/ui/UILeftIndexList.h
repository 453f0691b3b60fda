#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine
class UILeftIndexItem;

// The cash shop's left list of the selected tab's pages: a vertical
// recycling list over its scroll area, made from the scroll content's
// "LeftTabListItem" cell at the end of its first frame. A count asked for
// before the list exists is built once it does. Main thread only.
class UILeftIndexList : public engine::Behaviour {
 public:
  static constexpr const char* kCellName = "LeftTabListItem";
  using Listener = std::function<void(int index, UILeftIndexItem* cell)>;

  // A list of `size` at `position` under the parent, with its cell.
  static UILeftIndexList* Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position);

  void MakeList(int count, Listener listener);
  void RefreshList();
  void TurnOffAllButton();
  // The shown cell of an element, or none.
  UILeftIndexItem* Cell(int index) const;
  int Count() const;

  engine::Ref<engine::ScrollRect> scrollArea;
  engine::Ref<UILeftIndexItem> cellTemplate;

  UILeftIndexList();
  ~UILeftIndexList() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MakeScrollView();

  std::unique_ptr<UICommonScrollView<UILeftIndexItem>> _uiIndexScrollView;
  Listener _onUpdateIndexItemListener;
  int _indexCount = 0;
};
