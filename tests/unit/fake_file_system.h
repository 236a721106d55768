#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/file_system.h"

// One call the algorithms made to the file system, for counting the steps of a run.
struct FileCall {
  std::string operation;
  std::wstring subject;
  bool operator==(const FileCall&) const = default;
};

void PrintTo(const FileCall& call, std::ostream* out);

// The call at `step` fails with `error`, and so do the `attempts - 1` calls right
// after it that repeat it: a hold longer or shorter than the retries.
struct Fault {
  std::size_t step;
  SystemError error;
  int attempts = 1;
};

// A folder of files in memory that records every call that can fail and fails
// the ones it is told to. Reads and writes move a few bytes at a time, so a file
// takes several of them. ReplaceFileW's two half-way failures leave what its
// documentation says they leave.
class FakeFileSystem final : public FileSystem {
 public:
  std::map<std::wstring, std::string> files;
  std::set<std::wstring> folders;
  std::set<std::wstring> readOnly;
  std::vector<Fault> faults;
  bool writesNothing = false;

  std::vector<FileCall> calls;
  std::chrono::milliseconds paused{0};
  std::size_t openFiles() const { return open_.size(); }

  SystemError attributes(const std::wstring& path, FileAttributes& attributes) override;
  SystemError openForReading(const std::wstring& path, FileHandle& file) override;
  SystemError read(FileHandle file, std::span<char> buffer, std::size_t& read) override;
  SystemError createTemporaryFile(const std::wstring& folder, std::wstring& path) override;
  SystemError openForWriting(const std::wstring& path, FileHandle& file) override;
  SystemError write(FileHandle file, std::string_view bytes, std::size_t& written) override;
  SystemError flush(FileHandle file) override;
  void close(FileHandle file) override;
  SystemError move(const std::wstring& from, const std::wstring& to) override;
  SystemError remove(const std::wstring& path) override;
  void pause(std::chrono::milliseconds duration) override;
  std::wstring errorText(SystemError error) override;

 private:
  struct OpenFile {
    std::wstring path;
    std::size_t position = 0;
  };

  // Records the call and gives the error it is to fail with, if any.
  SystemError call(std::string operation, std::wstring subject);
  SystemError open(const std::wstring& path, FileHandle& file);

  std::map<FileHandle, OpenFile> open_;
  FileHandle nextHandle_ = 1;
  int temporaries_ = 0;
  // The call that a fault holds, its error and how many repeats it still refuses.
  std::optional<FileCall> held_;
  SystemError heldError_ = kNoError;
  int heldAttemptsLeft_ = 0;
};
