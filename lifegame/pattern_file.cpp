#include "lifegame/pattern_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/files.h"
#include "lifegame/life_board.h"
#include "lifegame/pattern_reader.h"

namespace lifegame {

namespace {

std::string SystemError(int error) { return std::strerror(error); }

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::variant<Pattern, std::string> LoadPatternFile(const std::string& path) {
  const std::string name = app::ShowPath(path);
  // Non-blocking, so that opening a pipe with no writer cannot hang; a regular file reads as
  // usual.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return name + ": " + SystemError(errno);
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) return name + ": " + SystemError(errno);
  if (!S_ISREG(status.st_mode)) return name + ": not a regular file";
  if (status.st_size > kPatternFileLimit) {
    return name + ": " + std::to_string(status.st_size) +
           " bytes, too large for a pattern of the 50 by 50 board";
  }
  std::string text;
  char buffer[4096];
  while (true) {
    const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return name + ": " + SystemError(errno);
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
    // A file that grows while it is read is still held to the limit.
    if (static_cast<long>(text.size()) > kPatternFileLimit) {
      return name + ": too large for a pattern of the 50 by 50 board";
    }
  }
  PatternRead read = ReadPattern(text, kBoardSize);
  if (const auto* error = std::get_if<PatternError>(&read)) {
    if (error->line == 0) return name + ": " + error->reason;
    return name + ": line " + std::to_string(error->line) + ": " + error->reason;
  }
  return std::get<Pattern>(std::move(read));
}

}  // namespace lifegame
