/*
 * Shows one button of a popup window from a shared context and reports its clicks back.
 * OnSetContext fills in the background, caption and cost area and hands the context a callback,
 * through which its owner can have the button's state worked out again. RefreshInteractable
 * compares the owned item count with the price, and OnClickButton runs the context's handler,
 * plays the sound and closes the window if asked.
 */
#include "ui/framework/UIPopupButton.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupOwnedExpendables.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace UI::Common::PopupWindow {
namespace {

std::optional<std::string> ItemIcon(std::int32_t key) {
  if (const auto row = GameItemData::Find(key)) return row->icon.str();
  return std::nullopt;
}

std::int64_t Owned(std::int32_t key) { return ItemsFace::Get().GetHaveInvenItemCount(key); }

}  // namespace

void UIPopupButton::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIPopupButton>();
  view->_background = root.AddComponent<engine::Image>();
  view->_button = root.AddComponent<engine::Button>();
  engine::SceneObject* cost = UiParts::Rect(root.transform(), "Cost");
  view->_itemCostGroup = cost;
  view->_costItemIcon = UiParts::Image(cost->transform(), "Icon");
  engine::SceneObject* need = UiParts::Rect(cost->transform(), "Need");
  view->_needCountGroup = need;
  view->_needCountText = UiParts::RichLabel(need->transform(), "Count");
  view->_nameText = UiParts::RichLabel(root.transform(), "Name");
}

void UIPopupButton::Awake() {
  // Subscribed once per view; the handler reads the current context at click time, so a later
  // OnSetContext needs no new subscription.
  Core::UI::ExtensionButton::AddOnClick(_button.Get(), [self = engine::Ref<UIPopupButton>(this)] {
    if (self) self->OnClickButton();
  });
}

void UIPopupButton::OnSetContext(const std::shared_ptr<ContextPopupButton>& context) {
  _request = context;
  // The tutorial service is optional. Registration comes before the null check, so it happens for
  // an empty context too.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  if (!context) return;
  if (engine::Image* background = _background.Get())
    background->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(BackgroundAddressOf(context->ButtonType)));
  if (engine::RichTextLabel* name = _nameText.Get())
    name->SetText(!context->NameText.empty() ? context->NameText
                                             : ExtensionRichTextLabel::Localised(CaptionKeyOf(context->ButtonType)));
  if (engine::SceneObject* cost = _itemCostGroup.Get()) cost->SetActive(context->ItemKey != 0);
  // An item key without a data row still shows the cost group but adds no owned-count content to
  // the window.
  const bool hasRow = context->ItemKey != 0 && ItemIcon(context->ItemKey).has_value();
  // The callback is stored in the context itself, so a shared pointer captured there would keep
  // the context alive forever.
  std::weak_ptr<ContextPopupButton> weak = context;
  context->OnRefreshInteractable = [self = engine::Ref<UIPopupButton>(this), weak] {
    UIPopupButton* view = self.Get();
    auto request = weak.lock();
    // If the view has since been given another context, the old one's callback does nothing.
    if (view && request && view->_request == request) view->RefreshInteractable();
  };
  RefreshInteractable();
  UIPopupWindow* parent = context->Parent.Get();
  if (parent && hasRow && (context->NeedItemCount > 0 || context->IsForceShowCount)) {
    auto owned = std::make_shared<ContextPopupOwnedExpendables>();
    owned->Set(context->ItemKey);
    parent->AddContent(owned);
  }
}

void UIPopupButton::RefreshInteractable() {
  ContextPopupButton* request = _request.get();
  engine::Button* button = _button.Get();
  if (!request || !button) return;
  // Without a predicate the button counts as allowed.
  const bool allowed = !request->OnInteractable || request->OnInteractable();
  // No item cost: the predicate alone decides.
  if (request->ItemKey == 0) {
    button->SetInteractable(allowed);
    return;
  }
  std::optional<std::string> icon = ItemIcon(request->ItemKey);
  if (!icon) return;
  if (engine::Image* image = _costItemIcon.Get())
    image->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(*icon + ".png"));
  if (engine::SceneObject* group = _needCountGroup.Get())
    group->SetActive(request->IsForceShowCount || request->NeedItemCount > 0);
  const std::int64_t owned = Owned(request->ItemKey);
  const std::string countFormat = ExtensionRichTextLabel::Localised("comn_count");
  if (engine::RichTextLabel* label = _needCountText.Get()) {
    // Fully transparent black means that no colour was chosen, so the count is coloured by
    // affordability. Owning 3 of 5 gives "<color=red>5</color>", owning exactly 5 gives green;
    // that text is then put into the localised count format.
    if (request->NeedItemCountColor == engine::Color(0, 0, 0, 0)) {
      const std::string inner = CompositeFormat::Format(
          "<color={0}>{1}</color>", {owned < request->NeedItemCount ? "red" : "green", request->NeedItemCount});
      label->SetText(CompositeFormat::Format(countFormat, {inner}));
    } else {
      label->SetText(CompositeFormat::Format(countFormat, {request->NeedItemCount}));
      label->SetColor(request->NeedItemCountColor);
    }
  }
  // Both conditions must hold: owning 3 of 5 disables the button even when the predicate agrees.
  button->SetInteractable(owned >= request->NeedItemCount && allowed);
}

void UIPopupButton::OnClickButton() {
  // The handler may replace the context or destroy this view, so everything needed after it is
  // copied to locals first and no member is read once it has run.
  std::shared_ptr<ContextPopupButton> request = _request;
  if (!request) return;
  engine::Ref<UIPopupWindow> parent = request->Parent;
  const bool parentClose = request->ParentClose;
  const std::string sound = request->SoundPath;
  if (request->OnClick) request->OnClick();
  PlatformFace::PlayIfPresent(sound);
  if (parentClose)
    if (UIPopupWindow* window = parent.Get()) window->Close();
}

TutorialDynamicValue UIPopupButton::GetTutorialDynamicItemValue(int valueType, const std::string& tagId) {
  (void)tagId;
  // Other value types, and a view without a context, yield 0.
  return valueType == kKeyInt && _request ? static_cast<int>(_request->Index) : 0;
}

}  // namespace UI::Common::PopupWindow
