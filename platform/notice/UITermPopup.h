#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UIWindow.h"

// The terms agreement popup of the login scene: five sections with
// toggles (terms of use, personal information and the age confirmation are
// required; push and night push go straight into the settings, each choice
// confirmed in the popup's message box with its date), links to the
// sections' pages, select-all, start and close.
//
// The agreement is kept per user under a key made from a keyed hash of the
// user id, never the id itself; an agreement stored under the id is moved
// to the hashed key when it is first read.
class UITermPopup : public UIWindow {
 public:
  static constexpr int kSections = 5;
  static constexpr std::uint32_t ENABLE_DAY_PUSH_ALRAM = 1;
  static constexpr std::uint32_t DISABLE_DAY_PUSH_ALRAM = 2;
  static constexpr std::uint32_t ENABLE_NIGHT_PUSH_ALRAM = 3;
  static constexpr std::uint32_t DISABLE_NIGHT_PUSH_ALRAM = 4;
  static constexpr const char* kAgreePrefix = "TERM_AGREE_POPUP_";
  static constexpr const char* kLegacyAgreeKey = "TERM_AGREE_POPUP";
  static constexpr const char* kDeviceSaltKey = "TERM_AGREE_POPUP_SALT";

  // The popup's object tree under `parent`, inactive.
  static UITermPopup* Build(engine::Transform* parent);

  engine::Ref<engine::RichTextLabel> TitleText;
  std::array<engine::Ref<engine::Toggle>, kSections> SectionToggle;
  std::array<engine::Ref<engine::RichTextLabel>, kSections> SectionText;
  std::array<engine::Ref<engine::Button>, kSections> SectionButton;
  engine::Ref<engine::Button> AgreeButton;
  engine::Ref<engine::RichTextLabel> AgreeButton_Text;
  engine::Ref<engine::Button> StartButton;
  engine::Ref<engine::RichTextLabel> StartButton_Text;
  engine::Ref<engine::SceneObject> Enabled_StartButton;
  engine::Ref<engine::SceneObject> Disabled_StartButton;
  engine::Ref<engine::RichTextLabel> Disabled_StartButton_Text;
  engine::Ref<engine::SceneObject> MessageBox;
  engine::Ref<engine::RichTextLabel> MessageBox_Text;
  engine::Ref<engine::Button> MessageBox_OKButton;
  engine::Ref<engine::RichTextLabel> MessageBox_OKButton_Text;
  engine::Ref<engine::Button> CloseButton;

  bool IsAllSelectableFlag = true;
  std::uint32_t PUSH_ALRAM_FLAG = 0;

  // Remembers the id; whether that user agreed on this device.
  static bool IsAgreedTermPopup(const std::string& userId);
  static bool IsAgreedTermPopup();
  // The preference key of a user's agreement.
  static std::string AgreementKey(const std::string& userId);

  void Show(std::function<void()> onCloseButton, std::function<void()> onStartButton);

  void OnClickedSectionToggle(int section, bool isOn);
  void OnClickedSectionLinkButton(int section);
  void OnClickedAgreeButton();
  void OnClickedStartButton();
  void OnClickedCloseButton();
  void OnClickedMessageBoxOKButton();
  bool CheckMustAgreeSection() const;
  void UpdateStartButtonState();
  bool IsMessageBoxShown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsOn(int section) const;
  void SetOn(int section, bool on);
  void ShowPushMessage(const char* key, std::uint32_t flag);
  void ShowMessage(const char* key);
  engine::Routine StartRoutine_();

  std::function<void()> _OnCloseButtonCallback;
  std::function<void()> _OnStartButtonCallback;
  static inline std::string _UserID;
};
