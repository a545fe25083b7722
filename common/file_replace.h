// Replacing a file whole, used for every file the programs save (settings,
// skin bitmaps): a reader finds the old file or the new one, never a part,
// and a failed save leaves the old file as it was and no new file behind.
#pragma once

#include <string>
#include <string_view>

namespace clarivex {

// Where a replacement stopped.
enum class FileReplaceStep {
  Done,             // the new contents are in place
  CreateTemporary,  // no new file could be made in the target's folder
  OpenTemporary,    // the new file could not be opened for writing
  WriteTemporary,   // writing, flushing or closing the new file failed
  ReplaceTarget,    // the new file could not be moved over the target
};

struct FileReplaceResult {
  FileReplaceStep step = FileReplaceStep::Done;
  std::string systemReason;  // the system's words for the failure

  bool ok() const { return step == FileReplaceStep::Done; }
  // The step and the system's reason in one line, e.g.
  // "cannot replace the file: Access denied."
  std::string Describe() const;
};

// Writes `contents` to a uniquely named new file in the folder of `path` and
// moves it over `path` (a read-only target is refused, as Windows does). A
// target that another program holds open is tried again for up to two
// seconds. On any failure `path` is untouched and the new file is removed
// again.
FileReplaceResult ReplaceFileContents(const std::string& path, std::string_view contents);

}  // namespace clarivex
