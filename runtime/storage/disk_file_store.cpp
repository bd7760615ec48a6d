#include "runtime/storage/disk_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace rt {

namespace {

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closing can report a late write error, so a writer checks it.
  bool close() {
    if (fd_ < 0) return true;
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

bool write_all(int fd, const std::string& contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool make_folder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}

// Flushes the folder's entries, so a finished rename is on the disk. Some file systems cannot
// sync a folder (EINVAL); there the rename is as durable as they make it.
void sync_folder(const std::filesystem::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.ok()) ::fsync(dir.get());
}

// A temporary file's name: the prefix, then the characters mkostemp puts in place of its six
// X's (letters and digits).
std::string temporary_prefix(const std::string& name) { return "." + name + ".tmp-"; }
constexpr std::string_view kTemporaryX = "XXXXXX";
// The check of a folder's file. Its name starts with '.', so it can never be taken for a file
// of the store.
constexpr std::string_view kProbePrefix = ".toffelix-probe-";

bool made_from_template(std::string_view file_name, std::string_view prefix) {
  if (file_name.size() != prefix.size() + kTemporaryX.size() || !file_name.starts_with(prefix))
    return false;
  for (char c : file_name.substr(prefix.size()))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

DiskFileStore::DiskFileStore(std::filesystem::path folder) : folder_(std::move(folder)) {
  make_folder(folder_);
}

bool DiskFileStore::valid_name(const std::string& name) {
  if (name.empty() || name.front() == '.' || name.find("..") != std::string::npos) return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

std::optional<std::string> DiskFileStore::read(const std::string& name) {
  if (!valid_name(name)) return std::nullopt;
  // O_NONBLOCK keeps a FIFO or device under the file's name from blocking the open; such a
  // thing is then refused as not a regular file.
  Descriptor fd(::open((folder_ / name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.ok()) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

  // Read at most one byte past the limit, whatever size the file claims: that byte alone says
  // the file is too large.
  std::string contents;
  std::vector<char> buffer(64 * 1024);
  while (contents.size() <= kMaxFileBytes) {
    ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return contents;
    contents.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return std::nullopt;
}

bool DiskFileStore::fail(const char* why) {
  last_write_error_ = why;
  return false;
}

bool DiskFileStore::fail_with_errno() {
  return fail(errno != 0 ? std::strerror(errno) : "the write did not go through");
}

bool DiskFileStore::write(const std::string& name, const std::string& contents) {
  if (!valid_name(name)) return fail("not a plain file name");
  if (contents.size() > kMaxFileBytes) return fail("larger than the largest file kept");
  if (!make_folder(folder_)) return fail("the folder cannot be made");
  errno = 0;

  const std::filesystem::path target = folder_ / name;
  std::string temp = (folder_ / (temporary_prefix(name) + std::string(kTemporaryX))).string();
  Descriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (!fd.ok()) return fail_with_errno();
  // mkostemp makes the file private to the owner; a saved file is an ordinary readable file.
  bool written =
      ::fchmod(fd.get(), 0644) == 0 && write_all(fd.get(), contents) && ::fsync(fd.get()) == 0;
  written = fd.close() && written;
  if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
    // The reason before the clean-up's own calls can change errno.
    fail_with_errno();
    ::unlink(temp.c_str());
    return false;
  }
  // The new file is in place from here on, so the write has happened whatever the folder sync
  // says.
  sync_folder(folder_);
  return true;
}

bool DiskFileStore::temporary_name_of(const std::string& file_name, const std::string& name) {
  return valid_name(name) && made_from_template(file_name, temporary_prefix(name));
}

std::string DiskFileStore::cannot_make_files(const std::filesystem::path& folder) {
  std::string probe = (folder / (std::string(kProbePrefix) + std::string(kTemporaryX))).string();
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

int DiskFileStore::remove_unfinished_writes(const std::vector<std::string>& names) {
  namespace fs = std::filesystem;
  const fs::file_time_type now = fs::file_time_type::clock::now();
  int removed = 0;
  std::error_code error;
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const std::string file_name = it->path().filename().string();
    const bool ours = made_from_template(file_name, kProbePrefix) ||
                      std::any_of(names.begin(), names.end(), [&](const std::string& name) {
                        return temporary_name_of(file_name, name);
                      });
    if (!ours) continue;
    std::error_code status_error;
    if (!fs::is_regular_file(it->symlink_status(status_error)) || status_error) continue;
    const fs::file_time_type changed = fs::last_write_time(it->path(), status_error);
    if (status_error || now - changed < kUnfinishedWriteAge) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace rt
