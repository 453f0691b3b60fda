/*
 * Runs the HUD button of one settlement quest. SetQuestData keeps the quest's id and status
 * instead of its pointer, and the completable check and the touch both work from that pair. A
 * touch sends a completion through the quest manager when the pair allows it, and otherwise looks
 * the quest's row up again to show its description.
 */
#include "features/quests/hud/UIHUDQuestSettle.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/model/QuestManager.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/StringHelpers.h"
#include "util/EngineEventExtensions.h"

using Core::UI::View::Element::ElementToggle;

namespace {
constexpr const char* kTag = "UIHUDQuestSettle";
}

void UIHUDQuestSettle::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({200, 60});
  auto* view = root.AddComponent<UIHUDQuestSettle>();
  view->_buttonAction = UiParts::Button(root.transform(), "buttonAction", {200, 60}, {});
  view->_labels.emplace_back(
      UiParts::Label(view->_buttonAction->sceneObject()->transform(), "Label", {150, 40}, {20, 0}));
  engine::SceneObject* toggle = UiParts::Rect(root.transform(), "ToggleReward", {30, 30}, {-80, 0});
  view->_elementToggleReward = toggle->AddComponent<ElementToggle>();
  view->_elementToggleReward->on = UiParts::Rect(toggle->transform(), "On", {30, 30});
  view->_elementToggleReward->off = UiParts::Rect(toggle->transform(), "Off", {30, 30});
}

void UIHUDQuestSettle::Awake() { Init(); }

// Reached from Awake and from SetQuestData, whichever comes first. The _isInit guard turns later
// calls into no-ops, so the button gets one listener and one touch is handled once.
void UIHUDQuestSettle::Init() {
  if (_isInit) return;
  _isInit = true;
  for (auto& label : _labels) UiParts::SetText(label.Get(), StringsFace::Text("comn_get_reward_button"));
  engine::Ref<UIHUDQuestSettle> self(this);
  EngineEventExtensions::AddListener(
      _buttonAction.Get(),
      [self] {
        if (self) self->OnClickAction();
      },
      UISoundType::ButtonClick);
  if (ElementToggle* toggle = _elementToggleReward.Get()) {
    // The toggle serves as a lamp, not as a control: it takes no input and starts off until a
    // quest is set.
    toggle->Interactable = false;
    toggle->SetToggle(false, false);
  }
}

void UIHUDQuestSettle::Hide() { CloseAll(false); }

void UIHUDQuestSettle::SetQuestData(QuestState* questState) {
  Init();
  // Without a quest the pair is reset before the view closes, so IsQuestCompleteable answers false
  // and OnClickAction returns early on the empty id.
  if (!questState) {
    engine::Log::Error(kTag, "[UIHUDQuestSettle] SetQuestData - questState is null");
    _questId.clear();
    _status = -1;
    Hide();
    return;
  }
  _questId = questState->quest_id();
  _status = questState->status();
  SetRewardToggle(_status == QuestStat::COMPLETABLE);
  engine::Log::Info(kTag, "[UIHUDQuestSettle] SetQuestData - questId : {}, status : {}", _questId, _status);
}

bool UIHUDQuestSettle::IsQuestCompleteable() const { return !_questId.empty() && _status == QuestStat::COMPLETABLE; }

void UIHUDQuestSettle::SetRewardToggle(bool isOn) {
  if (ElementToggle* toggle = _elementToggleReward.Get()) toggle->SetToggle(isOn, false);
}

void UIHUDQuestSettle::OnClickAction() {
  QuestManager* manager = QuestManager::Current();
  if (!manager || _questId.empty()) return;
  if (IsQuestCompleteable()) {
    manager->SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, _questId, 0, nullptr);
    return;
  }
  const GameQuestData::Ptr row = manager->FindQuestParam(_questId);
  if (!row) return;
  std::string desc = row->quest_desc.str();
  std::string lower = StringHelpers::Lower(desc);
  // The description is used as a message key. An empty one, or the word null in any letter case
  // such as "NULL", opens no message.
  if (!desc.empty() && lower != "null") HudFace::Get().OpenTopMessageByKey(desc);
}
