#include "features/exchange/MirelExchange.h"

MirelExchange::MirelExchange() {
  manager_.Start();
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] { manager_.Start(); }});
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.unload = [this] { manager_.Clear(); }});
}

void MirelExchange::OpenExchangePanel(int /*tabIndex*/) {}

bool MirelExchange::HasExchangePanel() { return false; }

bool MirelExchange::IsExchangeSellTab() { return false; }

void MirelExchange::ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& /*item*/,
                                                std::function<void()> /*onClose*/) {}
