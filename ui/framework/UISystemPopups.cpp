#include "ui/framework/UISystemPopups.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/framework/NetworkProgress.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIBattlePowerPopup.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UIViewState.h"

namespace {

PopupDataContext::Ptr MakeRequest(UIFrameworkFace::MessageBox box) {
  PopupDataContext::Ptr request = PopupDataContext::Pop();
  request->SetContents(std::move(box.text))
      ->SetGuid(std::move(box.guid))
      ->SetModal(box.modal)
      ->EnableBackground(box.withBackground)
      ->SetHasCloseButton(box.closeButton)
      ->RemoveSameShowGroup(box.replaceSameGroup);
  PopupDataContext::Action confirm = box.onConfirm ? std::move(box.onConfirm) : PopupDataContext::Action([] {});
  request->SetPositiveAction(std::move(confirm), std::move(box.confirmText));
  if (box.onCancel) request->SetNegativeAction(std::move(box.onCancel), std::move(box.cancelText));
  if (box.onClose) request->SetCloseAction(std::move(box.onClose));
  if (box.timeoutMs > 0) {
    request->SetTimeOut(static_cast<float>(box.timeoutMs), nullptr)
        ->EnableFormattedTimeOut(true)
        ->EnableTimeOutAndHideText(true)
        ->EnableTimeOutAndClose(false);
  }
  if (box.forceShow) request->SetForceShow();
  request->EnableBackgroundClickClose(box.backgroundClickClose);
  if (box.canvas) {
    if (auto* canvas = box.canvas->GetComponent<engine::Canvas>()) request->SetTargetCanvas(canvas);
  }
  return request;
}

}  // namespace

void UISystemPopups::Show(MessageBox box) { UIPopupManager::Show(MakeRequest(std::move(box))); }

bool UISystemPopups::IsPopup(std::string_view guid) {
  if (guid.empty()) return false;
  const std::string id(guid);
  if (UIPopupManager::IsPopup(id)) return true;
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

void UISystemPopups::PlayNetworkProgress() {
  if (auto node = Shortcut::System::NetworkProgress::Get()) node->Play()->Execute();
}

void UISystemPopups::StopNetworkProgress() {
  if (auto node = Shortcut::System::NetworkProgress::Get()) node->Stop()->Execute();
}

bool UISystemPopups::IsNetworkProgressOpen() { return UIThrobber::IsOpened(); }

void UISystemPopups::PlayGameEnterEvent(int subKey, float seconds, std::function<void()> onStart) {
  MirelEventSequanceManager::Callback start;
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

void UISystemPopups::ShowUserBattlePower(const KVNF::PCControlBattlePower& power) {
  if (auto* popup = UI::Common::UIBattlePowerPopup::OpenAndGet()) popup->SetUserBattlePower(power);
}

void UISystemPopups::ShowServantBattlePower(const KVNF::PCControlSmBattlePower& power) {
  if (auto* popup = UI::Common::UIBattlePowerPopup::OpenAndGet()) popup->SetServantBattlePower(power);
}

void UISystemPopups::HideAll() { UIPopupManager::HideAll(); }

void UISystemPopups::OpenTextPopupWindow(const std::string& textKey) {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetIsViewTitleBar(false);
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey(textKey);
  node->Execute();
}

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

void UISystemPopups::SetChangedScrrenSize(int width, int height) {
  if (UIManager::CheckInstantiation()) UIManager::Instance()->SafeArea.SetChangedScrrenSize(width, height);
}

int UISystemPopups::SafeAreaInsetLeft() {
  return UIManager::CheckInstantiation() ? UIManager::Instance()->SafeArea.InsetLeft() : 0;
}

void UISystemPopups::StopGameEnterEvent(int subKey) {
  MirelEventSequanceManager::Stop(EventSquanceType::SEQ_KEY_GAME_ENTERY_EVENT, subKey);
}
