#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Shadow;
class Sprite;
class TextBase;
class Toggle;
}  // namespace engine

// One tab of a category tab group: a toggle with caption labels, an icon,
// check and uncheck images, a notice mark and a lock button.
class UICatagoryTabItem : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> acCheckShow;
  engine::Ref<engine::SceneObject> acUnCheckShow;
  engine::Ref<engine::TextBase> Label;
  engine::Ref<engine::TextBase> checkLabel;
  engine::Ref<engine::TextBase> unCheckLabel;
  engine::Ref<engine::Shadow> _textOutline;
  engine::Ref<engine::Image> acTabIcon;
  engine::Ref<engine::SceneObject> acNotice;
  engine::Ref<engine::Image> acCheckImage;
  engine::Ref<engine::Image> acUnCheckImage;
  engine::Ref<engine::Button> itemTabLock;
  engine::Ref<engine::Toggle> toggle;
  std::function<void(int)> OnClickLockEvent;
  bool isLocked = false;
  engine::Color LabelColor = engine::Color::White();

  static const engine::Color DisabledColor;
  static const engine::Color DisabledColor2;
  static const engine::Color _SelectOutlineColor;
  static const engine::Color _NormalOutlineColor;

  // A tab's children, as the tab template makes them (a toggle with a
  // check and an uncheck look, a caption, an icon, a notice mark and a lock).
  static void BuildTemplate(engine::SceneObject& root);

  // The icon path of an inventory tab name (true), "" for "all" (true), or
  // the name itself (false).
  static bool GetIconPathWithInventoryIcon(const std::string& tabName, std::string& path);

  void Init(int index);
  int GetIndex() const { return _index; }
  void SetLock(bool isActive);
  void ShowNotice(bool bShow);
  bool IsNotiActive() const;
  void SetToggleInteractable(bool value);
  void SetToggleOutlineColor(bool active);
  void SetTabIcon(const std::string& tapName);
  void SetCheckImage(const std::string& spriteFullPath, bool isCheckIconNativeSize);
  void SetItemIconSprite(engine::Sprite* sprite, bool isCheckIconNativeSize);
  // The caption's label: Label, else checkLabel, else unCheckLabel.
  engine::TextBase* CaptionLabel() const;

 protected:
  void Awake() override { Init(-1); }
  // The loads still pending for the item's object are dropped.
  void OnDestroy() override;

 private:
  // The check images' previous sprites (each once) go back to the assets,
  // all but `keep`.
  void ReleaseCheckSprites(engine::Sprite* keep);
  int _index = -1;
  bool _isInit = false;
  bool _isShowNotice = false;
  int _checkRequest = 0;
  engine::Color _acTabIconColorBackup = engine::Color::White();
  engine::Color _acCheckImageColorBackup = engine::Color::White();
  engine::Color _acUnCheckImageColorBackup = engine::Color::White();
};
