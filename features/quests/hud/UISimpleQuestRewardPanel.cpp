/*
 * Runs a reward window that shows only a title and closes itself. SetData begins the reward
 * window's session and decides whether a trail will fly, Show stores the close callback and starts
 * the animation, and Update waits for the end, which leads through OnEndAnimation to Hide. SetData
 * has to come before Show, because PlayAnimation reads the trail flag and OnEndAnimation the quest
 * that it stored.
 */
#include "features/quests/hud/UISimpleQuestRewardPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/QuestRewardWindow.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/model/QuestManager.h"
#include "services/CombatFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

void UISimpleQuestRewardPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({480, 80});
  auto* view = root.AddComponent<UISimpleQuestRewardPanel>();
  view->_title = UiParts::Label(root.transform(), "Title", {480, 60}, {});
  view->_trailStart = UiParts::Rect(root.transform(), "TrailStart", {1, 1}, {0, -20});
  view->_animator = root.AddComponent<engine::Animator>();
}

void UISimpleQuestRewardPanel::Awake() { Init(); }

void UISimpleQuestRewardPanel::Init() {
  // Both Awake and SetData call Init; the flag keeps an Awake that comes later from putting the
  // default title over the one SetData has set.
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(_title.Get(), StringsFace::Text("Quest_questEnd"));
}

void UISimpleQuestRewardPanel::SetData(const GameQuestData::Ptr& questData, const std::string& title) {
  Init();
  // A null quest leaves the title, trail flag and quest of an earlier call as they were, and Begin
  // is not reached.
  if (!questData) {
    engine::Log::Error("Quests", "Quest is Null");
    return;
  }
  const std::string questId = questData->quest_id.str();
  QuestRewardWindow::Begin(&questId);
  _currentQuestData = questData;
  UiParts::SetText(_title.Get(), StringsFace::Text(title.empty() ? "Quest_questEnd" : title));
  // Reset for every quest, since the loop below can only turn it on; with no manager or no known
  // reward it stays false.
  _useEffectTrail = false;
  QuestManager* manager = QuestManager::Current();
  if (const KVNF::RewardInfo* reward = manager ? manager->GetQuestReward(questId) : nullptr) {
    for (const KVNF::InvenItem& record : reward->item()) {
      if (record.item().key() == kTrailItemKey) _useEffectTrail = true;
    }
  }
}

void UISimpleQuestRewardPanel::Show(std::function<void()> closeEvent, bool useOpeningSound) {
  if (useOpeningSound) EngineEventExtensions::Play(UISoundType::QuestComplete);
  _OnCloseEvent = std::move(closeEvent);
  sceneObject()->SetActive(true);
  PlayAnimation();
}

// The animator runs its rest state; the reward trail leaves the window when
// the quest's rewards hold the trail's item.
void UISimpleQuestRewardPanel::PlayAnimation() {
  engine::Animator* animator = _animator.Get();
  if (animator) animator->SetEnabled(true);
  CombatFace& combat = CombatFace::Get();
  if (_useEffectTrail && combat.HasSkillHud()) {
    engine::SceneObject* start = _trailStart.Get();
    combat.SetTrail(kTrailDropType, start ? start->transform()->position() : sceneObject()->transform()->position());
  }
  if (animator) animator->Play(QuestRewardWindow::kRestState, 0);
  _elapsed = 0;
  _playing = true;
}

// The window finishes when its animator's state has played out, or at the
// latest when its time limit has passed (an animator without a controller
// plays nothing).
void UISimpleQuestRewardPanel::Update() {
  if (!_playing) return;
  _elapsed += engine::Time::deltaTime();
  const engine::Animator* animator = _animator.Get();
  // normalizedTime is measured in lengths of the state, so 1.0 means one full pass whatever the
  // clip's duration.
  const bool played =
      animator && animator->runtimeAnimatorController() && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
  if (played || _elapsed >= kTimeLimit) OnEndAnimation();
}

void UISimpleQuestRewardPanel::OnEndAnimation() {
  // Cleared before Hide, so Update stops counting even when Hide returns early.
  _playing = false;
  QuestRewardWindow::Finish(_currentQuestData.get());
  Hide();
}

void UISimpleQuestRewardPanel::Hide() {
  // When End returns false, the close callback, the tooltip reset and Close are all skipped.
  if (!QuestRewardWindow::End()) return;
  _playing = false;
  QuestRewardWindow::RunOnce(_OnCloseEvent);
  TooltipsFace::Get().ClearTooltipPosition();
  Close();
}

void UISimpleQuestRewardPanel::OnDisable() { WidgetsFace::Get().SetPlayingRewardWnd(false); }
