#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/BaseUIView.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::PictorialBook {

class UIPictorialCategoryItem;

// The book's categories with their pictorial points, one item per category
// in key order from 1, redrawn on every update of the category progress.
// It asks for the points once when made.
class UIPictorialCategory : public Core::UI::BaseUIView<> {
 public:
  static UIPictorialCategory* Build(engine::Transform* parent, int itemCount, engine::Vector2 position = {0, 0});

  std::vector<engine::Ref<UIPictorialCategoryItem>> _uiViewCategoryItem;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnProgressUpdate();

  engine::EventToken progressToken_;
  engine::EventToken noticeToken_;
  bool subscribed_ = false;
};

}  // namespace UI::PictorialBook
