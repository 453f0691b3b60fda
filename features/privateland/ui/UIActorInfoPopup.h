#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class UIActorModelViewPanel;

namespace KVNFCopyClass {
class InvenItem;
}

namespace UI::PrivateLand {

// The mannequin popup: a 3D model of the mannequin wearing its items, the
// equipment slots with the items it wears, and in the own land the buttons
// that change the worn set or take everything off. The close button and
// the background close it. While it shows, the shared item tooltips open
// at its tooltip anchor. Main thread only.
class UIActorInfoPopup : public Core::UI::BaseUIView<UIActorInfoPopup> {
 public:
  static constexpr const char* kBuilder = "UIActorInfoPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIActorInfoPopup",
            .Path = "GUI/Templates/PrivateLand/UIActorInfoPopup",
            .Layer = Core::UI::Layer::Popup,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr int kSlotCount = 9;
  static constexpr const char* kModelNpcTypeKey = "thumbnail_mannequin";

  // Shows the mannequin's items; both buttons are interactable only in the
  // player's own land.
  void ShowMannequinPopup(std::int64_t actor, const std::vector<KVNF::InvenItem>& lstItem, bool isMine);
  // What the change and take-off-all buttons do for the shown mannequin. A
  // new handler replaces the earlier one: handlers added up over repeated
  // showings would send one request per showing on a single tap.
  void SetOnClickChangeEquipItemBtn(std::function<void()> call);
  void SetOnClickDetachAllItemBtn(std::function<void()> call);
  void RefreshItemList(const std::vector<KVNF::InvenItem>& lstItem);
  bool IsShow() const;
  void Hide(bool isWhisper);

  const std::vector<KVNF::InvenItem>& EquipItems() const { return _lstEquipItem; }
  std::int64_t TargetActor() const { return _targetActor; }

  engine::Ref<engine::Button> _backgroundBtn, _closeBtn, _changeEquipItemBtn, _detachAllItemBtn;
  engine::Ref<engine::RichTextLabel> _titleText, _changeEquipItemBtnText, _detachAllItemBtnText;
  engine::Ref<UIActorModelViewPanel> _uiActorModelViewPanel;
  engine::Ref<engine::SceneObject> _uiEquipGroupItemPreset;
  // Where the item tooltips of the slots open.
  engine::Ref<engine::SceneObject> _toolTipPosTransform;
  // The client copies the slots show (nine empty ones at first).
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& EquipItemCopies() const { return _lstEquipItemCopies; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowModel();

  std::vector<KVNF::InvenItem> _lstEquipItem;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _lstEquipItemCopies;
  std::int64_t _targetActor = -1;
  std::function<void()> _onClickChangeEquipItem;
  std::function<void()> _onClickDetachAllItem;
};

}  // namespace UI::PrivateLand
