#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

class GameQuickMenuData;

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementSaveColor;
class ElementSaveSprite;
}  // namespace Core::UI::View::Element

namespace Data::Notice {
class TargetNoticeInfo;
}

namespace UI::HUD::Menu {

// One content button of the quick menu: caption, icon, the lock of its
// content, the red dot of its notice keys; a press runs the shortcut node
// registered under its key, else the content-open node.
class UIViewQuickMenuButton : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  static constexpr int kLockMessageLayer = 100;
  // TutorialRegister.CompareValueType.KEY_STRING.
  static constexpr int kCompareKeyString = 2;
  // The tag under which every button is a tutorial target.
  static constexpr const char* kTutorialTag = "d_hud_quick_menu";

  static UIViewQuickMenuButton* Build(const std::string& name, engine::Transform* parent);
  // Any non-empty notice key of the row (but "skill_notice_new" with
  // skipSkillNew) is enabled in the tree.
  static bool AnyRedDotEnabled(const GameQuickMenuData& row, const Data::Notice::TargetNoticeInfo* tree,
                               bool skipSkillNew);

  UIViewQuickMenuButton* Set(std::shared_ptr<const GameQuickMenuData> data, float oneCellSize);
  void RefreshReddot(const Data::Notice::TargetNoticeInfo* target);
  // ITutorialDynamicItem: the row's key for KEY_STRING, else empty.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;

  const GameQuickMenuData* data() const { return _data.get(); }
  bool isLocked() const { return _locked; }
  // The background's saved-sprite index last chosen.
  int backgroundIndex() const { return _backgroundIndex; }

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Button> _lockButton;
  engine::Ref<engine::SceneObject> _reddot;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _name;
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _iconColor;
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _nameColor;
  engine::Ref<Core::UI::View::Element::ElementSaveSprite> _background;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickContent();
  void OnClickLock();

  std::shared_ptr<const GameQuickMenuData> _data;
  float _oneCellSize = 0.0f;
  bool _locked = false;
  int _backgroundIndex = 0;
  engine::EventToken _noticeToken;
};

}  // namespace UI::HUD::Menu
