#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"
#include "ui/hud/menu/ContentsButtonType.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// One button of the contents menu: the icon and title of a game content,
// its red dot and its lock. A press closes the HUD's quick menu and then
// runs the button's action.
class UIContentsButton : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // TutorialRegister.CompareValueType.KEY_STRING.
  static constexpr int kCompareKeyString = 2;
  // The attribution event written once the pictorial book is unlocked.
  static constexpr int kPictorialBookManualKey = 13;

  static UIContentsButton* Build(const std::string& name, engine::Transform* parent);
  // The title key of a type; empty for a type without one.
  static std::string TitleKey(ContentsButtonType type);
  // The lower-case name of a type ("pictorialbook"); empty for a value
  // outside the types.
  static std::string LowerName(ContentsButtonType type);
  // The icon of a menu index ("..._01.png" for index 0).
  static std::string IconPath(int menuIndex);

  ContentsButtonType ButtonType() const { return _buttonType; }
  void SetData(ContentsButtonType type);
  void SetOnClick(std::function<void()> call) { _onClick = std::move(call); }
  void SetIsReddot(bool active);
  void SetLockIcon(bool is_lock);
  bool IsLocked() const { return _isLock; }
  // ITutorialDynamicItem: the type's lower-case name for KEY_STRING, else -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

  engine::Ref<engine::Button> _actionBtn;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Image> _noticeIconImage;
  engine::Ref<engine::Image> _backImage;
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Image> _iconDisableImage;
  engine::Ref<engine::Image> _lockIconImage;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void LoadIcon(const std::string& path, engine::Ref<engine::Image> image);

  ContentsButtonType _buttonType = ContentsButtonType::Empty;
  std::string _buttonTypeStr;
  std::function<void()> _onClick;
  bool _isLock = false;
};
