#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/MirelImage.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine
namespace Core::UI::View::Element {
class ElementSaveColor;
}

// One button of the NPC menu: an action button (with its item cost and
// content lock) or a quest entry. A press plays the selection sound; a
// press the player cannot pay for shows the not-enough message instead.
// While a button with an item cost is enabled its count follows the
// player's stock of that item.
class UIActionMenuContent : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  static constexpr const char* kSelectSound = "event:/se2d/quest/quest_select";
  // The tag under which the menu's action buttons are tutorial targets.
  static constexpr const char* kTutorialTag = "d_npc_action_menu";
  static constexpr float kButtonHeight = 90.0f;

  // Builds a button's parts on `root`.
  static UIActionMenuContent* Build(engine::SceneObject& root);

  engine::Ref<engine::Button> _buttonMenu;
  engine::Ref<engine::Image> _imageBg;
  MirelImage _imageIcon;
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;
  engine::Ref<engine::SceneObject> _sceneObjectUseItem;
  MirelImage _imageUseItemIcon;
  engine::Ref<engine::RichTextLabel> _richTextLabelUseItemCount;
  // The count's colours: 0 enough, 1 short.
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _elementSaveColorUseItemCount;
  engine::Ref<engine::SceneObject> _sceneObjectLock;

  int ActorKey = 0;
  std::string AbilityValue;
  int ItemKey = 0;
  int ItemCost = 0;
  std::int64_t HaveItemCount = 0;

  // KEY_INT: the action-menu row key; KEY_STRING: the ability; anything
  // else: 0.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

  void Clear();
  void SetListener(std::function<void()> listener) { _onClickListener = std::move(listener); }
  void SetLabel(const std::string& text);
  void SetLabelColor(const engine::Color& color);
  void SetButtonColor(const engine::Color& color);
  void SetLockIcon(bool isActive);
  void SetButtonInteractable(bool interactable);
  void SetIcon(const std::string& iconPath);
  // A sprite of another owner: the loaded one goes back first; the image
  // takes the sprite's size. No sprite changes nothing.
  void SetIcon(engine::Sprite* sprite);
  void SetButtonAlpha(float alpha);
  void SetUseItem(int itemKey, int itemCost);
  void RefreshUseItem();
  void OnClick();

  const std::string& Label() const;
  bool IsInteractable() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RegistUpdateResourceItemsListener();
  void UnregistUpdateResourceItemsListener();

  std::function<void()> _onClickListener;
  bool _wired = false;
  bool _isRegistUpdateResourceItemsListener = false;
  int _resourceItemsHandle = 0;
};
