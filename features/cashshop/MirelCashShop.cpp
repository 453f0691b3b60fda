#include "features/cashshop/MirelCashShop.h"

#include <utility>

MirelCashShop::MirelCashShop() {
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [this] { manager_.Release(); }});
}

void MirelCashShop::SendAdInfo(int /*key*/, std::function<void(const KVNF::sc_ad_info_res&)> /*result*/,
                               std::function<void()> timeOut) {
  // No ad service answers: the caller's wait ends at once.
  if (timeOut) timeOut();
}
