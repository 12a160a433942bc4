#include "save_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "save_key.h"
#include "storage_log.h"
#include "utf8.h"

namespace storage {
namespace {

// A file name may be 255 bytes; the write in progress needs one more for "~".
constexpr size_t kMaxNameBytes = 254;

std::string systemError(int code) { return std::system_category().message(code); }

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// Owns a file descriptor.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the error a close can carry.
  int close() {
    int rc = ::close(std::exchange(fd_, -1));
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Checks a key from the page and gives its file name.
std::string fileNameOf(std::string_view key) {
  if (key.empty()) fail("an empty key");
  if (!isValidUtf8(key)) fail("the key is not valid UTF-8");
  std::string name = encodeSaveKey(key);
  if (name.size() > kMaxNameBytes) fail("the key is too long for a file name");
  return name;
}

// Reads a whole regular file opened with openat; errno-style code on failure.
int readWhole(int dirFd, const char* name, std::string& out) {
  Fd fd(::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (fd.get() < 0) return errno;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (static_cast<unsigned long long>(st.st_size) > kMaxValueBytes) return EFBIG;
  out.clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
    if (out.size() > kMaxValueBytes) return EFBIG;
  }
  return 0;
}

std::string readErrorText(int code) {
  if (code == EINVAL) return "not a regular file";
  return systemError(code);
}

void syncFolder(const std::filesystem::path& folder) {
  // Makes the rename itself durable; a folder that cannot be synced does not
  // undo a write that has already replaced the file.
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

// Lists the names in a folder. Throws with the system's error text.
template <typename Visit>
void forEachName(const std::filesystem::path& folder, Visit visit) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) fail(systemError(errno));
  struct Closer {
    DIR* d;
    ~Closer() { ::closedir(d); }
  } closer{dir};
  for (;;) {
    errno = 0;
    struct dirent* entry = ::readdir(dir);
    if (!entry) {
      if (errno != 0) fail(systemError(errno));
      break;
    }
    std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    visit(::dirfd(dir), name);
  }
}

bool isRegularFile(int dirFd, const std::string& name) {
  struct stat st {};
  if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  return S_ISREG(st.st_mode);
}

// The key a folder entry holds, or nothing when the entry is not a value.
std::optional<std::string> keyOfName(std::string_view name) {
  if (name.empty() || name.front() == '~' || !isValidUtf8(name)) return std::nullopt;
  auto key = decodeSaveName(name);
  if (!key || key->empty() || !isValidUtf8(*key)) return std::nullopt;
  return key;
}

}  // namespace

std::map<std::string, std::string> loadSaveFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) fail(folder.string() + ": " + ec.message());

  std::map<std::string, std::string> values;
  std::map<std::string, bool> fromOwnName;  // whether the value came from the canonical file
  forEachName(folder, [&](int dirFd, std::string_view name) {
    std::string file(name);
    if (!isRegularFile(dirFd, file)) return;
    auto key = keyOfName(name);
    if (!key) return;
    bool own = encodeSaveKey(*key) == name;
    auto seen = fromOwnName.find(*key);
    if (seen != fromOwnName.end() && (seen->second || !own)) return;
    std::string text;
    int code = readWhole(dirFd, file.c_str(), text);
    if (code == 0 && !isValidUtf8(text)) {
      warn("Skipped " + printableUtf8(*key) + ": the file is not valid UTF-8 text");
      return;
    }
    if (code != 0) {
      warn("Skipped " + printableUtf8(*key) + ": " + readErrorText(code));
      return;
    }
    values[*key] = std::move(text);
    fromOwnName[*key] = own;
  });
  return values;
}

void writeSaveFile(const std::filesystem::path& folder, std::string_view key, std::string_view text) {
  std::string name = fileNameOf(key);
  if (!isValidUtf8(text)) fail("the text is not valid UTF-8");
  if (text.size() > kMaxValueBytes) fail("the text is too large to store");

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) fail(ec.message());

  const std::filesystem::path target = folder / name;
  const std::filesystem::path temporary = folder / ("~" + name);
  auto failWith = [&](int code) {
    ::unlink(temporary.c_str());
    fail(name + ": " + systemError(code));
  };

  Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (fd.get() < 0) fail(name + ": " + systemError(errno));
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      failWith(errno);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd.get()) != 0) failWith(errno);
  if (int code = fd.close()) failWith(code);
  if (::rename(temporary.c_str(), target.c_str()) != 0) failWith(errno);
  syncFolder(folder);
}

void removeSaveFile(const std::filesystem::path& folder, std::string_view key) {
  std::string name = fileNameOf(key);
  if (::unlink((folder / name).c_str()) != 0 && errno != ENOENT) fail(systemError(errno));
  // A hand-placed file that decodes to the same key would otherwise bring
  // the removed value back at the next start.
  std::vector<std::string> aliases;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;
  forEachName(folder, [&](int dirFd, std::string_view entry) {
    std::string file(entry);
    if (file != name && keyOfName(entry) == std::optional<std::string>(key) && isRegularFile(dirFd, file))
      aliases.push_back(file);
  });
  for (const auto& alias : aliases)
    if (::unlink((folder / alias).c_str()) != 0 && errno != ENOENT) fail(systemError(errno));
  syncFolder(folder);
}

std::optional<std::string> readSaveFile(const std::filesystem::path& folder, std::string_view key) {
  std::string name = fileNameOf(key);
  std::string text;
  int code = readWhole(AT_FDCWD, (folder / name).c_str(), text);
  if (code == ENOENT || code == ENOTDIR) return std::nullopt;
  if (code != 0) fail(readErrorText(code));
  if (!isValidUtf8(text)) fail("the file is not valid UTF-8 text");
  return text;
}

}  // namespace storage
