#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One entry of the stat filter popup: a stat's name (or all stats) with an
// on-off mark; a tap reports the entry's new state to the popup.
class UICollectionStatFilterItem : public engine::Behaviour {
 public:
  using Change = std::function<void(int index, bool isOn)>;

  static engine::SceneObject* Build(engine::Transform* parent, float y);

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::RichTextLabel> _textTitle;
  engine::Ref<engine::SceneObject> _mark;

  void SetData(int index, const std::string& titleKey, Change onChange);
  void SetToggle(bool isOn);
  bool IsOn() const { return _isOn; }
  const std::string& GetTitle() const { return _title; }
  int Index = 0;
  void Press();

 private:
  bool _isOn = false;
  std::string _title;
  Change _onChange;
};
