#include "util/QXUidGenerator.h"

#include "engine/io/Uuid.h"

namespace QXUT {

std::string QXUidGenerator::GetNewGUID() const { return engine::Uuid::NewV4(); }

std::string QXUidGenerator::NewConvertUIDItem(std::string_view src) {
  if (!src.empty()) {
    auto it = convertUIDTable.find(src);
    if (it != convertUIDTable.end()) return it->second;
  }
  return AddConvertUIDItem(src, GetNewGUID());
}

std::string QXUidGenerator::AddConvertUIDItem(std::string_view src, std::string newGuid) {
  convertUIDTable[std::string(src)] = newGuid;
  return newGuid;
}

std::string QXUidGenerator::GetConvertUID(std::string_view src) const {
  auto it = convertUIDTable.find(src);
  return it == convertUIDTable.end() ? std::string() : it->second;
}

}  // namespace QXUT
