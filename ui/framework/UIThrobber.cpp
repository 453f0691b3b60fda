/*
 * Shows and hides the busy indicator through the NetworkProgress node. Each start sets or cancels
 * the auto-stop timer, queues its hide callback and passes the touch and spinner flags to the
 * view; a stop cancels the timer, stops the node and runs the queued callbacks. The timer's finish
 * event calls the same stop, so a time-out and an answer end alike.
 */
#include "ui/framework/UIThrobber.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/NetworkProgress.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

void UIThrobber::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIThrobber>();
  engine::RectLayout::Fill().Place(&root);
  engine::SceneObject* block = engine::SceneObject::Create("TouchBlock", root.transform());
  block->ReplaceTransform<engine::RectTransform>();
  auto* blockImage = engine::RectLayout::Fill().Place(block->AddComponent<engine::Image>());
  blockImage->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  view->_nonDrawingGraphicTouchBlock = engine::Ref<engine::Graphic>(blockImage);
  engine::SceneObject* circle = engine::SceneObject::Create("ProgressCircle", root.transform());
  circle->ReplaceTransform<engine::RectTransform>();
  auto* spinner = engine::RectLayout::At({0.5f, 0.5f}, {}, {96.0f, 96.0f}).Place(circle->AddComponent<engine::Image>());
  // The spinner lets touches through, so showing it without the touch block leaves the screen
  // below it usable.
  spinner->SetRaycastTarget(false);
  view->_imageProgressCircle = engine::Ref<engine::Image>(spinner);
}

std::vector<std::function<void()>>& UIThrobber::HideEvents() {
  static std::vector<std::function<void()>> events;
  static const int reset = engine::Engine::AddResetHandler([] { events.clear(); });
  (void)reset;
  return events;
}

// Made once and kept, because starts and stops must name the same timer.
const std::string& UIThrobber::MaxShowTimeHash() {
  static const std::string hash = MirelUtil::GetGuidHashString();
  return hash;
}

void UIThrobber::StartIndicator(std::function<void()> hideEvent, bool showModalMode, bool showThrobberSprite,
                                bool isAutoHideAfterTime, float timeOut) {
  if (isAutoHideAfterTime) {
    MirelTimerEvent::Play(MaxShowTimeHash(), 0.0f, timeOut, nullptr, MirelTimerEvent::FinishEvent([] { StopIndicator(); }));
  } else {
    // Without this, a timer left by an earlier start would end an indicator that is meant to stay
    // up.
    MirelTimerEvent::Stop(MaxShowTimeHash(), false);
  }
  if (hideEvent) HideEvents().push_back(std::move(hideEvent));
  if (auto node = Shortcut::System::NetworkProgress::Get()) {
    node->SetTouchPossible(!showModalMode)->SetViewProgressCircle(showThrobberSprite)->Play()->Execute();
  }
}

void UIThrobber::StartIndicator(bool showModalMode, bool showThrobberSprite, bool isAutoHideAfterTime, float timeOut) {
  StartIndicator(nullptr, showModalMode, showThrobberSprite, isAutoHideAfterTime, timeOut);
}

void UIThrobber::StartIndicator() { StartIndicator(nullptr, false, true, true, 30.0f); }

void UIThrobber::StopIndicator() {
  MirelTimerEvent::Stop(MaxShowTimeHash(), false);
  if (auto node = Shortcut::System::NetworkProgress::Get()) node->Stop()->Execute();
  std::vector<std::function<void()>> events;
  // The callbacks are swapped out before they run: one that starts the indicator again queues its
  // callback for the next stop, and a nested stop finds an empty list instead of running them
  // twice.
  events.swap(HideEvents());
  for (auto& e : events) engine::Guard::Run("busy indicator hide event", nullptr, e);
}

UIThrobber* UIThrobber::SetTouchPossible(bool is_touch_possible) {
  // Inverted: a modal start passes false here, which enables the block.
  if (engine::Graphic* block = _nonDrawingGraphicTouchBlock.Get()) block->SetEnabled(!is_touch_possible);
  return this;
}

UIThrobber* UIThrobber::SetViewProgressCircle(bool is_view_progress_circle) {
  if (engine::Image* spinner = _imageProgressCircle.Get()) spinner->SetEnabled(is_view_progress_circle);
  return this;
}
