/*
 * Fills a sub filter from a table row or from another option, leaving the defaults when the source
 * is null.
 */
#include "features/exchange/exchange/model/FilterSubOption.h"

#include "data/rows/GameExchangeSubFilterData.h"

FilterSubOption::FilterSubOption(const GameExchangeSubFilterData* row) {
  if (!row) return;
  _statViewKey = row->statView_key;
  _statName = row->stateNameString.str();
  _order = row->viewOrder;
}

// The member initializers have already run when Copy returns early.
FilterSubOption::FilterSubOption(const FilterSubOption* other) { Copy(other); }

void FilterSubOption::Copy(const FilterSubOption* target) {
  if (!target) return;
  _statViewKey = target->_statViewKey;
  _statName = target->_statName;
  _order = target->_order;
  _value = target->_value;
}
