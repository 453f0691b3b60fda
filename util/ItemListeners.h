#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

// Listeners kept under handles (0 is never a handle): added, removed by
// handle, and called in the order they were added. A listener may add or
// remove listeners while it runs; one removed during a call is not called
// after. Main thread only.
template <class... Args>
class ItemListeners {
 public:
  int Add(std::function<void(Args...)> listener) {
    if (!listener) return 0;
    const int handle = next_++;
    listeners_.emplace(handle, std::move(listener));
    return handle;
  }
  void Remove(int handle) { listeners_.erase(handle); }
  void Call(Args... args) {
    std::vector<int> handles;
    handles.reserve(listeners_.size());
    for (const auto& entry : listeners_) handles.push_back(entry.first);
    for (int handle : handles) {
      auto it = listeners_.find(handle);
      if (it != listeners_.end()) it->second(args...);
    }
  }
  bool Empty() const { return listeners_.empty(); }

 private:
  std::map<int, std::function<void(Args...)>> listeners_;
  int next_ = 1;
};
