/*
 * Turns the calls of the framework face into work for the popup manager, the throbber, the event
 * sequence queue, the UI manager and the view layers. A message box is rewritten as a
 * PopupDataContext request and handed to UIPopupManager; the other calls mostly forward to static
 * or single-instance classes. The object itself keeps only two things: the canvas scalers it has
 * pushed and not yet popped, and its subscription to the play scene, which drives the sequence
 * queue. Where the UI manager is needed but not instantiated, the calls do nothing or return zero
 * or false.
 */
#include "ui/framework/UISystemPopups.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "ui/framework/MirelPortraitControl.h"
#include "ui/framework/UIBlocker.h"
#include "ui/framework/UICanvasRoot.h"
#include "ui/framework/UIFadeInOut.h"
#include "ui/framework/UISceneManager.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/NetworkProgress.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/RichTextFontFallbackManager.h"
#include "ui/framework/UIBattlePowerPopup.h"
#include "ui/framework/UIStatDetails.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UIViewState.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/framework/UIQuickMessagePopup.h"
#include "ui/framework/UISkillThumbnail.h"
#include "ui/framework/UIViewAttachTemplate.h"
#include "ui/framework/UIViewCalculators.h"
#include "ui/framework/UIViewItemIcon.h"
#include "ui/framework/UIViewItemSwitch.h"
#include "ui/framework/UIViewOwnedExpendables.h"
#include "ui/framework/UIViewPowerUpGuide.h"
#include "ui/framework/UIViewSlider.h"
#include "ui/framework/UIViewText.h"
#include "ui/framework/UIViewTextField.h"
#include "ui/framework/UIViewToggle.h"

namespace {

// Builds the request that Show hands to UIPopupManager. The box is taken by value so that its
// strings, callbacks and items can be moved out; a field is tested for emptiness before it is
// moved, never after. Optional parts that are empty are not set and stay as PopupDataContext::Pop
// returned them.
PopupDataContext::Ptr MakeRequest(UIFrameworkFace::MessageBox box) {
  PopupDataContext::Ptr request = PopupDataContext::Pop();
  request->SetContents(std::move(box.text))
      ->SetGuid(std::move(box.guid))
      ->SetModal(box.modal)
      ->EnableBackground(box.withBackground)
      ->SetHasCloseButton(box.closeButton)
      ->RemoveSameShowGroup(box.replaceSameGroup);
  // A box without a confirm callback gets one that does nothing, so the positive action is
  // callable either way and the confirm text is still passed on.
  PopupDataContext::Action confirm = box.onConfirm ? std::move(box.onConfirm) : PopupDataContext::Action([] {});
  request->SetPositiveAction(std::move(confirm), std::move(box.confirmText));
  if (!box.confirmIcon.empty()) request->SetPositiveItemIcon(std::move(box.confirmIcon));
  // The colour travels only with a count. A count without a colour is sent with all four channels
  // at 0, and a colour without a count is dropped.
  if (!box.confirmCount.empty())
    request->SetPositiveItemCount(std::move(box.confirmCount), box.confirmCountColor.value_or(engine::Color(0, 0, 0, 0)));
  if (!box.items.empty()) request->InvenItemList = std::move(box.items);
  // The cancel text is used only together with a cancel callback; a box with the text alone gets
  // no negative action here.
  if (box.onCancel) request->SetNegativeAction(std::move(box.onCancel), std::move(box.cancelText));
  if (box.onClose) request->SetCloseAction(std::move(box.onClose));
  // Zero and negative timeouts set nothing. Otherwise the number is passed on unscaled, so 1500
  // arrives as 1500.0f, and closing on timeout is explicitly switched off.
  if (box.timeoutMs > 0) {
    request->SetTimeOut(static_cast<float>(box.timeoutMs), nullptr)
        ->EnableFormattedTimeOut(true)
        ->EnableTimeOutAndHideText(true)
        ->EnableTimeOutAndClose(false);
  }
  if (box.forceShow) request->SetForceShow();
  request->EnableBackgroundClickClose(box.backgroundClickClose);
  // The box names a scene object, not a canvas. If the object has no Canvas component, the
  // request's target canvas is left untouched.
  if (box.canvas) {
    if (auto* canvas = box.canvas->GetComponent<engine::Canvas>()) request->SetTargetCanvas(canvas);
  }
  return request;
}

}  // namespace

// The subscription is made before the constructor body registers the view types. Both callbacks
// capture nothing and make static calls, so they do not depend on this object's address.
UISystemPopups::UISystemPopups()
    : playScene_(SceneLifecycle::Listen(LifecycleScene::Play,
                                        {.update = [](float dt) { MirelEventSequanceManager::ManualUpdate(dt); },
                                         .end = [] { MirelEventSequanceManager::Clear(); }})) {
  Core::UI::ViewTemplates::Register<UI::Common::PopupWindow::UIPopupButton>();
  Core::UI::ViewTemplates::Register<UI::Common::PopupWindow::UIPopupWindow>();
  Core::UI::ViewTemplates::Register<UI::Common::UIBattlePowerPopup>();
  Core::UI::ViewTemplates::Register<UI::Common::StateDetails::UIStatDetails>();
  Core::UI::ViewTemplates::Register<UIQuickMessagePopup>();
  Core::UI::ViewTemplates::Register<UISkillThumbnail>();
  RegisterPopupSections();
}

// The using-directive stays inside this function, which keeps the short section names out of the
// rest of the file's scope.
void UISystemPopups::RegisterPopupSections() {
  using namespace UI::Common::PopupWindow;
  Core::UI::ViewTemplates::Register<UIViewText>();
  Core::UI::ViewTemplates::Register<UIViewTextField>();
  Core::UI::ViewTemplates::Register<UIViewToggle>();
  Core::UI::ViewTemplates::Register<UIViewSlider>();
  Core::UI::ViewTemplates::Register<UIViewItemIcon>();
  Core::UI::ViewTemplates::Register<UIViewItemSwitch>();
  Core::UI::ViewTemplates::Register<UIViewOwnedExpendables>();
  Core::UI::ViewTemplates::Register<UIViewPowerUpGuide>();
  Core::UI::ViewTemplates::Register<UIViewAttachTemplate>();
  Core::UI::ViewTemplates::Register<UIViewCalculators>();
}

void UISystemPopups::Show(MessageBox box) { UIPopupManager::Show(MakeRequest(std::move(box))); }

// An empty guid names no box. MakeRequest passes empty guids on as they are, so without the early
// return an empty query could match an unrelated request.
bool UISystemPopups::IsPopup(std::string_view guid) {
  if (guid.empty()) return false;
  const std::string id(guid);
  if (UIPopupManager::IsPopup(id)) return true;
  // Requests still waiting in the preload queue are looked through separately, by exact guid, up
  // to the first match.
  const auto& early = UIPopupManager::PreLoad();
  return std::any_of(early.begin(), early.end(), [&id](const PopupDataContext::Ptr& r) { return r->guid == id; });
}

void UISystemPopups::Hide(std::string_view guid) { UIPopupManager::Hide(std::string(guid)); }

void UISystemPopups::Reset() { UIPopupManager::Reset(); }

void UISystemPopups::StartIndicator(bool showModalMode, bool showThrobberSprite, bool isAutoHideAfterTime,
                                    float timeOut) {
  UIThrobber::StartIndicator(showModalMode, showThrobberSprite, isAutoHideAfterTime, timeOut);
}

void UISystemPopups::StopIndicator() { UIThrobber::StopIndicator(); }

// Without a network-progress node the call is silently skipped, as in StopNetworkProgress.
void UISystemPopups::PlayNetworkProgress() {
  if (auto node = Shortcut::System::NetworkProgress::Get()) node->Play()->Execute();
}

void UISystemPopups::StopNetworkProgress() {
  if (auto node = Shortcut::System::NetworkProgress::Get()) node->Stop()->Execute();
}

// The answer comes from UIThrobber, the class StartIndicator and StopIndicator drive, and not from
// the network-progress node.
bool UISystemPopups::IsNetworkProgressOpen() { return UIThrobber::IsOpened(); }

// Queues the presentation under the game entry key; subKey tells entries of that key apart, and
// StopGameEnterEvent needs the same value. The start callback runs when the queue reaches the
// entry, not during this call.
void UISystemPopups::PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) {
  MirelEventSequanceManager::Callback start;
  // The queue's callback takes a parameter that onStart does not want, hence the wrapper. It is
  // made only for a non-empty onStart, because calling an empty std::function throws.
  if (onStart) start = [onStart = std::move(onStart)](EventSquanceParam) { onStart(); };
  MirelEventSequanceManager::Play(EventSquanceType::SEQ_KEY_GAME_ENTERY_EVENT, subKey, seconds, std::move(start),
                                  nullptr, 0.0f);
}

void UISystemPopups::RefreshLayeredContents() {
  for (Core::UI::IRefreshLayerUIContents* view : Core::UI::Manager::GetHandlers<Core::UI::IRefreshLayerUIContents>()) {
    view->OnRefresh();
  }
}

void UISystemPopups::SetProloguePlaying(bool value) { UI::Util::UIViewState::SetIsProloguePlaying(value); }

void UISystemPopups::CloseBattlePowerPopups() { UI::Common::UIBattlePowerPopup::CloseAll(true); }

// When the popup cannot be opened, OpenAndGet gives null and the new value is not shown.
void UISystemPopups::ShowUserBattlePower(const KVNF::PCControlBattlePower& power) {
  if (auto* popup = UI::Common::UIBattlePowerPopup::OpenAndGet()) popup->SetUserBattlePower(power);
}

void UISystemPopups::ShowServantBattlePower(const KVNF::PCControlSmBattlePower& power) {
  if (auto* popup = UI::Common::UIBattlePowerPopup::OpenAndGet()) popup->SetServantBattlePower(power);
}

void UISystemPopups::HideAll() { UIPopupManager::HideAll(); }

// The argument is a text key, while OpenSectionPopup takes the finished text. Contents are added
// to the node before Execute, which comes last.
void UISystemPopups::OpenTextPopupWindow(const std::string& textKey) {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetIsViewTitleBar(false);
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey(textKey);
  node->Execute();
}

// Cancel is added before Confirm, and only Confirm gets a click callback.
void UISystemPopups::OpenSectionPopup(const std::string& text, std::function<void()> onConfirm) {
  using ButtonType = Shortcut::Popup::UIPopupOpen::ButtonType;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(text);
  node->AddButton(ButtonType::Cancel);
  node->AddButton(ButtonType::Confirm)->SetOnClick(std::move(onConfirm));
  node->Execute();
}

void UISystemPopups::SetPopupWindowsVisible(bool visible) {
  Core::UI::BaseUIView<UI::Common::PopupWindow::UIPopupWindow>::SetViewForUIType(visible);
}

// A size change that comes before the UI manager exists is dropped, not remembered.
void UISystemPopups::SetChangedScrrenSize(int width, int height) {
  if (UIManager::CheckInstantiation()) UIManager::Instance()->SafeArea.SetChangedScrrenSize(width, height);
}

int UISystemPopups::SafeAreaInsetLeft() {
  return UIManager::CheckInstantiation() ? UIManager::Instance()->SafeArea.InsetLeft() : 0;
}

bool UISystemPopups::SetFallbackPriorityByName(const std::string& fontAssetName, const std::string& languageCode) {
  return RichTextFontFallbackManager::SetFallbackPriorityByName(fontAssetName, languageCode);
}

void UISystemPopups::StopGameEnterEvent(int subKey) {
  MirelEventSequanceManager::Stop(EventSquanceType::SEQ_KEY_GAME_ENTERY_EVENT, subKey);
}

bool UISystemPopups::HasUIManager() { return UIManager::CheckInstantiation(); }

// Unlike the calls around it, this one does not ask CheckInstantiation first; it goes straight to
// Instance and only guards against null.
void UISystemPopups::InitUIManager(int gameMode) {
  if (UIManager* manager = UIManager::Instance()) manager->Init(gameMode);
}

void UISystemPopups::UnLoadUIManager(int gameMode) {
  if (UIManager::CheckInstantiation()) UIManager::Instance()->UnLoad(gameMode);
}

// The integers are cast to their enums without a range check, so callers must pass numeric values
// of UICanvasType and MirelActiveStatus.
void UISystemPopups::SetViewCanvas(int canvasType, bool isView, int fxCameraState) {
  if (!UIManager::CheckInstantiation()) return;
  UIManager::Instance()->SetViewCanvas(static_cast<UICanvasType>(canvasType), isView,
                                       static_cast<MirelActiveStatus>(fxCameraState));
}

bool UISystemPopups::IsPossibleShowHUDUI() {
  return UIManager::CheckInstantiation() && UIManager::Instance()->IsPossibleShowHUDUI();
}

void UISystemPopups::OpenView(const std::string& name) {
  Core::UI::Manager::instance();  // the views' layers, made on first use
  Core::UI::Manager::Open(name);
}

void UISystemPopups::CloseAllViews(bool isImmediate) { Core::UI::Manager::CloseAll(isImmediate); }

void UISystemPopups::UnloadAllUIScenes() {
  if (UISceneManager::CheckInstantiation()) UISceneManager::Instance()->UnLoadAll();
}

// Pushes the scalers found under the canvas root and returns their number. Without a UI manager or
// a canvas root it returns 0, but an earlier push has been undone by then.
int UISystemPopups::PushCanvasRootScalers() {
  // Undoing the last push first keeps pushedScalers_ to one push at a time, so repeated calls do
  // not pile up on the same scalers.
  PopCanvasRootScalers();
  UIManager* manager = UIManager::CheckInstantiation() ? UIManager::Instance() : nullptr;
  UICanvasRoot* root = manager ? manager->CanvasRoot.Get() : nullptr;
  if (!root) return 0;
  const std::vector<engine::CanvasScaler*> scalers = root->sceneObject()->GetComponentsInChildren<engine::CanvasScaler>(true);
  for (engine::CanvasScaler* scaler : scalers) pushedScalers_.emplace_back(scaler);
  MirelCanvasScalerControl::getDefault()->Push(scalers);
  return static_cast<int>(scalers.size());
}

// Takes back the last push. The list is emptied whether or not its scalers still exist, so a
// second call in a row does nothing.
void UISystemPopups::PopCanvasRootScalers() {
  std::vector<engine::CanvasScaler*> scalers;
  for (const engine::Ref<engine::CanvasScaler>& scaler : pushedScalers_) {
    // A scaler may be destroyed between push and pop, which is why references are kept and not raw
    // pointers. If one of three is gone, the control gets the other two, in push order.
    if (engine::CanvasScaler* live = scaler.Get()) scalers.push_back(live);
  }
  pushedScalers_.clear();
  if (!scalers.empty()) MirelCanvasScalerControl::getDefault()->Pop(scalers);
}

void UISystemPopups::SetPortrait(bool active) { MirelPortraitControl::getDefault()->SetPortrait(active); }

void UISystemPopups::ClearUIBlocker() { UIBlocker::Instance().Clear(); }

// Does nothing when the scene search finds no fade object.
void UISystemPopups::StopScreenFade() {
  if (auto* fade = engine::SceneManager::FindObjectOfType<UIFadeInOut>(true)) fade->Stop();
}
