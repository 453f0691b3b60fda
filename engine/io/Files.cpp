/*
 * Reads, writes, replaces and lists files through POSIX calls and std::filesystem, turning each
 * failure into a return value and an optional message. The public reads share one template and the
 * plain writes and appends share one function, differing only in the open flags. The atomic write
 * has its own path: fill a temporary file, flush it, rename it over the target, then flush the
 * folder. Nothing is kept between calls.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// The result is false in every case, so a caller can report and return in one statement.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// The error number comes in as an argument, because cleanup or building the message may change
// errno first.
bool FailErrno(std::string* error, std::string_view what, const std::filesystem::path& path,
               int err) {
  return Fail(error, std::string(what) + " " + path.string() + ": " + std::strerror(err));
}

// Closes on scope exit unless released.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Leaves -1 behind, so the destructor does not close a number that may by then belong to another
  // open file.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// write may take only part of the data, so the loop continues from where it stopped. A call
// interrupted by a signal (EINTR) wrote nothing and is repeated. On false, errno still holds the
// cause for the caller.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The caller's flags decide the fate of existing content: O_TRUNC empties the file on opening,
// O_APPEND puts each write at its end. A failure part-way leaves what was written so far.
bool WriteFile(const std::filesystem::path& path, const char* data, std::size_t size, int flags,
               std::string* error) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644));
  if (fd.Get() < 0) return FailErrno(error, "cannot open", path, errno);
  if (!WriteAll(fd.Get(), data, size)) return FailErrno(error, "cannot write", path, errno);
  // Closed by hand because some file systems report a failed write only at this point, and the
  // destructor would drop that result.
  if (::close(fd.Release()) != 0) return FailErrno(error, "cannot write", path, errno);
  return true;
}

template <typename Container>
std::optional<Container> ReadFile(const std::filesystem::path& path, std::string* error) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    FailErrno(error, "cannot open", path, errno);
    return std::nullopt;
  }
  struct stat st {};
  // A folder can be opened for reading, so it is turned away here with a clear cause. If fstat
  // fails, the zeroed st simply gives no size hint.
  if (::fstat(fd.Get(), &st) == 0 && S_ISDIR(st.st_mode)) {
    FailErrno(error, "cannot read", path, EISDIR);
    return std::nullopt;
  }
  Container out;
  // The size is only a hint for the allocation: a file may grow, or report 0 as those in /proc do,
  // so the loop below reads until the end.
  if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  while (true) {
    ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      FailErrno(error, "cannot read", path, errno);
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

// A rename is an entry in the folder, so the folder needs its own flush to keep it through a power
// loss. Failures are ignored: the new content is already in place.
void SyncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> Files::ReadText(const std::filesystem::path& path, std::string* error) {
  auto text = ReadFile<std::string>(path, error);
  if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
  return text;
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::filesystem::path& path,
                                                          std::string* error) {
  return ReadFile<std::vector<std::uint8_t>>(path, error);
}

bool Files::WriteText(const std::filesystem::path& path, std::string_view text, std::string* error) {
  return WriteFile(path, text.data(), text.size(), O_TRUNC, error);
}

bool Files::WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       std::string* error) {
  return WriteFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), O_TRUNC, error);
}

bool Files::AppendText(const std::filesystem::path& path, std::string_view text,
                       std::string* error) {
  return WriteFile(path, text.data(), text.size(), O_APPEND, error);
}

bool Files::AppendBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                        std::string* error) {
  return WriteFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), O_APPEND,
                   error);
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view data,
                        std::string* error) {
  // A path ending in a slash has no name to replace.
  if (path.filename().empty()) return Fail(error, "no file name in " + path.string());
  std::filesystem::path dir = path.parent_path();
  // A bare name such as "a.txt" has no parent path; its folder is the current one.
  if (dir.empty()) dir = ".";
  // The temporary file must share the target's folder, since rename cannot cross file systems.
  // mkostemp overwrites the six X in place, so pattern holds the real name afterwards.
  std::string pattern = (dir / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  FileDescriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
  if (fd.Get() < 0) return FailErrno(error, "cannot create a temporary file for", path, errno);
  const std::filesystem::path temp = pattern;
  // errno is copied into err at the call, before unlink can change it.
  auto abandon = [&](std::string_view what, int err) {
    ::unlink(temp.c_str());
    return FailErrno(error, what, path, err);
  };

  struct stat st {};
  // mkostemp creates the file with mode 0600, so the final mode has to be set. The mask 07777
  // keeps the permission bits and drops the file type.
  mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  if (::fchmod(fd.Get(), mode) != 0) return abandon("cannot set permissions for", errno);
  if (!WriteAll(fd.Get(), data.data(), data.size())) return abandon("cannot write", errno);
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on incomplete content.
  if (::fsync(fd.Get()) != 0) return abandon("cannot flush", errno);
  if (::close(fd.Release()) != 0) return abandon("cannot write", errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("cannot replace", errno);
  SyncFolder(dir);
  return true;
}

// With the error code form, a path that cannot be examined counts as false instead of throwing.
bool Files::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool Files::IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool Files::IsDirectory(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool Files::Delete(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  // Removing a missing path sets no error, so ec alone decides and the returned bool is not
  // needed.
  std::filesystem::remove(path, ec);
  if (ec) return Fail(error, "cannot delete " + path.string() + ": " + ec.message());
  return true;
}

bool Files::Move(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::string* error) {
  // A plain rename copies nothing, so a move to another file system fails.
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return Fail(error, "cannot move " + from.string() + " to " + to.string() + ": " +
                           std::strerror(errno));
  }
  return true;
}

bool Files::MakeDirs(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return Fail(error, "cannot create folder " + dir.string() + ": " + ec.message());
  // Tests the outcome itself, so a plain file standing at dir is a failure whatever the call above
  // reported.
  if (!IsDirectory(dir)) return Fail(error, "not a folder: " + dir.string());
  return true;
}

std::optional<std::vector<std::string>> Files::List(const std::filesystem::path& dir,
                                                    std::string_view extension,
                                                    std::string* error) {
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  if (ec) {
    Fail(error, "cannot list " + dir.string() + ": " + ec.message());
    return std::nullopt;
  }
  std::vector<std::string> names;
  // Stepping with an error code: the range-for form would throw.
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    // Kept apart from ec, which belongs to the stepping: an entry whose type cannot be read is
    // left out and does not fail the listing.
    std::error_code typeEc;
    if (extension.empty() || (it->is_regular_file(typeEc) && name.ends_with(extension))) {
      names.push_back(std::move(name));
    }
  }
  // A failed step also turns the iterator into the end iterator, so only ec tells a broken listing
  // from a complete one. The partial list is dropped.
  if (ec) {
    Fail(error, "cannot list " + dir.string() + ": " + ec.message());
    return std::nullopt;
  }
  // The file system gives entries in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::uintmax_t> Files::Size(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    Fail(error, "cannot get the size of " + path.string() + ": " + ec.message());
    return std::nullopt;
  }
  return size;
}

}  // namespace engine
