#pragma once

#include "app/file_system.h"

// Closes a file of a FileSystem when it goes out of scope.
class OpenFile {
 public:
  OpenFile(FileSystem& fileSystem, FileHandle handle) : fileSystem_(fileSystem), handle_(handle) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { fileSystem_.close(handle_); }

  FileHandle get() const { return handle_; }

 private:
  FileSystem& fileSystem_;
  FileHandle handle_;
};
