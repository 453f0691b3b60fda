#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/rows/GameSkillStampControlData.h"
#include "data/rows/GameSkillStampControlLevelData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/connector/records/collection_book.pb.h"
#include "net/connector/records/skill.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class ShowUIContentsParam;
class UIStampCarvePanel;
class UIStampDevelopPanel;
namespace engine {
class SceneObject;
}  // namespace engine

// The stamp window, a main content of the contents top bar. A stamp is one
// of the stamp types of the static rows; the player carves (equips) one at
// a time, feeds each stamp to raise its level and develops its special
// skills step by step with the stamp's points. The server keeps every
// value: the window asks for them through the growth requests, keeps the
// last stamp list, the selection and each stamp's learnt special skills,
// and shows them in two tabs, the carve tab and the develop tab, which
// read that state through the window's default instance. It listens to
// the growth replies only while enabled; hiding destroys it, so each
// opening starts afresh.
class UIStampPanel : public KVUI::UITemplateBehaviour<UIStampPanel>, public IMainLayerUIContents {
 public:
  enum class Tab : int { Carve = 0, Develop = 1 };
  struct SkillInfo {
    bool learnt = false;
    GameSkillStampControlData::Ptr control;
    GameSkillStampControlLevelData::Ptr level;
  };

  static constexpr const char* kTemplatePath = "GUI/Templates/CharacterDevelopment/UIStampPanel";
  static constexpr const char* kBuilder = "UIStampPanel";
  static constexpr const char* kEquipSound = "event:/se2d/item/enchant7_progress_02";
  static constexpr int kUiEventValue = 3;
  static constexpr std::int64_t kEquipContext = 0;
  static constexpr std::int64_t kLevelUpContext = 1;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static void Open();

  engine::Ref<UIStampCarvePanel> _uiStampCarvePanel;
  engine::Ref<UIStampDevelopPanel> _uiStampDevelopPanel;
  engine::Ref<engine::SceneObject> acCharacterDevelopmentPanelRoot, acMoveOriginPos, acMoveTargetPos;
  engine::Ref<engine::SceneObject> FullScreenImage, _panelSelectBackGround, _panelDevelopBackGround;

  UIStampPanel();
  ~UIStampPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;

  void SwitchTab(Tab tab);
  void OnClickEquipButtonListener(int stampKey);
  void OnClickLevelUpButtonListener(int stampKey);

  // The learnt special skills of a stamp as last received; none when unknown.
  const std::vector<KVNF::Skill>* GetStampSPSkill(int stampKey) const;
  // Whether the selected stamp has learnt the skill, with the rows of its
  // level (of level 1 when not learnt).
  SkillInfo GetStampSkillInfo(int skillKey) const;
  static SkillInfo GetStampSkillInfo(int skillKey, int skillLevel);

  const KVNF::StampInfo* GetSelectStampInfo() const { return _selectStampInfo ? &*_selectStampInfo : nullptr; }
  void SetSelectStampInfo(const KVNF::StampInfo& info) { _selectStampInfo = info; }
  const KVNF::StampInfo* EquippedStampInfo() const { return _EquippedStampInfo ? &*_EquippedStampInfo : nullptr; }
  Tab CurTab() const { return _curTab; }
  void SetCurTab(Tab tab) { _curTab = tab; }
  int CurSelectStampKey() const { return _curSelectStampKey; }
  void SetCurSelectStampKey(int key) { _curSelectStampKey = key; }
  const KVNF::sc_stamp_list_res* GetStampListRes() const { return _stampListRes ? &*_stampListRes : nullptr; }
  // The last list's entry of a stamp type; none when it is not carved.
  const KVNF::StampInfo* ListedStamp(int stampKey) const;
  bool EnableFullScreenImage() const;
  void SetEnableFullScreenImage(bool on);
  // A routine that runs `action` one frame after it is started on this
  // window (StartRoutine); it ends unrun when the window goes first.
  engine::Routine DoNextFrame(std::function<void()> action);

  void EventSkillListResListener(const KVNF::sc_skill_list_res& msg);
  void EventSkillChangeResListener(const KVNF::sc_skill_change_res& msg);
  void EventStampListResListener(const KVNF::sc_stamp_list_res& msg);
  void EventStampActionResListener(const KVNF::sc_stamp_action_res& msg);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsSelectedStampChange(const KVNF::sc_skill_change_res& msg) const;
  void ApplyChanges(const KVNF::sc_skill_change_res& msg);
  void ShowDevelopTab();
  void RefreshCurrentTab();
  void SetStampNotices(const KVNF::sc_stamp_list_res& msg);

  std::optional<KVNF::StampInfo> _EquippedStampInfo;
  std::optional<KVNF::StampInfo> _selectStampInfo;
  std::optional<KVNF::sc_stamp_list_res> _stampListRes;
  Tab _curTab = Tab::Carve;
  int _curSelectStampKey = -1;
  std::map<int, std::vector<KVNF::Skill>> _dicStampSPSkill;
  engine::EventToken _skillListToken, _skillChangeToken, _stampListToken, _stampActionToken;
  bool _subscribed = false;
  // Whether the develop tab's entry is on the top bar's back stack.
  bool _developBackEntry = false;
};
