#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class QuestSubTab;
}
class ButtonCustom;
class UIQuestInfoPanelTabFulfillActiveState;

// A cell of the private quest board's grade list: one grade of repeat
// quests with its selected and unselected looks, the give-up button of an
// active grade and the challenge button of a ready one, with its price in
// quest medals. The challenge is pressable while the player holds the
// price; a press on it while it is not tells the player the medals are
// short. Main thread only.
class UIQuestInfoPanelTabFulfillGradeListItem : public engine::Behaviour {
 public:
  // A new cell's parts under `parent`.
  static UIQuestInfoPanelTabFulfillGradeListItem* Build(engine::Transform* parent);

  void Set(const KVNF::QuestSubTab& subtab);
  void SetSelected(bool selected);
  void SetOnClickSelectButtonListener(std::function<void()> listener) { _onClickSelectButton = std::move(listener); }
  void SetOnClickGiveupButtonListener(std::function<void()> listener) { _onClickGiveupButton = std::move(listener); }
  void SetOnClickChallengeButtonListener(std::function<void()> listener) {
    _onClickChallengeButton = std::move(listener);
  }
  void OnClickChallengeDisableButton();

  engine::Ref<UIQuestInfoPanelTabFulfillActiveState> _activeState;
  engine::Ref<UIQuestInfoPanelTabFulfillActiveState> _inactiveState;
  engine::Ref<engine::Button> _ButtonSelect;
  engine::Ref<engine::Button> _ButtonGiveup;
  engine::Ref<engine::Text> _TextGiveup;
  engine::Ref<ButtonCustom> _ButtonChallenge;
  // Over the challenge button while it is not pressable: takes the press.
  engine::Ref<engine::Button> _ButtonChallengeDisabled;
  engine::Ref<engine::Text> _TextChallenge;
  engine::Ref<engine::Image> _ImageMedalIcon;
  engine::Ref<engine::Text> _TextMedalValue;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void SetChallengeInteractable(bool interactable);
  void LoadMedalIcon(int itemKey);
  void OnLoadMedalIcon(engine::Sprite* sprite);

  std::function<void()> _onClickSelectButton;
  std::function<void()> _onClickGiveupButton;
  std::function<void()> _onClickChallengeButton;
  bool _isInit = false;
  bool _isDestroying = false;
};
