#pragma once

#include <functional>
#include <string>
#include <utility>

#include "net/session/model/ISource.h"

namespace Core::DataObserver {

// One step of an update pass: feeds a source to the target named by
// TargetTypeFullName. Made by the observer's registration, one per
// (target, consumed source) pair.
class Updater {
 public:
  std::function<void(ISource&)> TargetUpdate;
  std::string TargetTypeFullName;

  // Stores a wrapper that hands the source on as an S. A source of another
  // class is not passed on (the callback is skipped), so a wrong pairing
  // can never reach the callback as the wrong type.
  template <class S>
  void SetTargetUpdate(std::function<void(S&)> target_update) {
    if (!target_update) {
      TargetUpdate = nullptr;
      return;
    }
    TargetUpdate = [update = std::move(target_update)](ISource& source) {
      if (auto* typed = dynamic_cast<S*>(&source)) update(*typed);
    };
  }

  void Dispose() {
    TargetUpdate = nullptr;
    TargetTypeFullName.clear();
  }
};

}  // namespace Core::DataObserver
