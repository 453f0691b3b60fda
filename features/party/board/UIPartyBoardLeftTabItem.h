#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/party/board/LeftTabData.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One tab of the party board's left tree: a parent (a floor group or a
// dungeon) with its active or inactive look, or a child (floors, or a
// difficulty with its icon) with its selection line; the lock icon shows a
// locked difficulty. A click calls the listener with the tab.
class UIPartyBoardLeftTabItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _parentObject, _parentActive, _parentInactive;
  engine::Ref<engine::RichTextLabel> _parentText;
  engine::Ref<engine::SceneObject> _childObject, _selectLine;
  engine::Ref<engine::Image> _difficultyIcon;
  engine::Ref<engine::RichTextLabel> _childText;
  engine::Ref<engine::SceneObject> _lockIcon;
  engine::Ref<engine::Button> _button;

  void SetData(bool isParent, bool isSelected, const LeftTabData& data);
  void SetParent(bool isSelected, const std::string& label);
  void SetChild(bool isSelected, const std::string& label, int dungeonLv);
  void SetLockIcon(bool isLock);
  void SetClickItemListener(std::function<void(const LeftTabData&)> callback) {
    _OnClickItemListener = std::move(callback);
  }
  const LeftTabData& Data() const { return _leftTabData; }

 protected:
  void Awake() override;

 private:
  LeftTabData _leftTabData;
  std::function<void(const LeftTabData&)> _OnClickItemListener;
  bool _isInit = false;
};
