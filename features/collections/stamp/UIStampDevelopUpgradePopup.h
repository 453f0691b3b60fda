#pragma once

#include "data/rows/GameStampData.h"
#include "engine/core/Ref.h"
#include "ui/framework/MirelImage.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The develop tab's upgrade popup for one step of a special skill: the
// skill's value now and after the level shown, the point cost, and the
// button that buys the next level (or tells what is missing: points, the
// stamp level, or the step before).
class UIStampDevelopUpgradePopup : public UIWindow {
 public:

  static UIStampDevelopUpgradePopup* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> TextTitle, TextPrevSpec, TextNextSpec, TextRpAmount, TextOk;
  engine::Ref<engine::SceneObject> TextSpec;
  engine::Ref<engine::Button> ButtonOk, ButtonBg, ButtonClose;
  MirelImage LevelUpSrcIcon;

  void Show(const GameStampData::Ptr& row, int level);
  void Refresh(int level);
  void Hide();
  void OnClickOkButton();
  bool IsShow() const;
  const GameStampData* Row() const { return _stampData.get(); }

 protected:
  // Gives the pictures it shows back.
  void OnDestroy() override;
  void Awake() override;

 private:
  GameStampData::Ptr _stampData;
};
