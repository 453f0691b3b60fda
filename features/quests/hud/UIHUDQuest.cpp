/*
 * Runs the quest panel: quest updates, tower-gauge changes, play starts and auto-play changes
 * arrive through listeners and are passed on to the story and dungeon sections; quest updates and
 * dungeon-mode changes also share out the height between the two again. Listeners added in Init
 * last until OnDestroy, while those of OnEnable go with OnDisable. The show mode, the touch pause
 * and the groggy flag are static, so they are shared by all instances. A slide blocks further mode
 * changes until its tween completes.
 */
#include "features/quests/hud/UIHUDQuest.h"

#include <algorithm>

#include "core/MirelClock.h"
#include "core/play/MirelPlayScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/UIHUDQuestDungeon.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/quests/hud/UIHUDQuestSettle.h"
#include "features/quests/hud/UIHUDQuestStory.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "features/quests/hud/UISimpleQuestRewardPanel.h"
#include "features/quests/model/QuestManager.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/SettingsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr float kWidth = 300.0f;
constexpr float kHeight = 360.0f;
constexpr float kCollapsedX = -260.0f;
}  // namespace

void UIHUDQuest::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({kWidth, kHeight});
  auto* view = root.AddComponent<UIHUDQuest>();
  engine::SceneObject* content = UiParts::Rect(root.transform(), "Content", {kWidth, kHeight});
  view->_content = content;
  engine::SceneObject* story = UiParts::Rect(content->transform(), "UIHUDQuestStory", {kWidth, kHeight});
  view->_uiHUDQuestStory = story->AddComponent<UIHUDQuestStory>();
  UIHUDQuestSection::BuildParts(*view->_uiHUDQuestStory, *story);
  engine::SceneObject* dungeon = UiParts::Rect(content->transform(), "UIHUDQuestDungeon", {kWidth, kHeight});
  view->_uiHUDQuestDungeon = dungeon->AddComponent<UIHUDQuestDungeon>();
  UIHUDQuestSection::BuildParts(*view->_uiHUDQuestDungeon, *dungeon);
  // _titleBar has to exist already, so the label is added after BuildParts.
  view->_uiHUDQuestDungeon->_countLabel =
      UiParts::Label(view->_uiHUDQuestDungeon->_titleBar->transform(), "QuestCount", {70, 30}, {110, 0});
  dungeon->SetActive(false);
  // A marker whose x is where SetShowMode slides the content when collapsing: a shift of 260 on
  // content 300 wide leaves a strip of 40 inside its old area.
  view->_minShowModeTarget = UiParts::Rect(root.transform(), "MinShowModeTarget", {1, 1}, {kCollapsedX, 0});
  engine::SceneObject* lock = UiParts::Rect(root.transform(), "QuestTouchLock", {kWidth, kHeight});
  lock->AddComponent<engine::Image>();
  view->_questTouchLock = lock;
}

void UIHUDQuest::Awake() {
  Init();
  // Starting from the current layout keeps a first SetLayout with the same index from expanding
  // the panel.
  _layoutIndex = SettingsFace::Get().Layout();
}

void UIHUDQuest::Init() {
  // Awake and OnUpdateQuests both come through here; the flag keeps the listeners from being added
  // twice.
  if (_isInit) return;
  _isInit = true;
  for (UIHUDQuestSection* section :
       {static_cast<UIHUDQuestSection*>(_uiHUDQuestStory.Get()), static_cast<UIHUDQuestSection*>(_uiHUDQuestDungeon.Get())}) {
    if (section) section->_uiHUDQuest = this;
  }
  if (_uiHUDQuestStory) _uiHUDQuestStory->sceneObject()->SetActive(true);
  if (QuestManager* quests = QuestManager::Current()) _updateToken = quests->onUpdateQuests.Add(this, &UIHUDQuest::OnUpdateQuests);
  engine::Ref<UIHUDQuest> self(this);
  _towerRewardListen =
      ActorsFace::Get().ListenTowerReward([self](const KVNF::PCTtowerGauge* info, bool init) {
        if (self) self->OnChangedTowerRewaredInfoListener(info, init);
      });
  SetQuestTouchLock(false);
}

void UIHUDQuest::OnChangedTowerRewaredInfoListener(const KVNF::PCTtowerGauge* info, bool /*init*/) {
  constexpr int kOrdealGauge = 2;
  SetQuestDungeonMode(info && info->gauge_type() != kOrdealGauge);
}

void UIHUDQuest::OnPlayStartResListener() {
  const engine::Canvas* hud = UIManager::_HUDCanvas.Get();
  // With the HUD canvas missing or disabled nothing is rebuilt; below, empty sections are left as
  // they are and the dungeon one is listed only in tower mode.
  if (!hud || !hud->enabled()) return;
  if (UIHUDQuestStory* story = _uiHUDQuestStory.Get(); story && story->GetQuestCount() > 0) story->MakeQuestList();
  UIHUDQuestDungeon* dungeon = _uiHUDQuestDungeon.Get();
  if (_isTowerDungeon && dungeon && dungeon->GetQuestCount() > 0) dungeon->MakeQuestList();
}

void UIHUDQuest::OnEnable() {
  engine::Ref<UIHUDQuest> self(this);
  // A token or handle still held means the listener is in place, so a repeated enable adds no
  // second one; OnDisable resets both for the next enable.
  if (!_playStartToken) {
    _playStartToken = MirelPlayScene::EventPlayStartRes().Add([self](const KVNF::sc_channel_playstart_res&) {
      if (self) self->OnPlayStartResListener();
    });
  }
  if (_aiModeHandle == 0) {
    _aiModeHandle = TutorialsFace::Get().AddAIModeChangedListener([self](const std::string& questId) {
      if (self) self->OnChagedAIModeListener(questId);
    });
  }
}

void UIHUDQuest::OnDisable() {
  if (_playStartToken) MirelPlayScene::EventPlayStartRes().Remove(_playStartToken);
  _playStartToken = {};
  // The service may already be withdrawn during teardown, so it is asked for only while provided;
  // the handle is cleared either way.
  if (_aiModeHandle != 0 && FaceSlot<TutorialsFace>::IsProvided())
    TutorialsFace::Get().RemoveAIModeChangedListener(_aiModeHandle);
  _aiModeHandle = 0;
}

void UIHUDQuest::OnChagedAIModeListener(const std::string& autoQuestId) {
  if (_uiHUDQuestStory) _uiHUDQuestStory->OnChagedAIMode(autoQuestId);
  if (_uiHUDQuestDungeon) _uiHUDQuestDungeon->OnChagedAIMode(autoQuestId);
}

void UIHUDQuest::OnDestroy() {
  if (QuestManager* quests = QuestManager::Current(); quests && _updateToken) quests->onUpdateQuests.Remove(_updateToken);
  if (_towerRewardListen != 0 && FaceSlot<ActorsFace>::IsProvided()) ActorsFace::Get().StopListenTowerReward(_towerRewardListen);
  _towerRewardListen = 0;
  _curShowMode = ShowMode::MinShow;
  // Cleared only if it still points here, so another view that has taken the slot keeps it.
  if (UIHUDQuestMission::_uiHUDQuest.Get() == this) UIHUDQuestMission::_uiHUDQuest = nullptr;
}

void UIHUDQuest::OnUpdateQuests() {
  Init();
  if (_uiHUDQuestStory) _uiHUDQuestStory->OnUpdateQuests();
  if (_uiHUDQuestDungeon) _uiHUDQuestDungeon->OnUpdateQuests();
  // Follows the section updates because the split reads the story's quest count.
  SetQuestRectSize(false);
  OnUpdateSettleQuests();
}

void UIHUDQuest::OnUpdateSettleQuests() {
  QuestManager* quests = QuestManager::Current();
  const std::vector<QuestState*>* settle = quests ? quests->GetQuestsByQuestTab("start_settle") : nullptr;
  std::vector<QuestState*> candidates;
  if (settle) {
    for (QuestState* state : *settle) {
      if (state->status() == QuestStat::ACCEPTED || state->status() == QuestStat::COMPLETABLE) candidates.push_back(state);
    }
  }
  if (candidates.empty()) {
    if (UIHUDQuestSettle::IsOpened()) UIHUDQuestSettle::Hide();
    return;
  }
  const int n = static_cast<int>(candidates.size());
  for (int i = 0; i < n; ++i) {
    QuestState* state = candidates[static_cast<std::size_t>(i)];
    // The weight outranks the list position because i stays below n, and equal weights keep their
    // list order. With two candidates, ACCEPTED at 0 gets 0 + 2 * 2 = 4 and COMPLETABLE at 1 gets
    // 1 + 2 * 0 = 1, so the completable quest is shown.
    state->sortValue = i + n * UIHUDQuestDungeon::SortWeight(state->status(), std::string());
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const QuestState* a, const QuestState* b) { return a->sortValue < b->sortValue; });
  if (UIHUDQuestSettle* view = UIHUDQuestSettle::OpenAndGet()) view->SetQuestData(candidates.front());
}

// ---- show modes ----

void UIHUDQuest::Slide(float toX) {
  engine::SceneObject* content = _content.Get();
  if (!content) {
    // With nothing to move there will be no completion callback, so the flag is released here.
    _aniComplete = true;
    return;
  }
  engine::Ref<UIHUDQuest> self(this);
  engine::Tween::MoveLocalX(content->transform(), toX, kSlideSeconds)
      .SetEase(engine::Ease::InOutCubic)
      .SetOnComplete([self] {
        if (self) self->_aniComplete = true;
      });
}

void UIHUDQuest::SetShowMode(ShowMode showMode) {
  // A request during a slide is dropped, not queued, so a caller that depends on the mode has to
  // check IsShowMode afterwards.
  if (!_aniComplete || showMode == _curShowMode) return;
  _curShowMode = showMode;
  engine::SceneObject* content = _content.Get();
  if (content) engine::Tween::Cancel(content->transform());
  if (!content) return;
  engine::Transform* t = content->transform();
  switch (showMode) {
    case ShowMode::ForceMaxShow: {
      // Jumps without a tween, so _aniComplete stays true and the next mode change is accepted at
      // once.
      engine::Vector3 at = t->localPosition();
      at.x = _originPosX;
      t->SetLocalPosition(at);
      break;
    }
    case ShowMode::MinShow:
      _aniComplete = false;
      // Remembers the expanded x before sliding away; MaxShow and ForceMaxShow return to it. With
      // the content at 0 and the marker at -260, collapsing goes to -260 and expanding back to 0.
      _originPosX = t->localPosition().x;
      Slide(_minShowModeTarget ? _minShowModeTarget->transform()->localPosition().x : _originPosX);
      break;
    case ShowMode::MaxShow:
      _aniComplete = false;
      Slide(_originPosX);
      break;
  }
}

bool UIHUDQuest::IsPossibleTouch() const {
  if (InputCameraFace::Get().IsPlaying()) return false;
  // The limit is inclusive: a pause set at 10.0 refuses touches through 11.0.
  if (MirelClock::RealtimeSinceStartup() - _shortTimeTouchDisableStartupTime <= kTouchDisableSeconds) return false;
  return !(_content && engine::Tween::IsTweening(_content.Get()));
}

void UIHUDQuest::SetShortTimeTouchDisable() { _shortTimeTouchDisableStartupTime = MirelClock::RealtimeSinceStartup(); }

void UIHUDQuest::SetQuestTouchLock(bool isLock) { UiParts::Show(_questTouchLock.Get(), isLock); }

// ---- layout and sizes ----

void UIHUDQuest::SetLayout(int index) {
  if (index != _layoutIndex) SetShowMode(ShowMode::MaxShow);
  _layoutIndex = index;
  if (_uiHUDQuestStory) _uiHUDQuestStory->SetChangeLayout(index);
  if (_uiHUDQuestDungeon) _uiHUDQuestDungeon->SetChangeLayout(index);
  SetQuestRectSize(true);
}

void UIHUDQuest::SetQuestDungeonMode(bool isDungeon) {
  _isTowerDungeon = isDungeon;
  if (_uiHUDQuestStory) _uiHUDQuestStory->SetDungeonMode(isDungeon);
  if (_uiHUDQuestDungeon) _uiHUDQuestDungeon->SetDungeonMode(isDungeon);
  SetQuestRectSize(false);
}

void UIHUDQuest::SetQuestRectSize(bool initDefaultHeight) {
  // The base height is kept once measured and taken again only on request, as SetLayout does: a
  // rect 360 high less the spacing of 4 gives 356.
  if (DefaultHeight <= 0 || initDefaultHeight) {
    const engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
    DefaultHeight = (rect ? rect->sizeDelta().y : kHeight) - _contentSpacing;
  }
  UIHUDQuestStory* story = _uiHUDQuestStory.Get();
  UIHUDQuestDungeon* dungeon = _uiHUDQuestDungeon.Get();
  if (!story || !dungeon) return;
  if (!_isTowerDungeon) {
    story->SetQuestRectSize(DefaultHeight);
    dungeon->SetQuestRectSize(DefaultHeight);
    return;
  }
  const float h = story->GetMissionItemHeight();
  const int c = story->GetQuestCount();
  // The story section takes nothing for no quest, one row for one, and for two or more one row
  // plus the offset and padding; the dungeon section gets the rest. With h = 90, padding 10 and
  // DefaultHeight 356, one quest gives 90 and 266, three give 70 + 10 + 90 = 170 and 186.
  const float s = c == 0 ? 0.0f : c == 1 ? h : _DungeonModeAreaOffset + story->GetHeightPadding() + h;
  story->SetQuestRectSize(s);
  dungeon->SetQuestRectSize(DefaultHeight - s);
}

// ---- reward windows ----

bool UIHUDQuest::IsSimpleRewardOpen() { return UISimpleQuestRewardPanel::IsOpened(); }

// A dungeon mission's window is the simple one; the others the full one.
// Closing either lets the next presentation start.
void UIHUDQuest::OpenCompletedReward(const GameQuestData::Ptr& qdata, const EventSquanceParam& param) {
  // Copies param, because the window can call this after OpenCompletedReward has returned. Paths
  // with no row or no view call it at once, or the sequence would stay on this event.
  auto stop = [param] { MirelEventSequanceManager::Stop(param); };
  if (!qdata) return stop();
  if (qdata->quest_id.str().find(QuestManager::kDungeonMarker) != std::string::npos) {
    UISimpleQuestRewardPanel* view = UISimpleQuestRewardPanel::OpenAndGet();
    if (!view) return stop();
    view->SetData(qdata, "sysmsg_dungeonmissioncomplete");
    view->Show(stop, true);
    return;
  }
  UIQuestRewardPanel* view = UIQuestRewardPanel::OpenAndGet(Core::UI::Layer::Contents, {});
  if (!view) return stop();
  view->SetData(qdata, nullptr);
  view->Show(stop, true);
}
