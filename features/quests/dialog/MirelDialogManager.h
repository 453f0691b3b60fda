#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/quests/dialog/MirelDialogEmotion.h"
#include "features/quests/dialog/MirelDialogSound.h"
#include "net/connector/records/quest.pb.h"

class IUIGameDialogBase;
class NPCSceneData;
class QuestAutoQuest;
class QuestManager;
class QuestState;

namespace engine {
class SceneObject;
class Sprite;
}

// Plays the conversations between the player and the NPCs of the field:
// the accept dialog of a quest, ending in its accept button; the complete
// dialog of a completable quest, ending in its finish button (and the
// reward choice where the quest offers one); the post-accept lines, handed
// to the small scenario box; and a plain free-talk line. A dialog is shown
// inside the NPC interaction menu, which owns the opening and closing of
// the NPC screen and is plugged in through the hooks. One page at a time:
// its camera cut scene, speaker, talk marker, sound, emotions and facing,
// then the text with a typewriter; the buttons follow the text. Accept and
// complete go out through the quest store; a completion chains the
// follow-up quest. Actors are named by instance id. The single instance is
// the one made last (GetDefault). Main thread only; Update runs once per
// frame.
class MirelDialogManager {
 public:
  static constexpr const char* kStatAccept = "Accept";
  static constexpr const char* kStatComplete = "Complete";
  static constexpr const char* kStatPostAccept = "PostAccept";
  static constexpr const char* kTalkMarkerPath = "FX/common00/emotion_fx/eff_nowtalk.template";
  static constexpr float kTextInterval = 0.023f;
  static constexpr float kAutoControlSeconds = 2.0f;
  static constexpr float kCompletionHideSeconds = 10.0f;
  static constexpr float kCameraViewWait = 0.1f;

  // The NPC interaction menu and its neighbours, as the menu's owner plugs
  // them in; without them the dialog plays with no menu.
  struct Hooks {
    // The portrait sprite of a speaker's actor key (the NPC interaction's
    // portrait cache), for the small dialog boxes.
    std::function<engine::Sprite*(int actorKey)> portraitOf;
    std::function<bool()> isMenuShown;
    std::function<void(std::function<void()> onHide, float showDelay)> showMenu;
    // ShowUI(actor, isQuestStart, out isDirectMenu): the answer is isDirectMenu.
    std::function<bool(std::optional<std::int64_t> actor, bool isQuestStart)> showMenuUI;
    std::function<void()> hideMenuUI;
    std::function<void()> hideMenu;
    // NPCInteractionManager.GetNPCTalk.
    std::function<std::string(int actorKey)> getNPCTalk;
    // NPCInteractionManager.SetQuestInfo(actor, questId).
    std::function<void(std::int64_t actor, const std::string& questId)> setQuestInfo;
    // UINPCInteractionSimple.Show(questId): none when the window does not
    // exist, else whether it showed.
    std::function<std::optional<bool>(const std::string& questId)> showSimpleWindow;
    // The small scenario box with the post-accept rows of a quest and stat.
    std::function<void(const std::string& questId, const std::string& questStat)> showPostAccept;
    // UINPCInteractionMenu.IsOpenQuestDialog.
    std::function<void(bool)> setOpenQuestDialog;
    // UIHUDQuest.SetShortTimeTouchDisable: the quest HUD takes no touch for
    // a moment (a hand-in must not be followed by a stray quest tap).
    std::function<void()> lockQuestHudTouches;
  };
  Hooks hooks;

  MirelDialogManager(QuestManager& manager, QuestAutoQuest& autoQuest);
  ~MirelDialogManager();
  MirelDialogManager(const MirelDialogManager&) = delete;
  MirelDialogManager& operator=(const MirelDialogManager&) = delete;

  static MirelDialogManager* GetDefault();

  bool IsShow() const;
  void PlayDialogByActor(std::int64_t actor);
  void PlayDialogByQuestID(const std::string& quest_id, std::optional<std::int64_t> actor);
  void PlayDialog(const std::string& occurType, const std::string& questId, std::optional<std::int64_t> actor);
  void SetDefaultNPCTalk(int actorKey);
  void CheckNextQuest(const std::string& quest_id);
  // The simple quest window offers the quest, at once or, while a cut
  // scene plays, once it stops; a window that refuses it leaves the accept
  // request to be sent directly.
  void ShowNPCInteractionSimple(const std::string& questId);
  void StopQuestDialog();
  void HideEvent();
  void Clear(bool isRelease);
  void StopHideTimer();
  void DoClickSpaceKey();
  void ReleaseTalkEffect();
  // Typewriter, camera waits and the auto-advance of the frame.
  void Update(float dt);

  // The window callbacks.
  void OnQuestStart();
  void OnQuestComplete();
  void OnSkipEvent();
  void OnNextEvent();
  void OnShowDirectPlayTextEvent();
  // The cut-scene player started a page's camera cut scene.
  void SetCameraViewTarget();

  bool IsCompletedQuest() const { return _isCompletableQuest; }
  const std::string& CurrentQuestId() const { return _currentQuestId; }
  const std::shared_ptr<NPCSceneData>& CurrentNPCSceneData() const { return _currentNPCSceneData; }
  std::optional<std::int64_t> CurrentFocusActor() const { return _currentFocusActor; }
  int CurrentFocusActorKey() const { return _currentFocusActorKey; }
  IUIGameDialogBase* DialogWindow() const;
  // The client status of a quest; none without a state.
  std::optional<int> QuestStatus(const std::string& questId) const;
  // The quest's client state, or none.
  const QuestState* GetQuest(const std::string& questId) const;
  // The quest is in the server's list of handed-in quests.
  bool IsCompletedQuestList(const std::string& questId) const;
  std::size_t RemainingPages() const { return _lstNPCSceneCurrentData.size(); }
  bool IsTyping() const { return _textRunning; }
  MirelDialogEmotion& Emotion() { return _emotion; }
  engine::SceneObject* TalkEffect() const { return _headTalkEffect.Get(); }

 private:
  void StartQuest(const std::string& quest_id, std::optional<std::int64_t> actor);
  void _StartQuest();
  void ExcuteNPCSceneData(bool isLast);
  void ApplyNPCSceneDataUI();
  void ShowHeadTalkEffect(std::optional<std::int64_t> speaker);
  void RotateTowards(int turnValue, int targetValue, std::optional<std::int64_t> pc);
  void PlayText(const std::string& source, bool isTextAnimation);
  void TextStep(float frameTime);
  void FinishTextShowAnim();
  void EnableAcceptPanel();
  void UpdateDialogBtns(int state);
  bool CheckSelectItem() const;
  void ShowSelectItemWnd();
  void CheckAutoControlQuest();
  void CheckStartPostAcceptDialog();
  void OnQuestCompleteAnswer(const std::string& questId, int result, int action);
  void UseWindow(bool scenario);
  bool IsLastPage() const { return _lstNPCSceneCurrentData.empty(); }
  static bool IsAppLeaving();

  QuestManager& manager_;
  QuestAutoQuest& autoQuest_;
  std::string _currentQuestId;
  std::string _tempText;
  std::string _autoControlQuestTimerHash;
  int _currentFocusActorKey = 0;
  std::optional<std::int64_t> _currentFocusActor;
  bool _isCompletableQuest = false;
  int _autoQuestControlBtn = 0;
  std::vector<std::shared_ptr<NPCSceneData>> _lstNPCSceneAcceptData;
  std::vector<std::shared_ptr<NPCSceneData>> _lstNPCSceneCompleteData;
  std::vector<std::shared_ptr<NPCSceneData>> _lstNPCScenePostAcceptData;
  std::vector<std::shared_ptr<NPCSceneData>> _lstNPCSceneCurrentData;
  std::shared_ptr<NPCSceneData> _currentNPCSceneData;
  MirelDialogSound _sound;
  MirelDialogEmotion _emotion;
  bool _scenarioWindow = false;
  bool _hasWindow = false;
  std::string _delayNpcDataUniqueID;
  float _cameraWait = -1.0f;
  engine::Ref<engine::SceneObject> _headTalkEffect;
  bool _talkEffectLoading = false;
  std::optional<std::vector<KVNF::RewardSelectInfo>> _lstRewardSelectInfo;
  std::string _hideTimerHash;
  // The typewriter.
  bool _textRunning = false;
  std::string _textSource;
  float _textPosition = 0.0f;
  int _textLength = 0;
  int _textStartFrame = -1;
  // The frame of a show-all; the text scrolls to its end in the next one,
  // once the label has laid the whole text out (-1: none pending).
  int _scrollToEndFrame = -1;
  bool _alive = true;
  std::shared_ptr<bool> _life = std::make_shared<bool>(true);
};
