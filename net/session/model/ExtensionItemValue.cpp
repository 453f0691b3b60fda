#include "net/session/model/ExtensionItemValue.h"

#include "net/session/model/DataItemValue.h"
#include "net/session/model/ItemDataService.h"

namespace Data {

std::string ExtensionItemValue::GetTypeIconPath(const DataItemValue* self) {
  if (!self) return {};
  const auto row = ItemDataService::FindRow(self->Key());
  if (!row) return {};
  return "UI/Mirel2/RuntimeLoad/" + row->itemTypeIcon + ".png";
}

}  // namespace Data
