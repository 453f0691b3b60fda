#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/HttpClient.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace engine {

// The HTTP client's tests: a loopback site with the routes they ask
// (/headers, /echo, /slow, /large, /stall and files under /files) in a
// temporary folder of the test's name, and a client of four workers.
class HttpClientTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kLargeSize = 1 << 20;
  static constexpr std::size_t kChunk = 32 * 1024;

  void SetUp() override;
  void TearDown() override;

  // Runs posted main-thread work until `done` holds; false when it did not
  // within the cap.
  static bool PumpUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds cap = std::chrono::milliseconds(3000));
  // Runs posted work for a while, for checks that nothing more arrives.
  static void PumpFor(std::chrono::milliseconds span);
  // The body /large sends: kLargeSize letters.
  static std::string LargeBody();

  std::string Url(std::string_view path) const;
  // Sends and waits for the one callback.
  HttpResponse Run(HttpRequest request);
  std::vector<std::string> Downloads();

  std::filesystem::path dir_;
  std::atomic<bool> release_{false};
  std::unique_ptr<devserver::DevHttpSite> site_;
  std::unique_ptr<HttpClient> client_;

 private:
  static void MarkMainThread();
  void AddRoutes();
};

}  // namespace engine
