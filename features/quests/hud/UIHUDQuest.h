#pragma once

#include <cstdint>

#include "data/rows/GameQuestData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/EventSquanceParam.h"
#include "ui/framework/OptionAttribute.h"

namespace KVNF {
class PCTtowerGauge;
}
class QuestAutoQuest;
class QuestManager;
class UIHUDQuestDungeon;
class UIHUDQuestStory;

namespace engine {
class SceneObject;
}

// The quest view of the play HUD, beside the party column of the
// quest-and-party block: the story section and, in tower-dungeon mode, the
// tower-dungeon section under it. It rebuilds both whenever the quest store
// announces a change, slides between its expanded and collapsed modes,
// refuses touches for a moment after a quest completion and during cut
// scenes, and keeps the settle button on the quest to hand in.
class UIHUDQuest : public Core::UI::BaseUIView<UIHUDQuest> {
 public:
  enum class ShowMode : int { MaxShow = 0, MinShow = 1, ForceMaxShow = 2 };
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/QuestAndParty/UIHUDQuest";
  static constexpr const char* kBuilder = "UIHUDQuest";
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kTouchDisableSeconds = 1.0f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDQuest", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void OnUpdateQuests();
  // The auto-played quest changed: the sections' auto marks follow it.
  void OnChagedAIModeListener(const std::string& autoQuestId);
  void OnUpdateSettleQuests();
  void SetShowMode(ShowMode showMode);
  bool IsShowMode(ShowMode showMode) const { return _curShowMode == showMode; }
  static ShowMode CurrentShowMode() { return _curShowMode; }
  bool IsPossibleTouch() const;
  void SetLayout(int index);
  void SetQuestDungeonMode(bool isDungeon);
  // The tower reward gauge changed: tower-dungeon mode while a gauge other
  // than the ordeal one runs.
  void OnChangedTowerRewaredInfoListener(const KVNF::PCTtowerGauge* info, bool init);
  // The play started: the sections list their quests again.
  void OnPlayStartResListener();
  void SetQuestRectSize(bool initDefaultHeight);
  void SetQuestTouchLock(bool isLock);
  static void SetShortTimeTouchDisable();
  static void SetActorGroggyState(bool isGroggy) { _isActorGroggy = isGroggy; }
  static bool IsGroggy() { return _isActorGroggy; }
  // Whether the simple quest reward window is open (touches wait for it).
  static bool IsSimpleRewardOpen();
  // The start of the presentation event of a completed tower-dungeon quest.
  static void OpenCompletedReward(const GameQuestData::Ptr& qdata, const EventSquanceParam& param);

  engine::Ref<engine::SceneObject> _content;
  engine::Ref<UIHUDQuestStory> _uiHUDQuestStory;
  engine::Ref<UIHUDQuestDungeon> _uiHUDQuestDungeon;
  engine::Ref<engine::SceneObject> _minShowModeTarget;
  engine::Ref<engine::SceneObject> _questTouchLock;
  float _DungeonModeAreaOffset = 70.0f;
  float _contentSpacing = 4.0f;
  float DefaultHeight = 0;
  float _originPosX = 0;
  bool _aniComplete = true;
  int _layoutIndex = -1;
  bool _isTowerDungeon = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Init();
  void Slide(float toX);
  bool _isInit = false;
  engine::EventToken _updateToken;
  int _aiModeHandle = 0;
  std::uint64_t _towerRewardListen = 0;
  engine::EventToken _playStartToken;

  static inline ShowMode _curShowMode = ShowMode::MinShow;
  static inline float _shortTimeTouchDisableStartupTime = 0;
  static inline bool _isActorGroggy = false;
};
