#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/quests/npc/NPCInteractionMenuParam.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"
#include "util/MirelObjectPool.h"

class UIActionMenuContent;

namespace engine {
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine

// The screen of an NPC conversation, a main content of the contents top
// bar: a column of the NPC's action buttons with its quest list stacked
// above, and the NPC's name as the bar's title. It shows what the menu
// controller gives it and reports presses back; hiding it (for whatever
// reason) runs the hide callback it was opened with and the controller's
// HideEvent. Main thread only.
class UINPCInteractionMenu : public KVUI::UITemplateBehaviour<UINPCInteractionMenu>,
                             public IMainLayerUIContents,
                             public MirelNetworkLifetime {
 public:
  static const MirelNetworkMethodTable<UINPCInteractionMenu>& NetworkMethods();
  // The death-penalty button is pressable exactly while the debuff is on.
  void On_sc_delete_debuff_passiveskill_by_npc_res(AGENTTYPE agent, std::int64_t context,
                                                   const KVNF::sc_delete_debuff_passiveskill_by_npc_res& msg);
  UIActionMenuContent* DeathPenaltyButton() const { return _deathPanaltyContent.Get(); }
  static constexpr const char* kTemplatePath = "GUI/Templates/ActionMenu/UINPCInteractionMenu";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  // True while a quest dialog opened from the NPC menu runs.
  static inline bool IsOpenQuestDialog = false;
  static void ClearVariables() { IsOpenQuestDialog = false; }

  engine::Ref<engine::SceneObject> _npcContentPanel;
  // The action button template under the panel; it serves from the pool
  // as well.
  engine::Ref<UIActionMenuContent> _npcContentMenuObject;
  // The quest list's scroll area (its object) and the entry template under
  // its content.
  engine::Ref<engine::SceneObject> _questList;
  engine::Ref<engine::ScrollRect> _qeustScrollRect;
  engine::Ref<UIActionMenuContent> _questMenuObject;
  engine::Ref<engine::SceneObject> _btns;
  // The tower entry button's entrance time limit line.
  engine::Ref<engine::SceneObject> _dungeonTimeLimit;
  engine::Ref<engine::RichTextLabel> _dungeonTimeLimitText;
  float _disableButtonAhpla = 0.5f;
  engine::Color _questButtonColorArray[3] = {
      {1.0f, 0.78431374f, 0.27450982f, 1.0f}, {0.27450982f, 0.7058824f, 1.0f, 1.0f}, {0.23529412f, 1.0f, 0.49019608f, 1.0f}};

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void SetData(const NPCInteractionMenuParam& param);
  bool IsShow() const;
  void SetActiveMainUI(bool bShow);
  void PlayShowChildWndAnimation(bool bShow);

  const std::vector<engine::Ref<UIActionMenuContent>>& Buttons() const { return _uiActivatedMenuButtonList; }
  // The shown action button of that ability; null without one.
  UIActionMenuContent* ButtonOf(const std::string& ability) const;
  // The quest entries bound now, in list order (entry 0 at the bottom).
  std::vector<engine::Ref<UIActionMenuContent>> QuestEntries() const;
  UIActionMenuContent* GotoDungeonButton() const { return _gotoDungeonBtn.Get(); }
  // Shows the entrance time limit and counts it down; at its end the line
  // goes and the tower entry button can be pressed.
  void PlayDugeonTimeLimit(float remain);

 protected:
  void Awake() override;
  // While enabled the menu keeps the NPC talk hiding on and stops the d-pad.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The pool makes its buttons four at a time, at creation and whenever it
  // runs empty: cleared, hidden, under the template's parent.
  static constexpr int kButtonPoolBatch = 4;
  engine::Ref<UIActionMenuContent> MakePoolButton();
  static void RegisterTutorialTarget(UIActionMenuContent& button);
  UIActionMenuContent* TakeButton();
  void ClearButtons();
  void CreateActionMenu();
  void FillQuestList();
  void UpdateQuestListItem(std::size_t index, UIActionMenuContent& target);
  void ResetScreen();

  NPCInteractionMenuParam _npcInteractionMenuParam;
  std::function<void()> _onHideEvent;
  std::vector<engine::Ref<UIActionMenuContent>> _uiActivatedMenuButtonList;
  std::unique_ptr<UICommonScrollView<UIActionMenuContent>> _uiQuestScrollView;
  std::unique_ptr<MirelObjectPool<engine::Ref<UIActionMenuContent>>> _uiMenuButtonPool;
  engine::Ref<UIActionMenuContent> _deathPanaltyContent;
  engine::Ref<UIActionMenuContent> _gotoDungeonBtn;
  std::string _dungeonTimeLimitHash;
};
