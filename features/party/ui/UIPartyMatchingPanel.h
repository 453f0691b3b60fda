#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "net/connector/records/control.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class TweenerMoveUI;
class TweenerScale;

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// Follows the player's waiting entry (a quest, world-map, dungeon, PvP,
// party board or alliance war wait that the server pushes to the local
// player): keeps the newest entry and a waiting state (1 added, 2 updated,
// 3 to 5 removed for reasons 1 to 3, 100 removed for another) and hands
// both to its subscribers. Shown, it names the entry and counts the time
// waited (or left before a deadline), folds to a small button, and cancels
// the wait with the request of the entry's kind. Opened with the play
// scene's HUD, hidden until shown.
class UIPartyMatchingPanel : public Core::UI::BaseUIView<UIPartyMatchingPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Party/UIPartyMatchingPanel";
  static constexpr const char* kBuilder = "UIPartyMatchingPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIPartyMatchingPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  enum class State : int { Open = 0, Fold = 1 };
  static constexpr int kCountElapsed = 1, kCountRemaining = 2;
  // Waiting kinds and the cancel action.
  static constexpr int kPvp = 4, kPartyBoard = 5, kStadiumEntry = 101, kCancel = 2;
  // The PvP stage control's match-search cancel and its match types.
  static constexpr int kMatchSearchCancel = 4, kRankMatch = 1, kFriendlyMatch = 2;
  using Listener = std::function<void(const KVNF::PCControlWaittingEntry* entry, int state)>;

  engine::Ref<engine::SceneObject> _openPanel;
  engine::Ref<engine::Button> _foldedButton;
  engine::Ref<engine::Button> _foldButton;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::RichTextLabel> _titleText;
  std::vector<engine::Ref<engine::RichTextLabel>> _timeTexts;
  // The fold animation of the open panel: its move between the open and
  // the folded places, and its scale between 1 and 0.1.
  engine::Ref<TweenerMoveUI> _tweenMove;
  engine::Ref<TweenerScale> _tweenScale;
  static constexpr float kFoldSeconds = 0.2f;
  static constexpr float kFoldedScale = 0.1f;

  // A listener hears every entry event; with a current entry it hears it
  // at once.
  engine::EventToken Subscribe(Listener listener);
  void Unsubscribe(engine::EventToken token);

  void Show();
  void Hide();
  bool IsShow() const;
  void SwitchState(State state, bool tween);
  // Opening moves the panel out of the folded button growing it, folding
  // the other way; the end shows the folded button after a fold.
  void PlayTweenAnim(bool open);
  void OnCompletedTweenAnim();
  void OnClickFoldingButton();
  void OnClickCancelButton();
  State CurrentState() const { return _state; }
  const KVNF::PCControlWaittingEntry* CurrentEntry() const { return _entry.get(); }
  int WaitingState() const { return _waitingState; }
  // The time labels' text now.
  std::string TimeText() const;

  void EventWaittingEntryAddListener(const KVNF::PCControlWaittingEntry& entry);
  void EventWaittingEntryUpdateListener(const KVNF::PCControlWaittingEntry& entry);
  void EventWaittingEntryDeleteListener(const KVNF::PCControlWaittingEntry& entry, int reasonCode);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void CancelPvpMatchSearch(const std::string& waittingId);
  void Tell();
  void PlaceParts(bool openShown);
  void StopTweens();

  std::unique_ptr<KVNF::PCControlWaittingEntry> _entry;
  int _waitingState = 0;
  engine::Event<const KVNF::PCControlWaittingEntry*, int> _subscribers;
  State _state = State::Open;
  int _timeCountType = kCountElapsed;
  float _entryReceiveStartTime = 0;
  engine::Vector2 _openPosition;
  engine::Vector2 _foldPosition;
  bool _isTweenOpen = false;
  engine::EventToken _addToken, _updateToken, _deleteToken;
  bool _isInit = false;
};
