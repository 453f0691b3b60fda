/*
 * Joins three roles in one class: a view the manager can open, the display the popup logic writes
 * to, and the host it asks about the rest of the client. BuildTemplate fills the element
 * references, while the logic object is made in Awake and released in OnDestroy. The overrides
 * work on the current references at each call, so the logic needs no knowledge of the element
 * tree.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/IAssetBundleDownloadPopupView.h"
#include "assets/UIAssetBundleDownloadPopup.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

// The in-game download's progress popup as a view of the layered view
// manager: it holds the template's elements and hands them, with the
// client's texts, probes and way out, to the popup's logic
// (ASSETBUNDLE::DOWNLOAD::UIAssetBundleDownloadPopup), whose life it
// forwards. The asset loader's face opens it by name.
class UIAssetBundleDownloadPopupView : public Core::UI::BaseUIView<UIAssetBundleDownloadPopupView>,
                                      public ASSETBUNDLE::DOWNLOAD::IAssetBundleDownloadPopupView,
                                      public ASSETBUNDLE::DOWNLOAD::IAssetBundleDownloadPopupHost {
 public:
  // Used both to register the template and in ViewOption, so the two names cannot drift apart.
  static constexpr const char* kViewName = "UIAssetBundleDownloadPopup";

  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kViewName,
            .Path = ASSETBUNDLE::DOWNLOAD::UIAssetBundleDownloadPopup::kTemplatePath,
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  // The template's builder (under kViewName) and the view class.
  static void Register();
  static void BuildTemplate(engine::SceneObject& root);

  // A list because more than one element closes the popup: the corner button and the dim.
  std::vector<engine::Ref<engine::Button>> _buttonClose;
  engine::Ref<engine::RectTransform> _rectFrameRoot;
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;
  engine::Ref<engine::SceneObject> _sceneObjectInfo;
  engine::Ref<engine::RichTextLabel> _richTextLabelDesc;
  engine::Ref<engine::Image> _imageGuage;
  engine::Ref<engine::RichTextLabel> _richTextLabelSpeed;
  engine::Ref<engine::RichTextLabel> _richTextLabelRemainTime;
  // The running mascot; the client's own template has none.
  engine::Ref<engine::Animator> _animatorZozivori;
  engine::Ref<engine::RichTextLabel> _richTextLabelMessage;
  engine::Ref<engine::SceneObject> _sceneObjectButtons;
  engine::Ref<engine::Button> _buttonCancel;
  engine::Ref<engine::RichTextLabel> _richTextLabelCancel;
  engine::Ref<engine::Button> _buttonOk;
  engine::Ref<engine::RichTextLabel> _richTextLabelOk;

  // Null before Awake and after OnDestroy. The view keeps ownership, so callers must not delete
  // the pointer or hold it beyond that time.
  ASSETBUNDLE::DOWNLOAD::UIAssetBundleDownloadPopup* popup() { return popup_.get(); }

  // IAssetBundleDownloadPopupView
  void SetText(Label label, std::string_view text) override;
  void SetGauge(float fill) override;
  void SetInfoActive(bool active) override;
  // Switches the dim along with the corner button, since both are in _buttonClose.
  void SetCloseButtonsActive(bool active) override;
  // Acts on the parent of the cancel and OK buttons; their own switches below keep the state they
  // were given.
  void SetButtonGroupActive(bool active) override;
  void SetCancelButtonActive(bool active) override;
  void SetOkButtonActive(bool active) override;
  void SetRootAnchoredPosition(const engine::Vector2& position) override;
  bool HasAnimator() const override;
  void PlayAnimator(std::string_view state) override;
  void SetClickHandlers(ClickHandlers handlers) override;

  // IAssetBundleDownloadPopupHost
  std::string Text(std::string_view key) override;
  bool IsPlaySceneLoaded() override;
  bool IsPlayTouchBlocked() override;
  bool IsPartyInvitationShowing() override;
  bool IsFindUserPopupShowing() override;
  bool IsTutorialPlaying() override;
  void CloseAllPopups() override;
  void ExitGame() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Null when the template has no such label; SetText then does nothing.
  engine::RichTextLabel* LabelOf(Label label);

  // Must not outlive the view it was given references to, which is why the view owns it and
  // releases it in OnDestroy without waiting for the destructor.
  std::unique_ptr<ASSETBUNDLE::DOWNLOAD::UIAssetBundleDownloadPopup> popup_;
};
