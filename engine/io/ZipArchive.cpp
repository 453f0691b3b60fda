/*
 * Reads zip archives through libzip and unpacks them to disk. Open copies the directory of the
 * archive into entries_ and symlinks_, two lists that share libzip's index, so lookups need no
 * library call. Read returns an entry in memory, while Extract and ExtractAll first ask
 * UnsafeReason and then let ExtractIndex write the file. Each file is written under a temporary
 * name and renamed when complete, so a failed extraction does not leave a partial file under the
 * final name.
 */
#include "engine/io/ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

// Returns false whatever happens, so a bool method can report and leave in one statement; a null
// error drops the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 shifts to 0xA1FF, whose type
// bits 0xA000 mean a link. Entries from other systems, or with unreadable attributes, count as
// ordinary.
bool IsSymlink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) != 0) return false;
  return opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Holds one open entry and closes it on scope exit. If opening failed, the cause is on the
// archive, not here, so callers check ok() first and then use zip_strerror.
class EntryReader {
 public:
  EntryReader(zip_t* archive, zip_uint64_t index) : file_(zip_fopen_index(archive, index, 0)) {}
  ~EntryReader() {
    if (file_) zip_fclose(file_);
  }
  EntryReader(const EntryReader&) = delete;
  EntryReader& operator=(const EntryReader&) = delete;

  bool ok() const { return file_ != nullptr; }
  // Bytes read, 0 at the end, -1 on error (damaged data, CRC mismatch).
  zip_int64_t Read(void* buffer, zip_uint64_t size) { return zip_fread(file_, buffer, size); }
  std::string Error() const { return file_ ? zip_error_strerror(zip_file_get_error(file_)) : ""; }

 private:
  zip_file_t* file_;
};

}  // namespace

ZipArchive::~ZipArchive() { Close(); }

// The assignment starts with Close on this new object, so zip_ must already be null by then.
ZipArchive::ZipArchive(ZipArchive&& other) noexcept { *this = std::move(other); }

ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept {
  if (this != &other) {
    Close();
    // Leaves the source without a handle, so its destructor cannot discard the one taken over
    // here.
    zip_ = std::exchange(other.zip_, nullptr);
    path_ = std::move(other.path_);
    entries_ = std::move(other.entries_);
    symlinks_ = std::move(other.symlinks_);
  }
  return *this;
}

// Collects everything in locals and stores it at the end. A failure therefore leaves the object
// closed, without the previous archive, since Close has already run.
bool ZipArchive::Open(const std::filesystem::path& path, std::string* error) {
  Close();
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    std::string message = "cannot open archive " + path.string() + ": " + zip_error_strerror(&ze);
    zip_error_fini(&ze);
    return Fail(error, std::move(message));
  }
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  std::vector<ZipEntry> entries;
  std::vector<bool> symlinks;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !st.name) {
      // The text from zip_strerror belongs to the archive, so the message is built before the
      // discard.
      std::string message = "cannot read entry " + std::to_string(i) + " of " + path.string() +
                            ": " + zip_strerror(archive);
      zip_discard(archive);
      return Fail(error, std::move(message));
    }
    ZipEntry entry;
    entry.name = st.name;
    // libzip flags which fields it filled in; one that is not flagged is recorded as 0.
    entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    entry.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    entry.crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
    // Zip has no separate directory type here: a name such as "docs/" is told apart by its final
    // slash.
    entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
    entries.push_back(std::move(entry));
    // Pushed in step with entries, because UnsafeReason uses one index for both lists.
    symlinks.push_back(IsSymlink(archive, static_cast<zip_uint64_t>(i)));
  }
  zip_ = archive;
  path_ = path;
  entries_ = std::move(entries);
  symlinks_ = std::move(symlinks);
  return true;
}

void ZipArchive::Close() {
  if (zip_) zip_discard(zip_);  // opened read-only: nothing to write back
  zip_ = nullptr;
  path_.clear();
  entries_.clear();
  symlinks_.clear();
}

// Scans in archive order, so with duplicate names the first one wins. The match is exact,
// including case and a directory's final slash.
std::optional<std::size_t> ZipArchive::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return i;
  }
  return std::nullopt;
}

// The pointer leads into entries_ and ends with the next Close or Open.
const ZipEntry* ZipArchive::Find(std::string_view name) const {
  auto index = IndexOf(name);
  return index ? &entries_[*index] : nullptr;
}

// An empty result means no objection; otherwise the text is the reason to refuse. Links are
// refused because a later entry could be written through one to a place outside the target.
std::string ZipArchive::UnsafeReason(std::size_t index) const {
  if (index >= entries_.size()) return "no such entry";
  const std::string& name = entries_[index].name;
  if (!Paths::IsSafeRelative(name)) {
    return "entry \"" + name + "\" is absolute or leaves the target folder";
  }
  if (symlinks_[index]) return "entry \"" + name + "\" is a symbolic link";
  return {};
}

// Does not consult UnsafeReason, since the name is used just for lookup and not as a path on disk.
// An empty entry gives an empty vector, which differs from the nullopt of a failure.
std::optional<std::vector<std::uint8_t>> ZipArchive::Read(std::string_view name,
                                                          std::string* error) {
  if (!zip_) {
    Fail(error, "no archive open");
    return std::nullopt;
  }
  auto index = IndexOf(name);
  if (!index) {
    Fail(error, "no entry \"" + std::string(name) + "\" in " + path_.string());
    return std::nullopt;
  }
  EntryReader reader(zip_, *index);
  if (!reader.ok()) {
    Fail(error, "cannot open entry \"" + std::string(name) + "\": " + zip_strerror(zip_));
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  // The stored size is a hint only; a damaged header must not make us
  // allocate whatever it claims.
  out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(entries_[*index].size, 1u << 26)));
  std::uint8_t buffer[65536];
  while (true) {
    zip_int64_t n = reader.Read(buffer, sizeof buffer);
    if (n < 0) {
      Fail(error, "cannot read entry \"" + std::string(name) + "\": " + reader.Error());
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

bool ZipArchive::ExtractAll(const std::filesystem::path& target, std::string* error) {
  if (!zip_) return Fail(error, "no archive open");
  // All entries are checked before the first write, so one bad name stops the whole job with the
  // disk untouched. Errors found later, such as damaged data, stop at that entry and leave the
  // earlier ones in place.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (std::string reason = UnsafeReason(i); !reason.empty()) {
      return Fail(error, path_.string() + ": " + reason + "; nothing extracted");
    }
  }
  if (!Files::MakeDirs(target, error)) return false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!ExtractIndex(i, target, error)) return false;
  }
  return true;
}

bool ZipArchive::Extract(std::string_view name, const std::filesystem::path& target, std::string* error,
                         std::optional<std::uint64_t> maxBytes) {
  if (!zip_) return Fail(error, "no archive open");
  auto index = IndexOf(name);
  if (!index) return Fail(error, "no entry \"" + std::string(name) + "\" in " + path_.string());
  if (std::string reason = UnsafeReason(*index); !reason.empty()) {
    return Fail(error, path_.string() + ": " + reason);
  }
  return ExtractIndex(*index, target, error, maxBytes);
}

bool ZipArchive::ExtractIndex(std::size_t index, const std::filesystem::path& target, std::string* error,
                              std::optional<std::uint64_t> maxBytes) {
  const ZipEntry& entry = entries_[index];
  // Join can refuse a name too, so the path is checked again at the point of use.
  auto dest = Paths::Join(target, entry.name);
  if (!dest) return Fail(error, "unsafe entry \"" + entry.name + "\"");
  if (entry.isDirectory) return Files::MakeDirs(*dest, error);
  // Join normalised the path, so its parent is the real folder of the file.
  const std::filesystem::path dir = dest->parent_path();
  if (!Files::MakeDirs(dir, error)) return false;

  // The temporary file sits in the destination folder because rename cannot cross file systems.
  std::string partName = ".";
  partName += dest->filename().string();
  partName += ".part-XXXXXX";
  std::string pattern = (dir / partName).string();
  // mkostemp replaces the X's inside pattern, so the real name is known only afterwards. It
  // creates the file for the owner alone, hence the wider mode set below.
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    return Fail(error, "cannot create a file in " + dir.string() + ": " + std::strerror(errno));
  }
  const std::filesystem::path temp = pattern;
  // Callers build their message before this runs, so errno is read before close and unlink can
  // change it.
  auto abandon = [&](std::string message) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return Fail(error, std::move(message));
  };
  ::fchmod(fd, 0644);

  EntryReader reader(zip_, index);
  if (!reader.ok()) {
    return abandon("cannot open entry \"" + entry.name + "\": " + zip_strerror(zip_));
  }
  char buffer[65536];
  std::uint64_t total = 0;
  while (true) {
    // With a limit, read at most one byte past it: enough to know the entry is too long.
    zip_uint64_t want = sizeof buffer;
    // With a limit of 10 the first request is for 11 bytes. If 10 arrive, the next asks for 1:
    // getting it means too long, getting 0 means an exact fit.
    if (maxBytes) want = std::min<std::uint64_t>(want, *maxBytes + 1 - total);
    zip_int64_t n = reader.Read(buffer, want);
    // A checksum mismatch shows up as a read error at the end of the data, which is why the rename
    // waits until the loop is done.
    if (n < 0) return abandon("cannot read entry \"" + entry.name + "\": " + reader.Error());
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    if (maxBytes && total > *maxBytes) {
      return abandon("entry \"" + entry.name + "\" holds more than " + std::to_string(*maxBytes) + " bytes");
    }
    // write may take fewer bytes than offered, so the rest is offered again; an interrupting
    // signal is simply retried.
    for (zip_int64_t done = 0; done < n;) {
      ssize_t w = ::write(fd, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return abandon("cannot write " + dest->string() + ": " + std::strerror(errno));
      done += w;
    }
  }
  // fd becomes -1 before the result is known, so abandon does not close it twice. Some file
  // systems report a failed write only at close.
  if (::close(std::exchange(fd, -1)) != 0) {
    return abandon("cannot write " + dest->string() + ": " + std::strerror(errno));
  }
  // Replaces an existing file in one step, so readers see either the old content or the complete
  // new one.
  if (::rename(temp.c_str(), dest->c_str()) != 0) {
    return abandon("cannot create " + dest->string() + ": " + std::strerror(errno));
  }
  return true;
}

}  // namespace engine
