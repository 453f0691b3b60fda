/*
 * Builds the icon path from the row found under the value's key, looked up anew on every call.
 */
#include "net/session/model/ExtensionItemValue.h"

#include "net/session/model/DataItemValue.h"
#include "data/rows/GameItemData.h"

namespace Data {

std::string ExtensionItemValue::GetTypeIconPath(const DataItemValue* self) {
  if (!self) return {};
  const auto row = GameItemData::Find(self->Key());
  if (!row) return {};
  return "UI/Mirel2/RuntimeLoad/" + row->itemTypeIcon.str() + ".png";
}

}  // namespace Data
