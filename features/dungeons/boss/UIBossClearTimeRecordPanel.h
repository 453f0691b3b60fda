#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/dungeons/boss/ClearPartyMemberInfo.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

class UIBossClearMembers;
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine
namespace KVNF {
class PCTtowerGauge;
}  // namespace KVNF

// The clear time record after an ordeal boss clear: the cleared floor,
// the party's clear time and its gap to the time-attack record, and the
// party members in the layout of their number. Its close and OK buttons
// hide it; hiding runs the close callback and releases the panel, so each
// showing starts afresh. Main thread only.
class UIBossClearTimeRecordPanel : public UIPanel<UIBossClearTimeRecordPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIBossClearTimeRecordPanel";
  static constexpr const char* kBuilder = "UIBossClearTimeRecordPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  // The layouts the built-in template has: one for each party size up to this.
  static constexpr int kLayouts = 4;
  static inline const engine::Color COLOR_RECORD[2] = {
      engine::Color(16 / 255.0f, 177 / 255.0f, 35 / 255.0f, 1.0f),
      engine::Color(236 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1.0f)};

  engine::Ref<engine::RichTextLabel> _titleText, _clearFloorText, _rankTitleText, _rankClearTimeText,
      _rankClearGapTimeText, _okButtonText;
  engine::Ref<engine::Button> _closeButton, _okButton;
  std::vector<engine::Ref<UIBossClearMembers>> _bossClearMembers;

  UIBossClearTimeRecordPanel();
  ~UIBossClearTimeRecordPanel() override;

  void Show(const KVNF::PCTtowerGauge& clearInfo, std::function<void()> closeCallback);
  void Hide();
  bool IsShow() const;
  const std::vector<ClearPartyMemberInfo>& ClearPartyInfoList() const { return _clearPartyInfoList; }
  UIBossClearMembers* CurrentMembers() const { return _currentMembers.Get(); }

 protected:
  void Awake() override;

 private:
  void SetRecord();
  void SetLayout();

  std::function<void()> CloseEvent;
  std::unique_ptr<KVNF::PCTtowerGauge> _ttowerGaugeInfo;
  engine::Ref<UIBossClearMembers> _currentMembers;
  std::vector<ClearPartyMemberInfo> _clearPartyInfoList;
};
