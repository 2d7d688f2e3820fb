/*
 * Replaces a file by way of a temporary one in the same folder: create, write, sync, close,
 * rename. WhyNotWritable asks about the folder because creating and renaming need its permission,
 * not the old file's.
 */
#include "app/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

namespace {

std::string SystemError(int error) { return std::strerror(error); }

// The folder that holds the path: where a new file beside it is created.
std::string FolderOf(const std::string& path) {
  // "a.gif" gives ".", "/a.gif" gives "/" and "out/a.gif" gives "out".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::string ShowPath(std::string_view path) {
  std::string shown;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    shown += (byte >= 0x20 && byte <= 0x7e) ? c : '?';
  }
  return shown;
}

std::string WhyNotWritable(const std::string& path) {
  struct stat status {};
  if (path.empty()) return "an empty file name";
  if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    return ShowPath(path) + ": a folder, not a file";
  }
  const std::string folder = FolderOf(path);
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return ShowPath(path) + ": cannot write in " + ShowPath(folder) + ": " + SystemError(errno);
  }
  return "";
}

std::string WriteFileWhole(const std::string& path, std::string_view text) {
  const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
  // A rename works only within one file system, hence the same folder. The process number keeps
  // running programs apart, and O_EXCL refuses a leftover of that name.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    return ShowPath(path) + ": cannot create a file beside it: " + SystemError(errno);
  }
  // The data reaches the disk before the rename makes it the file.
  int error = 0;
  // write may take only part of the text, so the loop goes on from what is done.
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      error = count < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(count);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // Closes after a failure too, but keeps the first error.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) == 0) return "";
  // Read before unlink, which may change errno.
  if (error == 0) error = errno;
  ::unlink(temporary.c_str());
  return ShowPath(path) + ": " + SystemError(error);
}

}  // namespace app
