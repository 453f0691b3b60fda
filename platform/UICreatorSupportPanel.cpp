/*
 * Runs the window for supporting a creator and decides which of its two popups is up. Show asks
 * the server for the player's option, and the code found in the answer picks the register popup or
 * the detail one. Sending a code ends in the same refresh, so the choice follows the stored option
 * rather than what was sent. Answers can come after the panel is gone, so the request callbacks
 * hold a Ref to it and check that first.
 */
#include "platform/UICreatorSupportPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "platform/UICreatorSupportDetailInfoPopup.h"
#include "platform/UICreatorSupportRegistPopup.h"
#include "ui/framework/UiParts.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "util/EngineEventExtensions.h"

void UICreatorSupportPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UICreatorSupportPanel>();
  // The panel and its dim background button cover the screen; the popups
  // stand on its centre.
  engine::RectLayout::Fill().Place(&root);
  // Made before the popups, so it lies behind them and gets the taps that miss them.
  panel->_buttonBackground = UiParts::Button(root.transform(), "ButtonBackground", {0.0f, 0.0f, 0.0f, 0.6f});
  engine::RectLayout::Fill().Place(panel->_buttonBackground.Get());
  panel->_uiviewUicreatorsupportregistpopup = UICreatorSupportRegistPopup::Build(root.transform());
  panel->_uiviewUicreatorsupportinfopopup = UICreatorSupportDetailInfoPopup::Build(root.transform());
}

void UICreatorSupportPanel::Init() {
  if (_isInit) return;
  _isInit = true;
  if (engine::Button* background = _buttonBackground.Get()) {
    EngineEventExtensions::AddListener(background, [this] { Hide(); }, UISoundType::ButtonClick);
  }
  if (UICreatorSupportRegistPopup* regist = _uiviewUicreatorsupportregistpopup.Get()) regist->Init();
  if (UICreatorSupportDetailInfoPopup* detail = _uiviewUicreatorsupportinfopopup.Get()) detail->Init();
}

// Tied to being enabled rather than to Show and Hide, because CloseAllPanels can close the panel
// without going through Hide.
void UICreatorSupportPanel::OnEnable() { InputCameraFace::Get().SetBlockAllInput(true); }

void UICreatorSupportPanel::OnDisable() { InputCameraFace::Get().SetBlockAllInput(false); }

void UICreatorSupportPanel::Show(std::function<void()> closeEvent) {
  Init();
  _closeEvent = std::move(closeEvent);
  RefreshInfo();
}

void UICreatorSupportPanel::Hide() {
  // The callback is a member of this panel, so it runs before the closing.
  if (_closeEvent) _closeEvent();
  CloseAllPanels();
}

void UICreatorSupportPanel::CloseAllPanels() { CloseAll(false); }

void UICreatorSupportPanel::ShowRegistPopup() {
  if (UICreatorSupportRegistPopup* regist = _uiviewUicreatorsupportregistpopup.Get()) regist->Show();
}

void UICreatorSupportPanel::ShowCreatorInfoPopup(const std::string& sponCode) {
  // Passes when either code is set: an empty argument with "ABC" registered still opens the
  // detail, which then shows dashes. The failure message needs both to be empty.
  if (!sponCode.empty() || !_sponCode.empty()) {
    if (UICreatorSupportDetailInfoPopup* detail = _uiviewUicreatorsupportinfopopup.Get()) detail->Show(sponCode);
    return;
  }
  HudFace::Get().OpenTopMessageByKey("comn_FailMsg_code");
  Hide();
}

std::string UICreatorSupportPanel::StoredSponCode() {
  const KVNF::Param* stored = ActorsFace::Get().GetOption(kOptionType, kOptionId);
  return stored ? stored->text() : std::string();
}

void UICreatorSupportPanel::RequestSponCode(std::function<void(const std::string& sponCode)> callback) {
  engine::Ref<UICreatorSupportPanel> self(this);
  // The bool is not used; the code is read from the stored options. RefreshInfo's callback holds a
  // plain this and relies on the self check here.
  ActorsFace::Get().SendOptionChange(kOptionType, {}, {}, [self, callback = std::move(callback)](bool) {
    if (self && callback) callback(StoredSponCode());
  });
}

void UICreatorSupportPanel::RefreshInfo() {
  RequestSponCode([this](const std::string& sponCode) {
    _sponCode = sponCode;
    // Both are hidden first, so the popup of the last refresh does not stay up beside the new one.
    if (UICreatorSupportRegistPopup* regist = _uiviewUicreatorsupportregistpopup.Get()) regist->Hide();
    if (UICreatorSupportDetailInfoPopup* detail = _uiviewUicreatorsupportinfopopup.Get()) detail->Hide();
    if (_sponCode.empty()) {
      ShowRegistPopup();
    } else {
      ShowCreatorInfoPopup(_sponCode);
    }
  });
}

void UICreatorSupportPanel::SendCreatorSupportSponCode(const std::string& sponCode) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  // The vector is a member that outlives the call; without the clear a second send would carry two
  // entries with the same id.
  tempGameOptionParams.clear();
  KVNF::Param& code = tempGameOptionParams.emplace_back();
  code.set_id(kOptionId);
  code.set_text(sponCode);
  engine::Ref<UICreatorSupportPanel> self(this);
  actors.SendOptionChange(kOptionType, tempGameOptionParams, {}, [self](bool) {
    if (UICreatorSupportPanel* panel = self.Get()) panel->RefreshInfo();
  });
}
