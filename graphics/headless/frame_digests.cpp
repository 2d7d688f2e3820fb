/*
 * Each frame is reduced to a pair of 64-bit digests and compared by position with a list read at
 * construction. The environment is looked at once, in the constructor, and chooses between
 * comparing and gathering digests for a new list. Comparison happens as a frame is added, while
 * its calls and page still exist to be written out. Check belongs after the last frame, because
 * only then can a run that stopped early be told from one still going.
 */
#include "graphics/headless/frame_digests.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace graphics {
namespace {

constexpr std::uint64_t kFnvStart = 0xcbf29ce484222325ULL;

// The exclusive-or comes before the multiplication, and the unsigned product wraps modulo 2^64, so
// each result depends on the order of everything folded in before it.
std::uint64_t Mix(std::uint64_t value, std::uint64_t bits) {
  return (value ^ bits) * 0x100000001b3ULL;
}

std::uint64_t DigestOfCalls(const std::vector<std::string>& calls) {
  std::uint64_t value = kFnvStart;
  for (const std::string& call : calls) {
    // Taking the bytes as unsigned keeps those above 127 from being sign-extended into the upper
    // 56 bits where char is signed.
    for (unsigned char c : call) value = Mix(value, c);
    // The line end separates the calls: without it "ab", "c" and "a", "bc" would fold in the same
    // bytes and give one digest.
    value = Mix(value, '\n');
  }
  return value;
}

// Eight pixels at a time.
std::uint64_t DigestOfShownPage(const HeadlessWindow& window) {
  const Page page = window.CopyOfPage(window.ShownPageNumber());
  std::uint64_t value = kFnvStart;
  for (std::size_t at = 0; at + 8 <= page.pixels.size(); at += 8) {
    std::uint64_t eight = 0;
    // Copying avoids an unaligned read. The number follows the machine's byte order, so a list
    // only suits machines that share it.
    std::memcpy(&eight, page.pixels.data() + at, 8);
    value = Mix(value, eight);
  }
  return value;
}

std::string Hex(std::uint64_t value) {
  std::ostringstream out;
  out << std::hex;
  out.width(16);
  out.fill('0');
  out << value;
  return out.str();
}

}  // namespace

FrameDigests::FrameDigests(std::string listPath) : listPath_(std::move(listPath)) {
  const char* update = std::getenv("TG_UPDATE_DIGESTS");
  updating_ = update && std::string(update) == "1";
  // When updating, expected_ stays empty and listRead_ false; Add and Check both return before
  // they look at either.
  if (updating_) return;
  // One line a frame: its number, then the calls' and the page's digests in hex.
  std::ifstream list(listPath_);
  listRead_ = list.is_open();
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::size_t frame = 0;
    Digest digest;
    // The frame number is read only to get past it; the line's position decides which frame it
    // describes. The switch to hex comes after it, so "10" is read as ten.
    fields >> frame >> std::hex >> digest.calls >> digest.page;
    expected_.push_back(digest);
  }
}

void FrameDigests::AddFrame(CallRecorder& recorder, const HeadlessWindow& window) {
  // Add needs the calls themselves as well as their digest, so the recorder may be cleared only
  // afterwards.
  Add({DigestOfCalls(recorder.Calls()), DigestOfShownPage(window)}, recorder.Calls(), &window);
  recorder.Clear();
}

void FrameDigests::AddLastCalls(CallRecorder& recorder) {
  Add({DigestOfCalls(recorder.Calls()), 0}, recorder.Calls(), nullptr);
  recorder.Clear();
}

void FrameDigests::Add(Digest digest, const std::vector<std::string>& calls,
                       const HeadlessWindow* window) {
  const std::size_t frame = actual_.size() + 1;
  actual_.push_back(digest);
  // The digest is stored before this return, so Frames and Check still count the frames that
  // follow a difference.
  if (updating_ || firstDifference_) return;
  // Frames count from 1: with three listed, frame 3 is compared with expected_[2] and frame 4 is
  // past the end.
  const bool listed = frame <= expected_.size();
  if (listed && expected_[frame - 1] == digest) return;

  const std::string stem = std::filesystem::path(listPath_).stem().string();
  const std::filesystem::path here = std::filesystem::current_path();
  std::ostringstream said;
  said << "frame " << frame << " of " << listPath_;
  if (!listed) {
    said << " is past the list's " << expected_.size() << " frames";
  } else {
    const Digest& wanted = expected_[frame - 1];
    said << " differs in " << (wanted.calls != digest.calls ? "its calls" : "")
         << (wanted.calls != digest.calls && wanted.page != digest.page ? " and " : "")
         << (wanted.page != digest.page ? "its picture" : "");
  }
  const std::filesystem::path callsPath =
      here / (stem + "-frame-" + std::to_string(frame) + ".txt");
  std::ofstream callsFile(callsPath);
  for (const std::string& call : calls) callsFile << call << '\n';
  said << ".\nIts " << calls.size() << " calls: " << callsPath.string();
  if (window) {
    const std::filesystem::path picturePath =
        here / (stem + "-frame-" + std::to_string(frame) + ".png");
    window->SaveShownPng(picturePath.string());
    said << "\nIts picture: " << picturePath.string();
  }
  firstDifference_ = said.str();
}

std::string FrameDigests::Check() {
  if (updating_) {
    std::ofstream list(listPath_);
    list << "# frame, digest of its calls, digest of its shown page (0: the calls after the last "
            "frame)\n";
    for (std::size_t k = 0; k < actual_.size(); ++k)
      list << k + 1 << ' ' << Hex(actual_[k].calls) << ' ' << Hex(actual_[k].page) << '\n';
    if (!list) return "could not write " + listPath_;
    return "";
  }
  // Without a list every frame was already noted as past its end; answering here first reports the
  // real cause instead.
  if (!listRead_) return "cannot read " + listPath_ + "; TG_UPDATE_DIGESTS=1 writes it";
  std::string said = firstDifference_.value_or("");
  // A run that is too long is caught in Add, but one that is too short shows only here, and may be
  // reported along with an earlier difference.
  if (actual_.size() < expected_.size()) {
    if (!said.empty()) said += "\n";
    said += "the run ended after " + std::to_string(actual_.size()) + " of the list's " +
            std::to_string(expected_.size()) + " frames";
  }
  if (!said.empty()) {
    said +=
        "\nAfter a deliberate change, write the list anew: TG_UPDATE_DIGESTS=1 and run the "
        "test again.";
  }
  return said;
}

}  // namespace graphics
