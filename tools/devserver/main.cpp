// mirel-devserver: the local server on loopback for tests and the demo.
//
//   mirel-devserver --root DIR [--port N] [--gateway-port N] [--scenario FILE]
//
// The first line on stdout is the HTTP port it took and the second the
// gateway port (each alone, so that a script can read it); log lines go to
// stderr. SIGTERM or SIGINT stops it with exit
// status 0; bad arguments give the usage and status 2; a failure to start,
// or a failed save of the --state file (the state would be lost), gives
// status 1 with the reason.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "tools/devserver/server/DevServer.h"
#include "tools/devserver/server/DevServerOptions.h"

int main(int argc, char** argv) {
  const std::string_view program = argc > 0 ? argv[0] : "mirel-devserver";
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = devserver::DevServerOptions::Parse(args);
  if (parsed.outcome == devserver::DevServerOptions::Outcome::Help) {
    std::fputs(devserver::DevServerOptions::Usage(program).c_str(), stdout);
    return 0;
  }
  if (parsed.outcome == devserver::DevServerOptions::Outcome::Error) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(),
                 devserver::DevServerOptions::Usage(program).c_str());
    return 2;
  }

  // Block the stop signals before any thread starts, so that every thread
  // inherits the mask and only sigwait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A client hanging up mid-response must not kill the server.
  signal(SIGPIPE, SIG_IGN);

  devserver::DevServer server(parsed.options);
  // A failed save stops the server as a stop signal does (sigwait below).
  server.OnSaveFailed([](const std::string&) { kill(getpid(), SIGTERM); });
  std::string error;
  if (!server.Start(&error)) {
    engine::Log::Error("devserver", "{}", error);
    return 1;
  }
  std::printf("%d\n%d\n", server.HttpPort(), server.GatewayPort());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  engine::Log::Info("devserver", "signal {}: stopping", received);
  server.Stop();
  if (const std::string failure = server.SaveFailure(); !failure.empty()) {
    engine::Log::Error("devserver", "stopped: the state file could not be saved: {}", failure);
    return 1;
  }
  return 0;
}
