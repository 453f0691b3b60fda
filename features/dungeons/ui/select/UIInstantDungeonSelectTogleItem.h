#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One entry of the instant dungeon menu: its title, info button, notice
// mark, entrance button and the lock cover with the condition that opens
// it. The entrance button reports the entry's dungeon group key to the
// entrance callback, when one is set.
class UIInstantDungeonSelectTogleItem : public engine::Behaviour {
 public:
  static UIInstantDungeonSelectTogleItem* Build(engine::Transform* parent, const char* name, engine::Vector2 position);

  engine::Ref<engine::RichTextLabel> _titleText, _entranceBtnText, _needOpenText;
  engine::Ref<engine::Button> _infoBtn, _entranceBtn;
  engine::Ref<engine::SceneObject> _notiIconImg, _lockStatus;
  int _dungeonGroupKey = 0;
  std::function<void(int)> _onChangedValue;

  void SetTitleText(const std::string& text);
  void SetLock(bool locked);
  void SetNoti(bool show);
  // The flag changes nothing: the cover decides whether the text is seen.
  void SetNeedOptionText(const std::string& text, bool isShow);
  void SetDungeonGroupKey(int key) { _dungeonGroupKey = key; }
  void SetInfoBtnEvent(std::function<void()> action);
  // The entrance button's press.
  void OnClickEntrance();

 protected:
  void Start() override;
};
