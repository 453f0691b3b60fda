/*
 * Runs a real DevHttpSite on a free loopback port and checks it from outside, through httplib's
 * client or raw sockets. The fixture builds a fresh temporary folder for each test, with a file
 * outside the root and a link to it, so that a leak out of the root would show as a 200. Some
 * tests start further sites over the same folder, or with no root, to check what must be set
 * before Start or what happens when a port is taken. The idle-connection test works against the
 * time-outs and the worker count in DevHttpSite.cpp, so changes there can affect it.
 */
#include "tools/devserver/http/DevHttpSite.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace devserver {
namespace {

namespace fs = std::filesystem;

class DevHttpSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the pattern must be a writable array and holds the
    // real folder name afterwards.
    char pattern[] = "/tmp/devhttpsite-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    base_ = pattern;
    fs::create_directories(base_ / "root" / "data");
    // Each temporary stream is closed at the end of its statement, so the contents are on disk
    // before the site starts.
    std::ofstream(base_ / "root" / "versions.json") << R"({"v":1})";
    std::ofstream(base_ / "root" / "data" / "table.bin") << "binary";
    std::ofstream(base_ / "root" / "page.HTML") << "<p>x</p>";
    std::ofstream(base_ / "secret.txt") << "outside the root";
    fs::create_symlink(base_ / "secret.txt", base_ / "root" / "link.txt");
    site_ = std::make_unique<DevHttpSite>(base_ / "root");
    std::string error;
    // Port 0 lets the system choose, so that tests running side by side do not compete for one
    // port; the client reads the chosen one from Port().
    ASSERT_TRUE(site_->Start(0, &error)) << error;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", site_->Port());
    client_->set_read_timeout(2, 0);
  }
  // The client and the site go before the folder, so that no handler is still reading files while
  // they are removed.
  void TearDown() override {
    client_.reset();
    site_.reset();
    fs::remove_all(base_);
  }

  // Gives -1 when no answer came at all, for instance on a refused connection, which keeps that
  // apart from every HTTP status.
  int Status(const std::string& path) {
    auto r = client_->Get(path.c_str());
    return r ? r->status : -1;
  }

  fs::path base_;
  std::unique_ptr<DevHttpSite> site_;
  std::unique_ptr<httplib::Client> client_;
};

// A launcher completes a part file with the rest of the file.
TEST_F(DevHttpSiteTest, ARangeRequestGetsTheRestOfTheFile) {
  // Offsets count from 0: in "binary" byte 2 is the "n", so "bytes=2-" leaves "nary".
  auto r = client_->Get("/data/table.bin", httplib::Headers{{"Range", "bytes=2-"}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 206);
  EXPECT_EQ(r->body, "nary");
  auto whole = client_->Get("/data/table.bin");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_EQ(whole->body, "binary");
}

TEST_F(DevHttpSiteTest, ServesFilesWithContentTypes) {
  EXPECT_GT(site_->Port(), 0);
  EXPECT_TRUE(site_->Running());
  auto r = client_->Get("/versions.json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, R"({"v":1})");
  EXPECT_EQ(r->get_header_value("Content-Type"), "application/json");

  r = client_->Get("/data/table.bin");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, "binary");
  EXPECT_EQ(r->get_header_value("Content-Type"), "application/octet-stream");
  // Covers two things at once: the upper-case extension is lowered before the type is looked up,
  // and the query plays no part in finding the file.
  r = client_->Get("/page.HTML?cache=123");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->get_header_value("Content-Type"), "text/html; charset=utf-8");
}

TEST_F(DevHttpSiteTest, MissingAndClimbingPaths) {
  struct Case {
    const char* path;
    int status;
  };
  // The escaped paths show that the check sees the decoded text: %2e is a dot, %2f a slash and %5c
  // a backslash. "/data/../../secret.txt" is refused at its first "..", though that one alone
  // would stay inside the root. "/" leaves an empty relative path, so it names the root folder
  // itself and gets 404.
  const Case cases[] = {
      {"/missing.json", 404},
      {"/data", 404},  // a folder is not a file
      {"/", 404},
      {"/../secret.txt", 403},
      {"/data/../../secret.txt", 403},
      {"/%2e%2e/secret.txt", 403},
      {"/..%2fsecret.txt", 403},
      {"/data%5c..%5c..%5csecret.txt", 403},
      {"/link.txt", 403},  // a link that leads out of the root
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Status(c.path), c.status) << c.path;
  }
  // The file exists, but only a GET falls through to files; a POST without a route gets 404.
  auto post = client_->Post("/versions.json", "x", "text/plain");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 404);
}

TEST_F(DevHttpSiteTest, RoutesComeFirstAndCanBeAddedWhileRunning) {
  site_->Route("GET", "/versions.json", [](const httplib::Request&, httplib::Response& r) {
    r.set_content("from a route", "text/plain");
  });
  // httplib parses the form body into the parameters, so the space in "b c" has to survive
  // encoding and decoding.
  site_->Route("POST", "/echo", [](const httplib::Request& q, httplib::Response& r) {
    r.set_content(q.get_param_value("a"), "text/plain");
  });
  auto r = client_->Get("/versions.json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, "from a route");
  httplib::Params params{{"a", "b c"}};
  r = client_->Post("/echo", params);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, "b c");
}

TEST_F(DevHttpSiteTest, StopIsCleanAndThePortIsFreed) {
  const int port = site_->Port();
  site_->Stop();
  EXPECT_FALSE(site_->Running());
  EXPECT_EQ(Status("/versions.json"), -1);
  site_->Stop();  // again: nothing happens

  DevHttpSite again(base_ / "root");
  std::string error;
  // The same port must bind again right after Stop, and the second site then holds it for the
  // clash below.
  ASSERT_TRUE(again.Start(port, &error)) << error;
  EXPECT_EQ(again.Port(), port);
  DevHttpSite clash(base_ / "root");
  // Start writes the message only when it fails, so the text found in error comes from this call.
  EXPECT_FALSE(clash.Start(port, &error));
  EXPECT_FALSE(error.empty());
}

// Many idle connections, more than the site has workers: first ones that
// never sent a thing, then half of them kept alive after a request. A new
// GET is still answered at once each time, and the site closes the idle
// connections by itself.
TEST_F(DevHttpSiteTest, AnswersAtOnceWhileManyIdleConnectionsAreOpenAndClosesThem) {
  // The 500 ms limit lies well below the site's 1 s read and 5 s keep-alive time-outs, so a GET
  // that had to wait for an idle connection to give up its worker would miss it.
  auto answeredAtOnce = [this] {
    for (int i = 0; i < 3; ++i) {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(Status("/versions.json"), 200) << i;
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << i;
    }
  };
  std::vector<int> idle;
  for (int i = 0; i < 200; ++i) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    idle.push_back(s);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(site_->Port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(s, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
  }
  answeredAtOnce();
  const std::string request = "GET /versions.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  // Every odd index sends a request, 100 of the 200 connections; HTTP/1.1 without a "Connection:
  // close" header leaves them open afterwards.
  for (std::size_t i = 1; i < idle.size(); i += 2) {
    ASSERT_EQ(::send(idle[i], request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    std::string answer;
    char buf[512];
    // Headers and body may arrive in separate pieces, so it reads on until the whole body is
    // there. Nothing of the answer may stay unread, or the final recv would return a byte instead
    // of the end.
    while (answer.find(R"({"v":1})") == std::string::npos) {
      const ssize_t n = ::recv(idle[i], buf, sizeof buf, 0);
      ASSERT_GT(n, 0) << "no answer on connection " << i;
      answer.append(buf, static_cast<std::size_t>(n));
    }
  }
  answeredAtOnce();

  // Each idle connection ends from the server's side: the read sees the end
  // of the stream (the 10 s receive limit only keeps a broken site from
  // hanging the test).
  for (const int s : idle) {
    timeval limit{10, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char byte = 0;
    // 0 is an orderly close by the site; running into the receive limit would give -1.
    EXPECT_EQ(::recv(s, &byte, 1, 0), 0);
    ::close(s);
  }
}

TEST_F(DevHttpSiteTest, SetHeadersComeWithEveryAnswer) {
  DevHttpSite geo(base_ / "root");
  // Set before Start because Dispatch reads the headers without a lock.
  geo.SetHeader("countryCode", "GB");
  std::string error;
  ASSERT_TRUE(geo.Start(0, &error)) << error;
  httplib::Client client("127.0.0.1", geo.Port());
  // The 404 carries the header too, since Dispatch sets the headers before it looks for a route or
  // a file.
  for (const char* path : {"/versions.json", "/missing.json"}) {
    auto r = client.Get(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_header_value("countryCode"), "GB") << path;
  }
}

TEST_F(DevHttpSiteTest, SiteWithoutRootServesOnlyRoutes) {
  DevHttpSite bare;
  bare.Route("GET", "/ping", [](const httplib::Request&, httplib::Response& r) {
    r.set_content("pong", "text/plain");
  });
  ASSERT_TRUE(bare.Start());
  httplib::Client client("127.0.0.1", bare.Port());
  auto r = client.Get("/ping");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, "pong");
  r = client.Get("/versions.json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 404);
}

}  // namespace
}  // namespace devserver
