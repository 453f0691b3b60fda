/*
 * Builds the tutorial overlay on demand and routes the tutorial manager's hooks to it. Hooks that
 * need the overlay go through Overlay(), which returns the living instance or makes one once the
 * tutorial canvas is there; without one they do nothing or answer false, null or an empty result.
 * The play scene's start and update ask for it too, so it appears without a hook being used. The
 * guide hooks work on guideViews_ and the bubble's close node instead, and unloading the scene
 * cancels the tap wait and closes the guide's views.
 */
#include "features/tutorials/views/TutorialOverlayBinding.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/tutorials/overlay/UITutorial.h"
#include "features/tutorials/play/TutorialOverlayHooks.h"
#include "features/tutorials/targets/MirelTutorialTargetControl.h"
#include "features/tutorials/targets/TutorialTargetItem.h"
#include "features/tutorials/views/DescriptionBubbleClose.h"
#include "features/tutorials/views/DescriptionBubbleOpen.h"
#include "features/tutorials/views/UIDescriptionBubble.h"
#include "features/tutorials/views/UIHighlight.h"
#include "net/session/model/Shortcut.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewTemplates.h"

TutorialOverlayBinding::TutorialOverlayBinding(TutorialOverlayHooks& hooks, MirelTutorialTargetControl& targets,
                                               std::function<void(UITutorial&)> onCreated)
    : hooks_(hooks), targets_(targets), onCreated_(std::move(onCreated)) {
  // Views and nodes are registered before Bind() fills the hooks, because the hooks get the close
  // node and open the guide's views.
  Core::UI::ViewTemplates::Register<UITutorial>();
  Core::UI::ViewTemplates::RegisterView<UI::Tutorial::UIDescriptionBubble>();
  Core::UI::ViewTemplates::RegisterView<UI::Tutorial::UIHighlight>();
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::Tutorial::DescriptionBubbleOpen>();
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::Tutorial::DescriptionBubbleClose>();
  // A canvas that is missing at start is picked up by a later update. The callbacks capture this,
  // and playScene_ is the last member declared, so it is destroyed before the wait and the guide
  // views they use.
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { Overlay(); },
                                                             .update = [this](float) {
                                                               Overlay();
                                                               clickScreenWait_.ManualUpdate();
                                                             },
                                                             .unload = [this] {
                                                               clickScreenWait_.Cancel();
                                                               guideViews_.CloseAll();
                                                             }});
  Bind();
}

TutorialOverlayBinding::~TutorialOverlayBinding() {
  // hooks_ refers to the manager's object, which outlives this one, so assigning a default there
  // drops the callbacks that capture this before they can dangle. The registry's 3D callback is
  // cleared for the same reason.
  hooks_ = TutorialOverlayHooks();
  targets_.set3dObjectFocusRectFrame = nullptr;
}

// Only an overlay made here is handed to onCreated_; one that already exists is returned as it is,
// without the callback and without needing the canvas.
UITutorial* TutorialOverlayBinding::Overlay() {
  if (UITutorial* overlay = UITutorial::Instance()) return overlay;
  engine::Canvas* canvas = UIManager::_TutorialCanvas.Get();
  if (!canvas) return nullptr;
  engine::SceneObject* object = AssetsFace::Get().Instantiate(UITutorial::kTemplatePath);
  if (!object) return nullptr;
  object->transform()->SetParent(canvas->transform(), false);
  // Stretched after it has its parent, since stretching is relative to the parent's rectangle.
  if (engine::RectTransform* frame = engine::RectTransform::Of(object)) frame->SetStretch();
  UITutorial* overlay = object->GetComponent<UITutorial>();
  // Runs once the overlay is parented and stretched, so the callback gets it in its final place.
  if (overlay && onCreated_) onCreated_(*overlay);
  return overlay;
}

// Callbacks ask Overlay() each time they run instead of keeping a pointer, because the overlay
// need not exist yet when the constructor binds them.
void TutorialOverlayBinding::Bind() {
  using Hooks = TutorialOverlayHooks;
  hooks_.exists = [this] { return Overlay() != nullptr; };
  hooks_.reset = [this](int type) {
    if (UITutorial* o = Overlay()) o->Reset(type);
    // Runs even when there is no overlay: the bubble this closes is a separate view.
    if (auto close = Shortcut::Tutorial::DescriptionBubbleClose::Get()) close->Execute();
  };
  hooks_.setUntouchable = [this](bool on) {
    if (UITutorial* o = Overlay()) o->SetUntouchableScreen(on);
  };
  hooks_.show = [this] {
    if (UITutorial* o = Overlay()) o->Show();
  };
  hooks_.hide = [this] {
    if (UITutorial* o = Overlay()) o->Hide();
  };
  hooks_.isShown = [this] {
    UITutorial* o = Overlay();
    return o && o->IsShow();
  };
  // The forced step's bubble is the overlay's own, drawn with the overlay
  // above everything it blocks.
  hooks_.showBubbleText = [this](const std::string& key, const std::string& position) {
    // The key is resolved to its text here, so the overlay receives the finished text and never
    // the key.
    if (UITutorial* o = Overlay()) o->ShowBubbleText(StringsFace::Get().Find2(key), position);
  };
  hooks_.setFocusArea = [this](const Hooks::FocusRequest& request) {
    Hooks::FocusResult result;
    UITutorial* o = Overlay();
    // Without an overlay or a target the default result goes back, as nothing was focused.
    if (!o || !request.target) return result;
    const UITutorial::FocusFlags flags =
        o->SetFocusArea(request.eventType, request.actionType, request.target->Target(),
                        request.target->TargetRectFrame(), request.on3dTap, request.hideMask);
    // The flags tell the step machine which input the overlay has taken over: isDragEvent becomes
    // tookDrag and isClickEvent becomes tookTap.
    result.tookDrag = flags.isDragEvent;
    result.tookTap = flags.isClickEvent;
    return result;
  };
  hooks_.playTargetUIClickEvent = [this] {
    if (UITutorial* o = Overlay()) o->PlayTargetUIClickEvent();
  };
  hooks_.playVideo = [this](const std::string& video, engine::SceneObject* target) {
    if (UITutorial* o = Overlay()) o->PlayVideo(video, target);
  };
  hooks_.stopVideo = [this] {
    if (UITutorial* o = Overlay()) o->StopVideo();
  };
  hooks_.isPlayingVideo = [this] {
    UITutorial* o = Overlay();
    return o && o->IsPlayingVideo();
  };
  hooks_.clearWebview = [this] {
    if (UITutorial* o = Overlay()) o->ClearWebview();
  };
  // Needs no overlay. The wait only moves on through ManualUpdate in the play scene's update, and
  // unloading the scene cancels it.
  hooks_.startClickScreenWait = [this](std::function<void()> onEnd) { clickScreenWait_.Start(std::move(onEnd)); };
  // A 3D target is framed where the game camera shows its socket.
  targets_.set3dObjectFocusRectFrame = [this](engine::SceneObject* socket, float manualScale) -> engine::RectTransform* {
    UITutorial* o = Overlay();
    return o ? o->Set3dObjectFocusRectFrame(socket, manualScale) : nullptr;
  };
  BindGuideViews();
}

// closeAllHighlights and showGuideTarget act on the views guideViews_ keeps, while closeBubble
// goes through the close node and the highlight count is a static one that does not consult
// guideViews_.
void TutorialOverlayBinding::BindGuideViews() {
  hooks_.closeAllHighlights = [this] { guideViews_.CloseAll(); };
  hooks_.closeBubble = [] {
    if (auto close = Shortcut::Tutorial::DescriptionBubbleClose::Get()) close->Execute();
  };
  hooks_.openHighlightCount = [] { return GuideTargetViews::OpenHighlightCount(); };
  hooks_.showGuideTarget = [this](const std::shared_ptr<TutorialTargetItem>& target, const std::string& side,
                                  const std::string& key) { guideViews_.Show(target, side, key); };
}
