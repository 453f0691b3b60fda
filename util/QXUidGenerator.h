#pragma once

#include <map>
#include <string>
#include <string_view>

namespace QXUT {

// Hands out GUID texts (36 characters, lower case) and remembers which one
// was given for which source id.
class QXUidGenerator {
 public:
  static constexpr int DEFINE_GUID_LENGTH = 36;

  std::string GetNewGUID() const;
  // The recorded GUID of a non-empty src; otherwise a new one, recorded.
  std::string NewConvertUIDItem(std::string_view src);
  std::string AddConvertUIDItem(std::string_view src, std::string newGuid);
  // "" when src was never recorded.
  std::string GetConvertUID(std::string_view src) const;
  void Clear() { convertUIDTable.clear(); }

 private:
  std::map<std::string, std::string, std::less<>> convertUIDTable;
};

}  // namespace QXUT
