#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "features/quests/dialog/DialogWindowParts.h"
#include "features/quests/dialog/IUIGameDialogBase.h"
#include "ui/framework/UITemplateBehaviour.h"

// A dialog window of type T: a template panel with one default instance
// whose parts live in a DialogWindowParts; showing it first closes the
// other dialog boxes (ShowOthersHidden, per window type).
template <class T>
class UIDialogBase : public KVUI::UITemplateBehaviour<T>, public IUIGameDialogBase {
 public:
  DialogWindowParts parts;

  void Hide() override { parts.Hide(); }
  void Show() override {
    HideOtherDialogs();
    parts.Show();
  }
  bool IsShow() const override { return parts.IsShow(); }
  void Reset() override { parts.Reset(); }
  void SetHideDialogText(bool value) override { parts.SetHideDialogText(value); }
  void SetInteractableQuestFinishBtn(bool value) override { parts.SetInteractableQuestFinishBtn(value); }
  void PlayShowAnimation(float duration, std::function<void()> onComplete) override {
    parts.PlayShowAnimation(duration, std::move(onComplete));
  }
  void SetNickName(const std::string& name) override { parts.SetNickName(name); }
  void ShowQuestAcceptBtn(bool value) override { parts.ShowQuestAcceptBtn(value); }
  void ShowQuestFinishBtn(bool value) override { parts.ShowQuestFinishBtn(value); }
  void ShowButtonImmediatelyText(bool value) override { parts.ShowButtonImmediatelyText(value); }
  void ShowButtonSkip(bool value) override { parts.ShowButtonSkip(value); }
  void ShowButtonNext(bool value) override { parts.ShowButtonNext(value); }
  void SetDialogText(const std::string& str, bool verticalNormalizedPosZero) override {
    parts.SetDialogText(str, verticalNormalizedPosZero);
  }
  void SetVerticalNormalizedPosition(float value) override { parts.SetVerticalNormalizedPosition(value); }
  UIQuestPreviewRewardPanel* GetQuestRewardPanel() override { return parts._uiQuestRewardPanel.Get(); }
  void DoClickSpaceKey() override { parts.DoClickSpaceKey(); }
  void SetAutoNextToggle(bool isShow) override { parts.SetAutoNextToggle(isShow); }
  engine::SceneObject* WindowObject() override { return this->sceneObject(); }

 protected:
  // The small scenario boxes, the simple quest window and the dialog
  // window of the other kind close.
  virtual void HideOtherDialogs() = 0;

  void Awake() override { parts.OnCreate(); }
  void Start() override { parts.OnFirstRun(); }
};
