/*
 * Registers a route that cuts a download off halfway a set number of times, then serves it whole.
 */
#include "assets/testing/HalfwayDropRoute.h"

#include <httplib.h>

#include <atomic>
#include <memory>

#include "engine/io/Files.h"

void RouteDroppingHalfway(devserver::DevHttpSite& site, const std::string& path, const std::filesystem::path& file,
                          int times) {
  // Shared, because the handler outlives this call.
  auto left = std::make_shared<std::atomic<int>>(times);
  site.Route("GET", path, [left, file](const httplib::Request&, httplib::Response& r) {
    auto body = std::make_shared<std::string>(*engine::Files::ReadText(file));
    const bool drop = left->fetch_sub(1) > 0;
    r.set_content_provider(body->size(), "application/zip",
                           [body, drop](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                             // The full size is announced, so with 1000 bytes the first call sends
                             // 500 and the next, at offset 500, fails and drops the connection.
                             if (drop && offset > 0) return false;
                             const std::size_t n = drop ? body->size() / 2 : body->size() - offset;
                             return sink.write(body->data() + offset, n);
                           });
  });
}
