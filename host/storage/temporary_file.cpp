#include "temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace storage {
namespace {

// One random part per process and a counter, so that names differ between
// writes, threads and processes; O_EXCL settles the rare clash.
std::string nextTemporaryName() {
  static const uint64_t processPart = [] {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device() ^ static_cast<uint64_t>(::getpid());
  }();
  static std::atomic<uint64_t> counter{0};
  char name[48];
  std::snprintf(name, sizeof name, "~%016llx-%llx.tmp", static_cast<unsigned long long>(processPart),
                static_cast<unsigned long long>(counter.fetch_add(1)));
  return name;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

TemporaryFile createTemporaryFile(const std::filesystem::path& folder) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path path = folder / nextTemporaryName();
    FileHandle fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      throw std::runtime_error(systemError(errno));
    }
    // A load elsewhere may have locked the new file before this write did
    // and deleted it; a file that is gone is given up for a new one. Where
    // the folder's file system has no locks the write goes on without one.
    int rc;
    while ((rc = ::flock(fd.get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat st {};
    if (rc == 0 && ::fstat(fd.get(), &st) == 0 && st.st_nlink == 0) continue;
    return {std::move(fd), std::move(path)};
  }
  throw std::runtime_error("no free name for a temporary file");
}

void removeStaleTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    std::filesystem::path path = folder / name;
    FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.valid()) continue;
    // Held: a write is under way. Not lockable at all: leave it, to be safe.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    struct stat held {}, named {};
    if (::fstat(fd.get(), &held) != 0 || ::lstat(path.c_str(), &named) != 0) continue;
    if (sameFile(held, named) && S_ISREG(named.st_mode)) ::unlink(path.c_str());
  }
}

}  // namespace storage
