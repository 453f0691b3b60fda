/*
 * Runs a real HTTP site and the client under test in one process. SetUp registers the routes
 * before starting the site, then creates the client; Run sends a request and pumps main-thread
 * work until the callback has stored the response. The /slow and /stall handlers wait by polling
 * release_ and the site's stopping flag, so a test decides when they finish. TearDown relies on
 * that to end requests still under way.
 */
#include "engine/io/testing/HttpClientTest.h"

#include <httplib.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// done is checked before the clock, so a result that arrived in the last pass counts even if the
// cap has just run out. It sleeps only when nothing was pending, so a backlog is worked off
// without delay.
bool HttpClientTest::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds cap) {
  const auto deadline = std::chrono::steady_clock::now() + cap;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (MainThread::RunPending() == 0) std::this_thread::sleep_for(1ms);
  }
  return true;
}

// A span of zero runs nothing, because the steady clock has already reached the end.
void HttpClientTest::PumpFor(std::chrono::milliseconds span) {
  const auto until = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < until) {
    if (MainThread::RunPending() == 0) std::this_thread::sleep_for(1ms);
  }
}

std::string HttpClientTest::LargeBody() {
  std::string body(kLargeSize, '\0');
  // The 26-letter cycle does not fit evenly into a chunk: 32768 % 26 is 8, so the second chunk
  // starts with 'i'. A lost, repeated or swapped chunk therefore changes the body.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
  return body;
}

void HttpClientTest::SetUp() {
  MarkMainThread();
  dir_ = Paths::TempDir() / ("http-" + std::string(::testing::UnitTest::GetInstance()
                                                       ->current_test_info()
                                                       ->name()));
  fs::remove_all(dir_);
  fs::create_directories(dir_ / "root" / "files");
  fs::create_directories(dir_ / "downloads");
  ASSERT_TRUE(Files::WriteText(dir_ / "root" / "files" / "hello.txt", "hello over http"));
  site_ = std::make_unique<devserver::DevHttpSite>(dir_ / "root");
  AddRoutes();
  std::string error;
  ASSERT_TRUE(site_->Start(0, &error)) << error;
  client_ = std::make_unique<HttpClient>(HttpClient::Options{4, 10ms});
}

void HttpClientTest::TearDown() {
  // Comes first so that handlers waiting in /slow and /stall can return while the client is being
  // destroyed, which happens before the site is told to stop.
  release_ = true;
  client_.reset();
  site_->Stop();  // the handlers read site_ until it has stopped
  site_.reset();
  PumpFor(0ms);
  MainThread::RunPending();  // nothing of this test may run in the next one
  fs::remove_all(dir_);
}

void HttpClientTest::MarkMainThread() { MainThread::MarkCurrent(); }

void HttpClientTest::AddRoutes() {
  // One request shows both directions: X-Ask comes back in the body and X-Reply in the headers.
  site_->Route("GET", "/headers", [](const httplib::Request& q, httplib::Response& r) {
    r.set_header("X-Reply", "yes");
    r.set_content("asked " + q.get_header_value("X-Ask"), "text/plain");
  });
  site_->Route("POST", "/echo", [](const httplib::Request& q, httplib::Response& r) {
    std::string out;
    for (const auto& [key, value] : q.params) out += key + "=" + value + ";";
    // A request to /echo?a=1 with the text/plain body "hi" is answered "a=1;|text/plain|hi".
    r.set_content(out + "|" + q.get_header_value("Content-Type") + "|" + q.body, "text/plain");
  });
  // Answers only after the test lets it (or the site stops).
  site_->Route("GET", "/slow", [this](const httplib::Request&, httplib::Response& r) {
    while (!release_ && !site_->Stopping()) std::this_thread::sleep_for(5ms);
    r.set_content("late", "text/plain");
  });
  // A large body in chunks, paced so that progress is seen on the way.
  site_->Route("GET", "/large", [](const httplib::Request&, httplib::Response& r) {
    // The provider is called after this handler has returned, so the lambda shares ownership of
    // the body.
    auto body = std::make_shared<std::string>(LargeBody());
    r.set_content_provider(body->size(), "application/octet-stream",
                           [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                             std::this_thread::sleep_for(2ms);
                             // 1 MiB makes 32 chunks of 32 KiB, so with the pause before each the
                             // transfer takes at least 64 ms.
                             const std::size_t n = std::min(kChunk, body->size() - offset);
                             return sink.write(body->data() + offset, n);
                           });
  });
  // Sends one chunk of a large body and then stalls until released.
  site_->Route("GET", "/stall", [this](const httplib::Request&, httplib::Response& r) {
    r.set_content_provider(kLargeSize, "application/octet-stream",
                           [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                             // The first call, at offset 0, sends a chunk; the next waits here.
                             // Returning false then aborts the transfer, so the client gets fewer
                             // bytes than the announced length.
                             if (offset > 0) {
                               while (!release_ && !site_->Stopping()) {
                                 std::this_thread::sleep_for(5ms);
                               }
                               return false;
                             }
                             const std::string chunk(kChunk, 's');
                             return sink.write(chunk.data(), chunk.size());
                           });
  });
}

std::string HttpClientTest::Url(std::string_view path) const { return site_->BaseUrl() + std::string(path); }

HttpResponse HttpClientTest::Run(HttpRequest request) {
  std::optional<HttpResponse> result;
  client_->Send(std::move(request), [&](const HttpResponse& r) { result = r; });
  // EXPECT, since gtest's ASSERT cannot be used in a function that returns a value. After a
  // timeout the caller gets a default response.
  EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
  return result.value_or(HttpResponse{});
}

std::vector<std::string> HttpClientTest::Downloads() { return *Files::List(dir_ / "downloads"); }

}  // namespace engine
