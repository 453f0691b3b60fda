#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The notice board over a shop page that has nothing to show: no product,
// or an attendance that cannot be bought. Its OK refreshes the page. One
// live board; main thread only.
class UICashShopPageConditionBoard : public engine::Behaviour {
 public:
  static UICashShopPageConditionBoard* Build(engine::Transform* parent);
  static UICashShopPageConditionBoard* Get();

  // Shows or hides the board for the page; -1 shows the default board.
  void SetData(int page);
  void ShowConditionBaord(bool active);
  bool IsShown() const;

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::RichTextLabel> conditionLabel, okLabel;
  engine::Ref<engine::Button> okButton;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  bool _isInit = false;
};
