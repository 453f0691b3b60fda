#pragma once

#include <map>
#include <string>
#include <string_view>

namespace QXUT {

// Short keys for strings: "!" followed by a counter in upper-case hex, the
// same key for the same string until Reset.
class HexKeyGenerator {
 public:
  std::string GetKey(std::string_view target);
  void Reset() {
    uidIndex = 0;
    dicShortKey.clear();
  }

 private:
  int uidIndex = 0;
  std::map<std::string, std::string, std::less<>> dicShortKey;
};

}  // namespace QXUT
