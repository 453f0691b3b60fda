/*
 * Builds the banner and plays its single animation, whose progress decides when the view closes.
 * Set fills in the texts and starts the animation; Update polls the animator each frame and closes
 * the view at the end, so no timer is kept.
 */
#include "features/tutorials/directing/UIContentOpen.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

void UIContentOpen::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIContentOpen>();
  engine::SceneObject* banner = UiParts::Rect(root.transform(), "banner");
  banner->AddComponent<engine::Image>()->SetColor(engine::Color(0.08f, 0.1f, 0.18f, 0.9f));
  view->_richTextLabelOpen = UiParts::RichLabel(banner->transform(), "openText");
  view->_richTextLabelMessage =
      UiParts::RichLabel(banner->transform(), "messageText");
  engine::SceneObject* controller = UiParts::Rect(root.transform(), "contentOpenAnimatorController");
  controller->SetActive(false);
  auto* animator = root.AddComponent<engine::Animator>();
  // Only kOpenState has a clip here, kOpenSeconds long; other state names give none.
  animator->SetClipSource([](std::string_view state) -> std::optional<engine::Animator::ClipInfo> {
    if (state != kOpenState) return std::nullopt;
    return engine::Animator::ClipInfo{kOpenSeconds, false};
  });
  animator->SetController(controller);
  view->_animatorRoot = animator;
}

void UIContentOpen::Awake() {
  if (engine::RichTextLabel* open = _richTextLabelOpen.Get()) open->SetText(StringsFace::Get().Find2("comn_contentsOpen_act2"));
}

void UIContentOpen::Set(const std::string& text_key) {
  if (!sceneObject()) return;
  StringsFace& strings = StringsFace::Get();
  if (engine::RichTextLabel* open = _richTextLabelOpen.Get()) open->SetText(strings.Find2("comn_contentsOpen_act2"));
  if (engine::RichTextLabel* message = _richTextLabelMessage.Get()) {
    // Two lookups: the pattern and the content's own name. "{0} is open" with "The post box" gives
    // "The post box is open".
    message->SetText(CompositeFormat::Format(strings.Find2("comn_contentsOpen_act1"), {strings.Find2(text_key)}));
  }
  // Starts from time 0 because the view is pooled: a finished state left from an earlier showing
  // would make Update close the banner at once.
  if (engine::Animator* animator = _animatorRoot.Get()) animator->Play(kOpenState, 0, 0.0f);
}

void UIContentOpen::Update() {
  engine::Animator* animator = _animatorRoot.Get();
  if (!animator) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // A normalized time of 1 is one full run, here 2.5 seconds.
  if (state.IsName(kOpenState) && state.normalizedTime >= 1.0f) Close();
}
