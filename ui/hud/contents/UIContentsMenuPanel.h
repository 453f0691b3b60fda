#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/hud/menu/ContentsButtonType.h"
#include "ui/hud/menu/INoticeUpdate.h"

class GameContentsMapData;
class UIContentsButton;

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The contents menu: a HUD panel that slides in from the right with one
// button per game content and an option button. A button shows its
// content's lock and red dot; a press on an unlocked one opens the
// content's screen, on a locked one the content's opening condition. A
// release of the pointer outside the panel closes it (but not while a
// forced tutorial plays).
class UIContentsMenuPanel : public Core::UI::BaseUIView<UIContentsMenuPanel>, public Data::Notice::INoticeUpdate {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIContentsMenuPanel";
  static constexpr const char* kBuilder = "UIContentsMenuPanel";
  static constexpr int kLockMessageLayer = 100;
  static constexpr float kLockMessageSeconds = 3.0f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIContentsMenuPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // The menu's buttons, in order.
  static const std::array<ContentsButtonType, 13> _commonContensMenuList;
  // The index of a type in the menu, -1 when it has no button there.
  static int GetContentsMenuIndex(ContentsButtonType type);
  // The name of the content type whose first-level row locks a button.
  static std::string ContentTypeName(ContentsButtonType type);
  static std::shared_ptr<GameContentsMapData> FindFirstContentsMapData(ContentsButtonType type);
  // No first-level row, or that row is unlocked.
  static bool IsActiveBtn(ContentsButtonType type);
  // The opening condition of a locked content on the common top line.
  static void ShowOpeningCondition(ContentsButtonType type);

  void UpdateBtnStatus();
  void ShowNotice(ContentsButtonType type, bool bShow);
  void NoticeUpdate(Data::Notice::TargetNoticeInfo* dataSource) override;
  void OnInstanceDungeonButtonClicked();
  void OnServantManagementButtonClicked();
  engine::Routine OnOpenAnimation() override;
  engine::Routine OnCloseAnimation() override;

  const std::vector<engine::Ref<UIContentsButton>>& Contents();

  engine::Ref<engine::SceneObject> _rootObject;
  engine::Ref<engine::Button> _optionBtn;
  engine::Ref<engine::Text> _optionLabel;
  engine::Ref<engine::Transform> _moveRoot;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnClickContent(ContentsButtonType type);
  void OnClickOption();
  bool IsReleasedOutside() const;
  void SlideMoveRoot(float from, float to, float seconds, bool open);

  std::vector<engine::Ref<UIContentsButton>> _contents;
  bool _contentsFound = false;
  engine::EventToken _noticeToken;
  bool _noticeSubscribed = false;
  int _conditionListener = 0;
};
