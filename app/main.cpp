/*
 * Parses the command line, then starts and runs one ClientHost. SIGINT and SIGTERM reach that host
 * through a global pointer, set before the handlers are installed. The exit code is 2 for bad
 * options, 0 after help or a completed run, and 1 when the start fails or an exception is caught.
 */
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ClientHost.h"

namespace {

ClientHost* g_host = nullptr;

extern "C" void OnStopSignal(int) {
  if (g_host != nullptr) g_host->Stop();
}

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  // The range starts at argv + 1, so the program's own name never reaches the parser.
  auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "mirel: %s\n%s", error.c_str(), AppOptions::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(AppOptions::Usage(), stdout);
    return 0;
  }
  try {
    ClientHost host(std::move(*options));
    g_host = &host;
    InstallStopSignals();
    if (!host.Start(error)) {
      std::fprintf(stderr, "mirel: %s\n", error.c_str());
      return 1;
    }
    host.Run();
    g_host = nullptr;
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mirel: fatal error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "mirel: fatal error\n");
  }
  return 1;
}
