#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/dungeons/ui/popups/DungeonItemCell.h"
#include "ui/framework/UICommonScrollView.h"

namespace KVNF {
class InvenItem;
}  // namespace KVNF
namespace KVNFCopyClass {
class InvenItem;
}  // namespace KVNFCopyClass
namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf
namespace engine {
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

// A horizontal strip of item icons of the maze screens (rewards): one
// icon per item with the normal inventory look; touching one opens the
// item tooltip at the shared tooltip position, which the screen holding the
// strip sets.
class MazeItemStrip : public engine::Behaviour {
 public:
  static MazeItemStrip* Build(engine::Transform* parent, const char* name, engine::Vector2 size,
                              engine::Vector2 position);

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _cellTemplate;

  MazeItemStrip();
  ~MazeItemStrip() override;

  // The items copied in order, and the strip drawn again.
  void SetItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items);
  void Clear();
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& Items() const { return _items; }
  DungeonItemCell* Cell(int index);

 protected:
  void Awake() override;

 private:
  void MakeList();
  void Draw();
  void OnUpdateItem(int index, DungeonItemCell* cell);
  void OnToggle(DungeonItemCell* cell, bool isOn);

  std::unique_ptr<UICommonScrollView<DungeonItemCell>> _list;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _items;
};
