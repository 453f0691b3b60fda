#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/dungeons/maze/MazeIconLoader.h"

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
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One challenge task of a maze floor: its text, whether it is met, and
// its first reward item (icon and count, the count hidden at 0); the
// reward button opens the item's tooltip.
class UIInstantMazeInfoDungeonChallengeInfoChallengeItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _uncompletedObject, _completedObject, _completeObject, _rewardObject;
  std::vector<engine::Ref<engine::RichTextLabel>> _titleLabels;
  engine::Ref<engine::Image> _rewardIcon;
  engine::Ref<engine::RichTextLabel> _rewardCountLabel;
  engine::Ref<engine::Button> _rewardInfoButton;

  void SetData(const std::string& text, bool isClear,
               const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items);
  void UpdateNewCompleteMission();
  const std::shared_ptr<KVNFCopyClass::InvenItem>& CurInvenItem() const { return _curInvenItem; }
  std::int64_t ItemCount() const { return _itemCount; }
  void OnClickRewardInfo();

 private:
  void Init();
  void SetRewardIcon();

  bool _isInit = false;
  MazeIconLoader _itemImage;
  std::int64_t _itemCount = 0;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _invenItemList;
  std::shared_ptr<KVNFCopyClass::InvenItem> _curInvenItem;
};
