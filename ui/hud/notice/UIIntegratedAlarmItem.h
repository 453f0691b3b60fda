#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
}  // namespace engine

class MirelIntegratedAlarmData;

// One row of the action center's list: the entry's icon and line, the row
// button and the close button.
class UIIntegratedAlarmItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIIntegratedAlaramItem";

  // The row's children on `root` (which also carries the list item).
  static UIIntegratedAlarmItem* BuildTemplate(engine::SceneObject& root);

  void SetData(const MirelIntegratedAlarmData& alarmData);
  void SetIcon(const std::string& spritePath);

  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::RichTextLabel> _nameText;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _clickBtn;
  std::function<void()> OnClickBtnEvent;
  std::function<void()> OnCloseBtnEvent;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClickClose();
  void ReleaseSprite();

  std::string _iconSpritePath;
};
