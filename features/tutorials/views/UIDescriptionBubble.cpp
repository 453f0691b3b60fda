/*
 * Shows a text bubble beside a tutorial element and follows it without polling. SetTarget puts a
 * Target on the element and sets two callbacks: a change of the rectangle runs Refresh, which
 * places the body by the current sort, and disabling closes the bubble. The body starts at scale 0
 * and the first Refresh that finds its parts sets it to 1. SetSort does not move a bubble already
 * placed; the new sort counts from the next Refresh.
 */
#include "features/tutorials/views/UIDescriptionBubble.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/overlay/DescriptionBubblePlacement.h"
#include "features/tutorials/overlay/Target.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UiParts.h"

namespace UI::Tutorial {

void UIDescriptionBubble::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Inactive while the component is added and its references are filled in, so that Awake does not
  // run before _rectFrameBubble is set. The former state is restored at the end.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetStretch();
  auto* view = root.AddComponent<UIDescriptionBubble>();
  engine::Image* body =
      UiParts::Panel(root.transform(), "_rectFrameBubble", {420, 120}, {0, 0}, engine::Color(0.1f, 0.12f, 0.2f, 0.9f));
  // The body takes no touches, so it does not block what lies under it.
  body->SetRaycastTarget(false);
  view->_rectFrameBubble = engine::RectTransform::Of(body);
  // Two lines of a guide's sentence fit the bubble.
  view->_richTextLabelDescription =
      UiParts::RichLabel(body->transform(), "_richTextLabelDescription", {396, 104}, {0, 0}, 28.0f);
  root.SetActive(wasActive);
}

void UIDescriptionBubble::Awake() {
  if (engine::RectTransform* frame = RectFrame()) {
    const Padding& p = _padding;
    // Width and height may be negative, so the smaller and larger corner are picked per axis: x 10
    // with width -30 gives an offset minimum of -20 and a maximum of 10.
    frame->SetOffsetMin({static_cast<float>(std::min(p.x, p.x + p.width)),
                         static_cast<float>(std::min(p.y, p.y + p.height))});
    frame->SetOffsetMax({static_cast<float>(std::max(p.x, p.x + p.width)),
                         static_cast<float>(std::max(p.y, p.y + p.height))});
  }
  // Invisible until the first placement.
  if (engine::RectTransform* body = _rectFrameBubble.Get()) body->SetLocalScale({0, 0, 0});
}

void UIDescriptionBubble::Start() { StartRoutine(MarkLabelDirtyAfterFirstFrame()); }

engine::Routine UIDescriptionBubble::MarkLabelDirtyAfterFirstFrame() {
  co_await engine::EndOfFrame();
  // The label is looked up only after the wait, as it may have gone by the end of the frame.
  if (engine::RichTextLabel* label = _richTextLabelDescription.Get()) label->SetLayoutDirty();
}

void UIDescriptionBubble::OnDisable() {
  Target* target = _target.Get();
  // Cleared before the Target is disabled: that runs its callback and with it Close(), and should
  // this lead back here, there is no target left to disable.
  _target = nullptr;
  if (target && target->enabled()) target->SetEnabled(false);
}

UIDescriptionBubble* UIDescriptionBubble::SetTarget(engine::SceneObject* target_scene_object) {
  return SetTarget(target_scene_object ? engine::RectTransform::Of(target_scene_object) : nullptr);
}

UIDescriptionBubble* UIDescriptionBubble::SetTarget(engine::RectTransform* target_rect_transform) {
  if (!target_rect_transform) return this;
  engine::SceneObject* object = target_rect_transform->sceneObject();
  auto* target = object->GetComponent<Target>();
  if (!target) target = object->AddComponent<Target>();
  target->SetEnabled(true);
  // The Target stays on the element and can outlive this bubble, so the callbacks hold a Ref and
  // check it instead of capturing this. Setting them replaces those of an earlier bubble on the
  // same element.
  engine::Ref<UIDescriptionBubble> self(this);
  target->SetOnRectFrameDimensionsChange([self] {
    if (UIDescriptionBubble* bubble = self.Get()) bubble->Refresh();
  });
  // The target's element going away closes its bubble.
  target->SetOnEnable([self](bool enabled) {
    if (UIDescriptionBubble* bubble = self.Get(); bubble && !enabled) bubble->Close();
  });
  _target = target;
  return this;
}

UIDescriptionBubble* UIDescriptionBubble::SetSort(const std::string& sort) {
  _sort = DescriptionBubblePlacement::ParseSort(sort);
  return this;
}

void UIDescriptionBubble::SetDescription(const std::string& description) {
  ExtensionRichTextLabel::SetText(_richTextLabelDescription.Get(), description);
}

void UIDescriptionBubble::SetDescriptionFormatByKey(const std::string& string_key,
                                                    const std::vector<CompositeFormat::Arg>& arg) {
  ExtensionRichTextLabel::SetTextFormatByKey(_richTextLabelDescription.Get(), string_key, arg);
}

void UIDescriptionBubble::Refresh() {
  Target* target = _target.Get();
  engine::RectTransform* targetRect = target ? engine::RectTransform::Of(target->sceneObject()) : nullptr;
  engine::RectTransform* body = _rectFrameBubble.Get();
  engine::RectTransform* view = RectFrame();
  // With the target, body or view missing, the body keeps its position and scale, so a bubble
  // never placed stays invisible.
  if (!targetRect || !body || !view) return;
  body->SetLocalPosition(DescriptionBubblePlacement::Place(*targetRect, *view, body->rect().size(), _sort));
  body->SetLocalScale({1, 1, 1});
}

bool UIDescriptionBubble::IsPlaced() const {
  const engine::RectTransform* body = _rectFrameBubble.Get();
  // The exact comparison works because Awake writes 0 and Refresh writes 1, with nothing in
  // between.
  return body && body->localScale().x == 1.0f;
}

}  // namespace UI::Tutorial
