#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The refund notice attached to the purchase popup of a store-priced
// product in regions whose law asks for it: the refund terms in short and
// a button that opens the refund page in the in-game web view. Its opener
// closes it. Main thread only.
class UICashItemWarningPopup : public KVUI::UITemplateBehaviour<UICashItemWarningPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/UICashItemWarningPopup";
  static constexpr const char* kBuilder = "UICashItemWarningPopup";
  static constexpr const char* kRefundPage = "web_refund_requests";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static UICashItemWarningPopup* BuildTemplate(engine::SceneObject& root);

  // The notice for the product under `parent` when it applies (a
  // store-priced product in a region that shows terms): the opened notice,
  // else null.
  static UICashItemWarningPopup* TryGetAttachedTerms(int uid, engine::Transform* parent);
  // Whether the product gets the notice in this region.
  static bool NeedsTerms(int uid);
  void OnClickDetail();
  void Close();

  engine::Ref<engine::Button> detailButton;
  engine::Ref<engine::RichTextLabel> detailCaption, descLabel;

 protected:
  void Awake() override;

 private:
  bool _isInit = false;
};
