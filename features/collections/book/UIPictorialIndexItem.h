#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/collections/book/UIPictorialIndexParent.h"

class UIPictorialIndexChild;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// One cell of the book's index list, drawn as a parent row or a child row.
class UIPictorialIndexItem : public engine::Behaviour {
 public:
  using FoldState = PictorialFoldState;
  using Click = std::function<void()>;
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<UIPictorialIndexParent> PanelParent;
  engine::Ref<UIPictorialIndexChild> PanelChild;

  // A parent row: marked selected when it does not fold and `selected`, or
  // when it is open. monLeftTabIdx is not used.
  void SetParent(const std::string& label, const std::string& iconPath, bool selected, FoldState foldState,
                 Click onClick, long long monLeftTabIdx = 0);
  // A child row. bLastIndex is not used.
  void SetChild(const std::string& label, bool selected, Click onClick, bool bLastIndex = false);
  void SetNoti(bool active, bool isChild);
  void SetNotVisit(bool active);
  bool IsParent() const;
};
