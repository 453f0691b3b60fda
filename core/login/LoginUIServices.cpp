#include "core/login/LoginUIServices.h"

#include <algorithm>

namespace {
LoginUIServices fallback;
LoginUIServices* installed = nullptr;
}  // namespace

LoginUIServices& LoginUIServices::Get() { return installed ? *installed : fallback; }
void LoginUIServices::Install(LoginUIServices* services) { installed = services; }

int LoginUIServices::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

bool LoginUIServices::IsPopup(const std::string& guid) {
  if (guid.empty()) return false;
  return std::any_of(messageBoxes.begin(), messageBoxes.end(), [&](const MessageBox& b) { return b.guid == guid; });
}

void LoginUIServices::HidePopup(const std::string& guid) {
  if (guid.empty()) return;
  Note("HidePopup:" + guid);
  std::erase_if(messageBoxes, [&](const MessageBox& b) { return b.guid == guid; });
}
