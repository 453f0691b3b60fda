#pragma once

#include <set>
#include <string>

namespace sdk::messaging {

// Android's runtime permissions and the device's system description, as a
// stand-in: a request grants the permission when the script says the user
// agrees, and is counted.
class AndroidPermissions {
 public:
  std::string operatingSystem = "Android OS 14 / API-34 (UP1A.231005.007/10754064)";
  bool userAgrees = true;

  bool HasUserAuthorizedPermission(const std::string& permission) const { return granted_.count(permission) > 0; }
  void RequestUserPermission(const std::string& permission) {
    ++requests_;
    if (userAgrees) granted_.insert(permission);
  }
  int Requests() const { return requests_; }

 private:
  std::set<std::string> granted_;
  int requests_ = 0;
};

}  // namespace sdk::messaging
