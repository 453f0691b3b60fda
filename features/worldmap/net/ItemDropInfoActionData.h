#pragma once

#include <string>

// What to do on arriving at an item source: its source row's link type,
// texts and values. Valid from the copy of a row until it is cleared.
class ItemDropInfoActionData {
 public:
  bool IsValid = false;
  std::string _linkType;
  std::string _linkStr01;
  int _linkValue01 = -1;
  std::string _linkStr02;
  int _linkValue02 = -1;

  void Set(const std::string& linkType, const std::string& linkStr01, int linkValue01, const std::string& linkStr02,
           int linkValue02);
  void Clear();
};
