#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Transform;
class Text;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementSaveSprite;
}

namespace KVNFCopyClass {
class InvenItem;
}

namespace Shortcut::Popup {
class UIPopupOpen;
}

class GameSmStoneData;

// The section below a soul-stone piece's item tooltip: the pieces held
// against the pieces a summon needs, the magic stones held against its
// cost, and a button that moves the player to the summoning place (the
// actor of two system values), offered once both suffice and the summon
// content is open; while the content is locked the button tells how it
// opens.
class UIItemTootipSubServant : public Core::UI::BaseUIView<UIItemTootipSubServant> {
 public:
  static constexpr const char* kBuilder = "UIItemTootipSubServant";
  static constexpr const char* kContent = "guardian_go_summon";
  static constexpr int kFastMoveItem = 7000;
  // The system value rows naming the summoning place's stage and actor.
  static constexpr int kTargetSuidRow = 269;
  static constexpr int kTargetActorRow = 270;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Inventory/UIItemTootipSubServant",
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // Opens the section under `parent` for a piece with a summon-stone row
  // whose servant is not owned or can be bought, and fills it; its object,
  // or none.
  static engine::SceneObject* OpenFor(const KVNFCopyClass::InvenItem& item, engine::Transform* parent);

  engine::Ref<engine::Text> _titleText, _descText, _soulStoneText, _magicStoneText, _buttonText;
  engine::Ref<engine::Slider> _soulStoneSlider, _magicStoneSlider;
  engine::Ref<engine::Button> _summonButton;
  engine::Ref<Core::UI::View::Element::ElementSaveSprite> _background;
  engine::Ref<engine::SceneObject> _reddot;

  UIItemTootipSubServant* Set(const KVNFCopyClass::InvenItem& item, const GameSmStoneData& row);
  void OnClickSummon();
  // The move question, not yet opened: walk there or use a fast-move item
  // (free up to the free-move level).
  static std::shared_ptr<Shortcut::Popup::UIPopupOpen> MovePopup();
  bool IsOpenContents() const { return _isOpenContents; }
  bool IsSummonable() const { return _isSummonable; }
  int BackgroundIndex() const { return _backgroundIndex; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetBackground(int index);
  static void SendMove(int moveType);
  // Asks the move question. Its window, once open, joins the item tooltip's
  // extra inside area while the tooltip shows (its touches then keep the
  // tooltip open) and leaves it when the question closes.
  void OpenMovePopup();
  void AdoptMoveWindow();

  // The move question's window once adopted; shared with its close callback,
  // which may run after this section is gone.
  std::shared_ptr<engine::Ref<engine::SceneObject>> _moveWindow;
  bool _awaitingMoveWindow = false;
  int _popupWindowsBefore = 0;

  bool _isOpenContents = false;
  bool _isSummonable = false;
  int _backgroundIndex = -1;
};
