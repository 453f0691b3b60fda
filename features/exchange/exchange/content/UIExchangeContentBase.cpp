/*
 * Gives the tab contents empty show and hide steps to override.
 */
#include "features/exchange/exchange/content/UIExchangeContentBase.h"

void UIExchangeContentBase::OnShow(const std::vector<std::any>& /*param*/) {}

void UIExchangeContentBase::OnHide() {}
