/*
 * An in-memory file system for unit tests that records each operation and its subject in calls,
 * and fails the operations listed in faults. files maps paths to contents, folders and readOnly
 * mark paths, and open_ keeps each handle's path and position. A read or write moves at most four
 * bytes per call, so callers must loop, and writesNothing makes every write report zero bytes.
 * pause only adds to paused.
 */
#include "fake_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::size_t kBytesPerCall = 4;
// Far more calls than any run makes: a loop that does not end.
constexpr std::size_t kRunaway = 10'000;

}  // namespace

void PrintTo(const FileCall& call, std::ostream* out) {
  *out << call.operation << ' ' << testing::PrintToString(call.subject);
}

SystemError FakeFileSystem::call(std::string operation, std::wstring subject) {
  // After 10000 calls the fake throws, so a caller stuck in a loop fails instead of hanging the
  // test.
  if (calls.size() == kRunaway) throw std::runtime_error("the file system is called without end");
  calls.push_back({std::move(operation), std::move(subject)});
  // A fault with n attempts fails its step and then the next n-1 calls that repeat the same
  // operation on the same subject. Any other call ends the hold. With attempts 3 at step 2, step 2
  // and two identical retries fail, and the third retry succeeds.
  if (held_ && *held_ == calls.back() && heldAttemptsLeft_ > 0) {
    --heldAttemptsLeft_;
    return heldError_;
  }
  held_.reset();
  // step is this call's zero-based index in calls. Held retries are recorded too, so they advance
  // the step count.
  const std::size_t step = calls.size() - 1;
  const auto fault = std::find_if(faults.begin(), faults.end(), [&](const Fault& f) { return f.step == step; });
  if (fault == faults.end()) return kNoError;
  held_ = calls.back();
  heldError_ = fault->error;
  heldAttemptsLeft_ = fault->attempts - 1;
  return fault->error;
}

SystemError FakeFileSystem::attributes(const std::wstring& path, FileAttributes& attributes) {
  if (const SystemError error = call("attributes", path)) return error;
  if (folders.contains(path)) {
    attributes = {.folder = true, .readOnly = false};
    return kNoError;
  }
  if (!files.contains(path)) return kFileNotFound;
  attributes = {.folder = false, .readOnly = readOnly.contains(path)};
  return kNoError;
}

SystemError FakeFileSystem::open(const std::wstring& path, FileHandle& file) {
  // Handles count up and are never reused. open itself records no call, so it cannot fail.
  file = nextHandle_++;
  open_[file] = {path, 0};
  return kNoError;
}

SystemError FakeFileSystem::openForReading(const std::wstring& path, FileHandle& file) {
  if (const SystemError error = call("openForReading", path)) return error;
  if (folders.contains(path)) return kAccessDenied;
  if (!files.contains(path)) return kFileNotFound;
  return open(path, file);
}

SystemError FakeFileSystem::read(FileHandle file, std::span<char> buffer, std::size_t& read) {
  OpenFile& opened = open_.at(file);
  if (const SystemError error = call("read", opened.path)) return error;
  const std::string& bytes = files.at(opened.path);
  // The amount read is the smallest of the buffer size, four, and the bytes left. At end of file
  // this gives 0 with no error.
  read = std::min({buffer.size(), kBytesPerCall, bytes.size() - opened.position});
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(opened.position), read, buffer.begin());
  opened.position += read;
  return kNoError;
}

SystemError FakeFileSystem::createTemporaryFile(const std::wstring& folder, std::wstring& path) {
  if (const SystemError error = call("createTemporaryFile", folder)) return error;
  // Names count up, such as folder + "qrl1.tmp". The folder is joined as given, with no separator
  // added.
  path = folder + L"qrl" + std::to_wstring(++temporaries_) + L".tmp";
  files[path] = "";
  return kNoError;
}

SystemError FakeFileSystem::openForWriting(const std::wstring& path, FileHandle& file) {
  if (const SystemError error = call("openForWriting", path)) return error;
  if (folders.contains(path) || readOnly.contains(path)) return kAccessDenied;
  // Opening for writing empties an existing file or creates an empty one.
  files[path].clear();
  return open(path, file);
}

SystemError FakeFileSystem::write(FileHandle file, std::string_view bytes, std::size_t& written) {
  OpenFile& opened = open_.at(file);
  if (const SystemError error = call("write", opened.path)) return error;
  written = writesNothing ? 0 : std::min(bytes.size(), kBytesPerCall);
  std::string& content = files.at(opened.path);
  // Cutting at the position before appending means each write overwrites from the handle's
  // position onward.
  content.resize(opened.position);
  content.append(bytes.substr(0, written));
  opened.position += written;
  return kNoError;
}

SystemError FakeFileSystem::flush(FileHandle file) { return call("flush", open_.at(file).path); }

// Closing is not recorded and cannot fail.
void FakeFileSystem::close(FileHandle file) { open_.erase(file); }

SystemError FakeFileSystem::move(const std::wstring& from, const std::wstring& to) {
  // The subject joins both paths, so a fault or recorded call matches the pair.
  if (const SystemError error = call("move", from + L" -> " + to)) return error;
  if (!files.contains(from)) return kFileNotFound;
  if (folders.contains(to) || readOnly.contains(to)) return kAccessDenied;
  // An existing target is replaced, and the source path disappears.
  files[to] = files.extract(from).mapped();
  return kNoError;
}

SystemError FakeFileSystem::remove(const std::wstring& path) {
  if (const SystemError error = call("remove", path)) return error;
  return files.erase(path) ? kNoError : kFileNotFound;
}

void FakeFileSystem::pause(std::chrono::milliseconds duration) { paused += duration; }

// The text only numbers the error, for example "system error 5".
std::wstring FakeFileSystem::errorText(SystemError error) { return L"system error " + std::to_wstring(error); }
