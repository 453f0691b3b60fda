/*
 * Records the address and launches nothing. The three calls share one State, and LastOpened
 * returns a reference into it, so a later OpenURL changes what the caller sees.
 */
#include "sdk/webview/ExternalBrowser.h"

#include "engine/core/ResettingState.h"

namespace sdk::webview {
namespace {

struct State {
  std::string last;
};

}  // namespace

void ExternalBrowser::OpenURL(const std::string& url) { engine::ResettingState<State>().last = url; }
const std::string& ExternalBrowser::LastOpened() { return engine::ResettingState<State>().last; }
void ExternalBrowser::Forget() { engine::ResettingState<State>().last.clear(); }

}  // namespace sdk::webview
