/*
 * Declares the title-only reward window that closes itself: the constants its template and trail
 * use, the option that places it on the contents layer, and the state of one showing. SetData
 * fills the quest and the trail flag, Show takes the callback, and _playing with _elapsed then
 * drives Update until the window ends.
 */
#pragma once

#include <functional>
#include <string>

#include "data/rows/GameQuestData.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/widgets/rewards/IRewardPopupView.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
}  // namespace engine

// The title-only window of a finished dungeon mission: it plays and closes
// by itself after its time.
class UISimpleQuestRewardPanel : public Core::UI::BaseUIView<UISimpleQuestRewardPanel>, public IRewardPopupView {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Quest/UISimpleQuestRewardPanel";
  static constexpr const char* kBuilder = "UISimpleQuestRewardPanel";
  // Seconds, compared with the frame times summed in Update.
  static constexpr float kTimeLimit = 5.0f;
  // A single reward entry with this item key is enough to turn the trail on.
  static constexpr int kTrailItemKey = 113;
  // The level-up reward trail (REWARD_LEVELUP).
  static constexpr int kTrailDropType = 17;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UISimpleQuestRewardPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // `title` is a string key; empty means "Quest_questEnd".
  void SetData(const GameQuestData::Ptr& questData, const std::string& title);
  void Show(std::function<void()> closeEvent, bool useOpeningSound);
  void Hide();
  // Replaces the callback given to Show; one set before Show is overwritten by it.
  void SetCloseEvent(std::function<void()> callback) { _OnCloseEvent = std::move(callback); }

  engine::Ref<engine::Text> _title;
  engine::Ref<engine::SceneObject> _trailStart;
  engine::Ref<engine::Animator> _animator;
  GameQuestData::Ptr _currentQuestData;
  bool _useEffectTrail = false;
  bool _playing = false;
  // Grows only while _playing is true and starts again from zero in PlayAnimation.
  float _elapsed = 0;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Init();
  void PlayAnimation();
  void OnEndAnimation();
  std::function<void()> _OnCloseEvent;
  bool _isInit = false;
};
