// The characters of a DXF file as the C runtime's wide text streams gave them: bytes in the ANSI code page, the CR
// of a CR LF dropped (a lone CR stays), read once from start to end.
#pragma once

#include <string>

#include "platform/base/cstring.h"
#include "platform/io/stdio_file.h"

namespace kuv {

class DxfTextSource {
 public:
  // False when the file cannot be opened.
  bool Open(const CString& path);
  void Close();

  // True when one of the first `count` characters is a line feed; nothing is consumed.
  bool ProbeLineFeed(int count);
  // The next character, or -1 at the end of the file, which then counts as reached.
  int GetChar();
  // True once a read met the end of the file (as the runtime's end-of-file flag).
  bool AtEnd() const { return m_atEnd; }

  // One trimmed line. Whole lines (`wholeLines`) are read as a 2048-unit line read did: at most 2047 characters,
  // a longer line split, a blank line read as empty. Otherwise CR and LF both end a line, blank lines are skipped
  // and a line is cut after 2048 characters.
  CString ReadLine(bool wholeLines);

 private:
  // Decodes more of the file; false when nothing is left. Bytes are decoded up to a line end, which no character
  // of the code page contains, so no character is split.
  bool DecodeMore();

  plat::TextFile m_file;
  std::string m_bytes;     // read, not yet decoded
  std::u16string m_text;   // decoded, read from m_pos on
  std::size_t m_pos = 0;
  bool m_fileDone = false;
  bool m_atEnd = false;
};

}  // namespace kuv
