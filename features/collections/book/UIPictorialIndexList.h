#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/book/UIPictorialIndexItem.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// The left column of the pictorial book: a vertical list of index rows that
// knows nothing of the book. A tab controller gives it a row count and a
// binder, which draws each visible cell as a parent or a child row. The
// recycling list is made at the end of the list's first frame, which then
// hides the list; before that MakeList only keeps the binder and Hide does
// nothing.
class UIPictorialIndexList : public engine::Behaviour {
 public:
  using Binder = std::function<void(int index, UIPictorialIndexItem* cell)>;
  static UIPictorialIndexList* Build(engine::Transform* parent, const char* name);

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _itemObj;
  bool ussReverseScrollView = false;

  void MakeList(int count, Binder binder);
  void Refresh();
  void SetCorrectionPosition(int startArray);
  void Show();
  void Hide();
  bool IsInit() const { return _isInit; }
  int Count() const { return _uiIndexScrollView ? _uiIndexScrollView->GetItemTotalCount() : 0; }
  UIPictorialIndexItem* Cell(int index) { return _uiIndexScrollView ? _uiIndexScrollView->Get(index) : nullptr; }

 protected:
  void Awake() override;

 private:
  engine::Routine StartUp();
  void UpdateIndexItemListener(int index, UIPictorialIndexItem* cell);

  std::unique_ptr<UICommonScrollView<UIPictorialIndexItem>> _uiIndexScrollView;
  Binder _onUpdateIndexItemListener;
  bool _isInit = false;
};
