#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/rows/GameCollectionCategoryData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/collections/model/CollectionManager.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One category card of the collection window's select view: the
// category's title, its completed and total collections and a red dot.
class UICollectionSelectItem : public engine::Behaviour {
 public:
  using Row = std::shared_ptr<const GameCollectionCategoryData>;
  using Click = std::function<void(const Row& row)>;

  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> _textTitle, _textPoint;
  engine::Ref<engine::SceneObject> _redDot;
  engine::Ref<engine::Button> _buttonSelect;
  // The category's own background, made from its row's template under this
  // parent.
  engine::Ref<engine::SceneObject> _backgroundParent, _background;

  void SetData(int index, bool isOnRedDot, Row data, const CollectionManager::CategoryProgressInfo& progressInfo,
               Click onClickEvent);
  void OnClick();
  const Row& Data() const { return _data; }

 private:
  void SetBackground(const std::string& path);

  std::string _backgroundPath;
  int _index = -1;
  Click _OnClickEvent;
  Row _data;
};
