/*
 * Holds the current LoginUIServices: the installed one, or a built-in recorder when none is
 * installed.
 */
#include "core/login/LoginUIServices.h"

#include <algorithm>

namespace {
LoginUIServices fallback;
LoginUIServices* installed = nullptr;
}  // namespace

LoginUIServices& LoginUIServices::Get() { return installed ? *installed : fallback; }
// The pointer is not owned, so the object must outlive its installation; null brings the fallback
// back.
void LoginUIServices::Install(LoginUIServices* services) { installed = services; }

// Counts exact matches, argument included: "ShowModelViewRoot:1" does not count
// "ShowModelViewRoot:0".
int LoginUIServices::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}
