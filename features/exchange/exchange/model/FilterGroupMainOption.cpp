/*
 * Copies filter groups and compares how many options are chosen with how many exist.
 */
#include "features/exchange/exchange/model/FilterGroupMainOption.h"

void FilterGroupMainOption::Copy(const FilterGroupMainOption* target) {
  if (!target) return;
  _filterType = target->_filterType;
  _optionList = target->_optionList;
  _optionStringList = target->_optionStringList;
  _optionValues = target->_optionValues;
}

bool FilterGroupMainOption::Restricts() const {
  // Two of three restrict; none or three of three do not.
  return !_optionValues.empty() && _optionValues.size() < _optionList.size();
}
