#include "services/testing/RecordingExchange.h"

void RecordingExchange::OpenExchangePanel(int tabIndex) { Note("OpenExchangePanel", tabIndex); }

void RecordingExchange::OpenPrivateShop() { Note("OpenPrivateShop"); }
