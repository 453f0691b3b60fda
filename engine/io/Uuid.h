#pragma once

#include <string>

namespace engine {

// Random (version 4) UUIDs from OpenSSL's generator, as lower-case
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" (y is 8, 9, a or b). Any thread.
class Uuid {
 public:
  static std::string NewV4();
};

}  // namespace engine
