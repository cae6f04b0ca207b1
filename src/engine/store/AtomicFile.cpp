/*
 * Reads whole files and replaces them in one move. Both the write and the copy fill a temporary
 * file through CreateTemp and WriteAll, then hand its descriptor to Replace, which flushes, closes
 * and renames it. The target's name is touched only by that rename, so an earlier failure leaves
 * the old file as it was.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

std::string Describe(const char* what, const std::string& path) { return std::string(what) + " " + path + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // One write may take only part of the bytes: if 4 of 10 go out, the next turn offers the
    // remaining 6.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent part, so the current folder stands in for it.
  return folder.empty() ? "." : folder;
}

// The rename itself lives in the folder: flushing the folder makes it survive a power cut.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY);
  // Not reported as a failure, since the rename has already happened by then.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file is no error: it gives an empty string, not none.
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

namespace {

constexpr size_t kCopyChunkBytes = 64 * 1024;

std::string TempOf(const std::string& path) { return path + ".tmp"; }

// Flushes the finished temporary file, then renames it over the target.
bool Replace(const AtomicTarget& target, int fd, bool written, std::string& error) {
  const std::string& temp = target.temp;
  const std::string& path = target.path;
  // A failed write skips the flush, which could otherwise overwrite the errno that Describe
  // reports.
  written = written && ::fsync(fd) == 0;
  if (!written) error = Describe("can't write", temp);
  // The descriptor is closed on every path, but a close error is reported only when nothing failed
  // earlier, so the first reason stands.
  if (::close(fd) != 0 && written) {
    written = false;
    error = Describe("can't close", temp);
  }
  if (!written) {
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = Describe("can't replace", path);
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(target.folder);
  return true;
}

int CreateTemp(const std::string& temp, std::string& error) {
  // Truncating clears whatever an interrupted write left under the same name.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) error = Describe("can't create", temp);
  return fd;
}

}  // namespace

// The parameter has been moved from, so the other two names are built from the member, which is
// declared, and so set, first.
AtomicTarget::AtomicTarget(std::string path) : path(std::move(path)), temp(TempOf(this->path)), folder(FolderOf(this->path)) {}

bool WriteFileAtomically(const AtomicTarget& target, std::string_view bytes, std::string& error) {
  const int fd = CreateTemp(target.temp, error);
  return fd >= 0 && Replace(target, fd, WriteAll(fd, bytes), error);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  return WriteFileAtomically(AtomicTarget(path), bytes, error);
}

bool CopyFileAtomically(const std::string& from, const std::string& path, std::string& error) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    error = Describe("can't open", from);
    return false;
  }
  const AtomicTarget target(path);
  const int fd = CreateTemp(target.temp, error);
  std::vector<char> buffer(kCopyChunkBytes);
  bool copied = fd >= 0;
  while (copied) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Zero means the end of the file and so a complete copy; a negative count is a read error,
      // and Replace then deletes the temporary file.
      copied = n == 0;
      break;
    }
    copied = WriteAll(fd, std::string_view(buffer.data(), static_cast<size_t>(n)));
  }
  ::close(in);
  return fd >= 0 && Replace(target, fd, copied, error);
}

}  // namespace engine
