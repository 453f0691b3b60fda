/*
 * Formats the address from the truncated components, so (2.9, -1.9) prints as 2:-1.
 */
#include "util/HexField.h"

#include <fmt/format.h>

std::string HexField::ToString() const { return fmt::format("{}:{}", q(), r()); }
