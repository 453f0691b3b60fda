#pragma once

#include <httplib.h>

#include <array>
#include <cstddef>
#include <ctime>

namespace devserver {

// One HTTP connection's socket as httplib's request parser reads and
// writes it: reads wait at most the read time-out, writes the write
// time-out, and what was read past a request stays buffered for the next.
class DevHttpStream final : public httplib::Stream {
 public:
  DevHttpStream(int sock, time_t readSeconds, time_t writeSeconds);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return sock_; }

  // Bytes read but not yet parsed.
  std::size_t Buffered() const { return end_ - start_; }

 private:
  bool Wait(short events, time_t seconds) const;

  int sock_;
  time_t readSeconds_;
  time_t writeSeconds_;
  std::array<char, 4096> buffer_{};
  std::size_t start_ = 0;
  std::size_t end_ = 0;
};

}  // namespace devserver
