#pragma once

#include <string>

namespace Data {

class DataItemValue;

class ExtensionItemValue {
 public:
  // "UI/Mirel2/RuntimeLoad/" + the item row's itemTypeIcon + ".png"; empty
  // for an absent value or a key without row.
  static std::string GetTypeIconPath(const DataItemValue* self);
};

}  // namespace Data
