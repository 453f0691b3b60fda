/*
 * Returns each looked-up key marked with a "W!" prefix instead of a translated text.
 */
#include "services/NullStrings.h"

StringsFace& StringsFace::Null() {
  static NullStrings instance;
  return instance;
}

std::string NullStrings::Find2(std::string_view key) {
  absent_.Note();
  // The key "abc" gives "W!abc", and an empty key gives just "W!"; the view is copied into a
  // string first, so the result does not depend on the key's storage.
  return "W!" + std::string(key);
}
