/*
 * Runs one photo share as a chain of SDK callbacks: initialise, log in for reading, get the
 * publish permission, find or make the album, upload the file, share a link. A shared Flow passes
 * from step to step and is kept alive by the callback that is pending. A step either calls the
 * next one or ends the chain through Fail, and only the link share reports success. Steps already
 * satisfied, such as an existing login or permission, are skipped.
 */
#include "platform/share/ImageShareFacebook.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "sdk/facebook/FacebookSdk.h"

namespace UI::PhotoShare {

namespace {

constexpr const char* kTag = "ImageShareFacebook";

// Everything a step needs once ShareImage has returned. The strings are its own copies, but sdk is
// a borrowed pointer, so the SDK object must outlive the whole chain. done may be empty and is
// tested before each call.
struct Flow {
  sdk::facebook::FacebookSdk* sdk;
  std::string product;
  std::string file;
  std::function<void(bool)> done;
};
using FlowPtr = std::shared_ptr<Flow>;

// Ends the chain, so callers return right after it; going on could call done a second time.
// Without an error text only the step is logged; with one it reads like "the upload failed:
// timeout".
void Fail(const FlowPtr& flow, const std::string& step, const std::string& error = {}) {
  engine::Log::Warning(kTag, "{}{}{}", step, error.empty() ? "" : ": ", error);
  if (flow->done) flow->done(false);
}

// Reads the token anew on each call, because a login in between can change what is granted. No
// token counts as not granted.
bool Granted(const sdk::facebook::FacebookSdk& sdk, const char* permission) {
  const auto token = sdk.CurrentAccessToken();
  return token && std::find(token->Permissions.begin(), token->Permissions.end(), permission) != token->Permissions.end();
}

// Writes only the permission names, joined as in "public_profile,user_photos", and the expiry
// time. Keep the token string and the user id out of this line.
void LogToken(const sdk::facebook::FacebookSdk& sdk) {
  const auto token = sdk.CurrentAccessToken();
  if (!token) return;
  std::string permissions;
  for (const std::string& p : token->Permissions) permissions += (permissions.empty() ? "" : ",") + p;
  engine::Log::Info(kTag, "granted permissions: {}; token expires at {}", permissions, token->ExpirationTime);
}

// The last step and the only place where done gets true.
void ShareLink(const FlowPtr& flow, const std::string& photoId) {
  engine::Log::Info(kTag, "uploaded photo {}", photoId);
  flow->sdk->ShareLink("https://www.facebook.com/photo.php?fbid=" + photoId, "Check out my screenshot!",
                       "Here is something cool from my game!", [flow](const sdk::facebook::ShareResult& result) {
                         if (!result.Error.empty()) {
                           Fail(flow, "the link share failed", result.Error);
                           return;
                         }
                         engine::Log::Info(kTag, "the photo was shared");
                         if (flow->done) flow->done(true);
                       });
}

void Upload(const FlowPtr& flow, const std::string& albumId) {
  // The file is read again here because it may have changed or gone since Start checked it, while
  // the player was in the login dialogs. The text call carries the raw image bytes.
  const std::optional<std::string> bytes = engine::Files::ReadText(flow->file);
  if (!bytes || bytes->empty()) {
    Fail(flow, "the photo file is empty");
    return;
  }
  flow->sdk->API("/" + albumId + "/photos", "POST", {}, *bytes, [flow](const sdk::facebook::GraphResult& result) {
    if (!result.Error.empty()) {
      const std::string& e = result.Error;
      // The kind of failure is recognised from the error text. "(#200) OAuthException: ..." lands
      // here, and the log then shows the permissions actually held instead of that text.
      if (e.find("Permissions error") != std::string::npos || e.find("OAuthException") != std::string::npos ||
          e.find("403 Forbidden") != std::string::npos) {
        LogToken(*flow->sdk);
        Fail(flow, "the upload permission is missing");
      } else {
        Fail(flow, "the upload failed", e);
      }
      return;
    }
    const auto id = result.ResultDictionary.find("id");
    if (id == result.ResultDictionary.end() || !id->is_string()) {
      Fail(flow, "the upload gave no photo id");
      return;
    }
    ShareLink(flow, id->get<std::string>());
  });
}

// Takes the first album whose name equals the product name exactly and makes one when none
// matches, so repeated shares fill the same album.
void FindAlbum(const FlowPtr& flow) {
  flow->sdk->API("/me/albums", "GET", {}, {}, [flow](const sdk::facebook::GraphResult& result) {
    if (!result.Error.empty()) {
      Fail(flow, "the album list failed", result.Error);
      return;
    }
    // An answer without a "data" array counts as an empty list and leads on to making the album.
    if (auto data = result.ResultDictionary.find("data"); data != result.ResultDictionary.end() && data->is_array()) {
      for (const auto& album : *data) {
        // The object test comes first because the lookups by key after it need an object.
        if (album.is_object() && album.value("name", std::string()) == flow->product && album.contains("id")) {
          // A string id is taken as it is, since dump() would put quotes around it; a numeric id
          // 123 becomes "123" through dump().
          Upload(flow, album["id"].is_string() ? album["id"].get<std::string>() : album["id"].dump());
          // Leaves the callback, so that no second album is made below.
          return;
        }
      }
    }
    flow->sdk->API("/me/albums", "POST", {{"name", flow->product}, {"privacy", "{'value':'everyone'}"}}, {},
                   [flow](const sdk::facebook::GraphResult& made) {
                     if (!made.Error.empty()) {
                       Fail(flow, "the album could not be made", made.Error);
                       return;
                     }
                     Upload(flow, made.ResultDictionary.value("id", std::string()));
                   });
  });
}

void AskPublish(const FlowPtr& flow) {
  if (Granted(*flow->sdk, ImageShareFacebook::kPublishPermission)) {
    FindAlbum(flow);
    return;
  }
  flow->sdk->LogInWithPublishPermissions({ImageShareFacebook::kPublishPermission},
                                         [flow](const sdk::facebook::LoginResult*) {
                                           // The login result is not looked at. What the SDK holds
                                           // afterwards decides, so a cancelled dialog and a
                                           // declined permission end the same way.
                                           if (!flow->sdk->IsLoggedIn() ||
                                               !Granted(*flow->sdk, ImageShareFacebook::kPublishPermission)) {
                                             Fail(flow, "the publish permission was not granted");
                                             return;
                                           }
                                           FindAlbum(flow);
                                         });
}

void CheckRead(const FlowPtr& flow) {
  LogToken(*flow->sdk);
  // A player can be logged in and still have declined the photo permission. That ends the share
  // here; no second read login is tried.
  if (!Granted(*flow->sdk, ImageShareFacebook::kReadPermission)) {
    Fail(flow, "the photo permission was not granted");
    return;
  }
  AskPublish(flow);
}

void Start(const FlowPtr& flow) {
  // Needed although ShareImage tests the same thing: this also runs as the callback of Init, which
  // may have failed.
  if (!flow->sdk->IsInitialized()) {
    Fail(flow, "the SDK did not initialise");
    return;
  }
  flow->sdk->ActivateApp();
  engine::Log::Info(kTag, "the SDK is ready");
  // Checked before any login, so a bad path does not put a dialog in front of the player.
  if (!engine::Files::IsFile(flow->file)) {
    Fail(flow, "bad path");
    return;
  }
  if (flow->sdk->IsLoggedIn()) {
    CheckRead(flow);
    return;
  }
  flow->sdk->LogInWithReadPermissions({"public_profile", ImageShareFacebook::kReadPermission},
                                      [flow](const sdk::facebook::LoginResult* result) {
                                        // The null test must stay first. A cancelled login may
                                        // carry no error text, in which case the warning names
                                        // just the step.
                                        if (!result || !result->Error.empty() || result->Cancelled ||
                                            !flow->sdk->IsLoggedIn()) {
                                          Fail(flow, "the login failed", result ? result->Error : std::string());
                                          return;
                                        }
                                        CheckRead(flow);
                                      });
}

}  // namespace

// With an initialised SDK and a bad path, on_complete runs before this call returns, so the caller
// must be ready for it beforehand.
void ImageShareFacebook::ShareImage(sdk::facebook::FacebookSdk& sdk, const std::string& productName,
                                    const std::string& file_path, std::function<void(bool)> on_complete) {
  auto flow = std::make_shared<Flow>(Flow{&sdk, productName, file_path, std::move(on_complete)});
  if (sdk.IsInitialized()) {
    Start(flow);
    return;
  }
  sdk.Init([flow] { Start(flow); },
           [](bool shown) { engine::Log::Info(kTag, "the game is {}", shown ? "shown" : "hidden"); });
}

}  // namespace UI::PhotoShare
