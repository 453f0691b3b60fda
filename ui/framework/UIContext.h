#pragma once

#include <functional>

// A small refresh latch that panels hold: a refresh asked for while the
// owner is not ready runs once the owner becomes ready.
class UIContext {
 public:
  bool IsRefresh() const { return _isRefresh && _isReadyRefresh; }
  void SetIsRefresh(bool value);
  void SetIsReadyRefresh(bool value);
  void CheckRefresh();
  const std::function<void()>& OnRefresh() const { return _onRefresh; }
  void SetOnRefresh(std::function<void()> onRefresh) { _onRefresh = std::move(onRefresh); }

 private:
  void RunWhenBoth();

  bool _isRefresh = false;
  bool _isReadyRefresh = false;
  std::function<void()> _onRefresh;
};
