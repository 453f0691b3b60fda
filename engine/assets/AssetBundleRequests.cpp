/*
 * Store the result before finishing, because Finish runs the completion callbacks and they may
 * read it from the request.
 */
#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleRequest.h"

namespace engine {

void AssetBundleCreateRequest::Complete(AssetBundle* bundle) {
  bundle_ = bundle;
  Finish();
}

void AssetBundleRequest::Complete(Asset* asset) {
  asset_ = asset;
  Finish();
}

}  // namespace engine
