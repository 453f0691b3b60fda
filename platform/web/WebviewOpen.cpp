/*
 * Collects the settings of a web view through chained setters and opens the view from them in
 * OnProcess. Each setter writes into the same stored parameters and returns the object itself, so
 * the last call for a setting wins. OnEnd drops the parameters.
 */
#include "platform/web/WebviewOpen.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "platform/web/UIWebview.h"
#include "ui/framework/Manager.h"

namespace Shortcut::Webview {

WebviewOpen& WebviewOpen::SetUrl(std::string url) {
  value().Url = std::move(url);
  return *this;
}

WebviewOpen& WebviewOpen::SetPadding(int left, int right, int top, int bottom) {
  Param& p = value();
  p.PaddingLeft = left;
  p.PaddingRight = right;
  p.PaddingTop = top;
  p.PaddingBottom = bottom;
  return *this;
}

WebviewOpen& WebviewOpen::SetPaddingLeft(int v) {
  value().PaddingLeft = v;
  return *this;
}
WebviewOpen& WebviewOpen::SetPaddingRight(int v) {
  value().PaddingRight = v;
  return *this;
}
WebviewOpen& WebviewOpen::SetPaddingTop(int v) {
  value().PaddingTop = v;
  return *this;
}
WebviewOpen& WebviewOpen::SetPaddingBottom(int v) {
  value().PaddingBottom = v;
  return *this;
}

// This also hides the close button, so a call that shows it has to come after this one.
WebviewOpen& WebviewOpen::SetPaddingDefault() {
  SetPadding(0, 0, 0, 0);
  return SetViewCloseButton(false);
}

// A null component clears the parent, and the view then opens without one.
WebviewOpen& WebviewOpen::SetParent(engine::Component* component) {
  value().Parent = component ? component->transform() : nullptr;
  return *this;
}

WebviewOpen& WebviewOpen::SetParent(engine::SceneObject* object) {
  value().Parent = object ? object->transform() : nullptr;
  return *this;
}

WebviewOpen& WebviewOpen::SetViewCloseButton(bool isView) {
  value().IsViewCloseButton = isView;
  return *this;
}

// There is no suspension here: the work is done when the call returns. If no view was opened, the
// settings are not applied.
engine::Routine WebviewOpen::OnProcess() {
  using UI::Webview::UIWebview;
  const Param& p = value();
  Core::UI::Manager::instance();  // the views' layers, made on first use
  UIWebview* view = p.Parent ? UIWebview::OpenAndGet(p.Parent.Get(), std::string()) : UIWebview::OpenAndGet();
  if (view) {
    view->SetPadding(p.PaddingLeft, p.PaddingRight, p.PaddingTop, p.PaddingBottom);
    view->SetViewCloseButton(p.IsViewCloseButton);
    // The address goes in last, once padding and close button are set.
    view->SetUrl(p.Url);
  }
  return {};
}

void WebviewOpen::OnEnd() { _value.reset(); }

}  // namespace Shortcut::Webview
