#pragma once

#include <functional>
#include <string>

namespace sdk::facebook {
class FacebookSdk;
}

namespace UI::PhotoShare {

// Uploads a saved photo into an album of the player's social-network
// account named after the application (made when missing), then shares a
// link to it. `on_complete` gets true only after a successful link share,
// false at the first failure (one warning names the step). Works on the
// same library state as the sign-in. Never logs the token or the user id.
class ImageShareFacebook {
 public:
  static constexpr const char* kReadPermission = "user_photos";
  static constexpr const char* kPublishPermission = "publish_to_groups";

  static void ShareImage(sdk::facebook::FacebookSdk& sdk, const std::string& productName, const std::string& file_path,
                         std::function<void(bool)> on_complete);
};

}  // namespace UI::PhotoShare
