#pragma once

#include "services/ExchangeFace.h"
#include "services/testing/RecordingDouble.h"

// Records the exchange's calls (provide it with ScopedFace).
class RecordingExchange : public ExchangeFace, public RecordingDouble {
 public:
  void OpenExchangePanel(int tabIndex) override;
  void OpenPrivateShop() override;
};
