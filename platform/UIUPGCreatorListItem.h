#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/CreatorImageLoader.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Toggle;
class Transform;
}  // namespace engine

// One creator in a creator list: the creator's icon (downloaded from its
// address, the empty icon meanwhile and when none comes), nickname,
// comment and the selection outline. Its toggle's changes go to
// OnToggleChangeEvent with the item's index.
class UIUPGCreatorListItem : public engine::Behaviour {
 public:
  // The item's objects under `parent` (its toggle on the item's object).
  static UIUPGCreatorListItem* Build(engine::Transform* parent);

  engine::Ref<engine::Image> itemIconImg;
  engine::Ref<engine::RichTextLabel> nickNameText;
  engine::Ref<engine::RichTextLabel> commentText;
  engine::Ref<engine::SceneObject> _itemEmptyIcon;
  engine::Ref<engine::SceneObject> selectOutLine;
  int Index = 0;
  std::function<void(int index, bool isOn)> OnToggleChangeEvent;

  UIUPGCreatorListItem();
  ~UIUPGCreatorListItem() override;

  // Downloads the icon at the address unless the item is inactive, has no
  // icon image, or shows (or loads) that address already.
  void SetItemIconURL(const std::string& url);
  void SetNickName(const std::string& nickName);
  void SetComment(const std::string& comment);
  void SetSelectOutLine(bool isActive);

  const std::string& CurrentIconUrl() const { return _iconRoutine.CurrentUrl(); }
  int Downloads() const { return _iconRoutine.Downloads(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Toggle> _toggle;
  CreatorImageLoader _iconRoutine;
};
