/*
 * Runs the refresh callback once both flags are true, whichever was set last.
 */
#include "ui/framework/UIContext.h"

void UIContext::SetIsRefresh(bool value) {
  _isRefresh = value;
  RunWhenBoth();
}

void UIContext::SetIsReadyRefresh(bool value) {
  _isReadyRefresh = value;
  RunWhenBoth();
}

void UIContext::CheckRefresh() { RunWhenBoth(); }

void UIContext::RunWhenBoth() {
  if (!(_isRefresh && _isReadyRefresh)) return;
  // Cleared before the callback, so a CheckRefresh made inside it does not run it again.
  _isRefresh = false;
  if (_onRefresh) _onRefresh();
}
