/*
 * Turns a tap into a guide page in the web view. The address is built at the tap, so it carries
 * the current key and language.
 */
#include "platform/web/UIGuideButton.h"

#include "core/MirelHelper.h"
#include "data/strings/MirelLanguageSetting.h"
#include "platform/web/UIWebview.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebviewOpen.h"

namespace UI::Common::Guide {

void UIGuideButton::Awake() {
  if (engine::Button* button = _buttonBackground.Get()) button->onClick.Add(this, &UIGuideButton::OnClick);
}

std::string UIGuideButton::GuideAddress() const {
  // "view" is joined on directly, so GuideServerAddr has to end with its slash.
  return WebAddress::AppendQuery(MirelHelper::NetworkSetting.GuideServerAddr + "view",
                                 {{"key", _key}, {"language", MirelLanguageSetting::GetLanguageTag().str()}});
}

void UIGuideButton::OnClick() {
  if (UI::Webview::UIWebview::IsOpened()) return;
  auto node = Shortcut::Webview::WebviewOpen::Get();
  if (!node) return;
  // Leaves 60 units free at the top.
  node->SetUrl(GuideAddress()).SetPadding(0, 0, 60, 0).SetViewCloseButton(true).Execute();
}

}  // namespace UI::Common::Guide
