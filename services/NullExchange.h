#pragma once

#include "services/AbsentSubsystem.h"
#include "services/ExchangeFace.h"

// No exchange: no panel opens.
class NullExchange final : public ExchangeFace {
 public:
  void OpenExchangePanel(int tabIndex) override;
  void OpenPrivateShop() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
