// The lines of a DXF file, read once from start to end. A line ends at LF, CR LF or a lone CR, so every line-end
// form keeps its empty lines (empty values) as lines. The bytes of each line are decoded in the code page the
// caller sets (the ANSI code page until then), and "\U+XXXX" escapes become the characters they name.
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

  // True when one of the first `count` bytes is a line feed; nothing is consumed.
  bool ProbeLineFeed(int count);
  // True once a read met the end of the file.
  bool AtEnd() const { return m_atEnd; }
  // The code page of the lines read from now on; 0 is the ANSI code page, 65001 UTF-8.
  void SetCodePage(int codePage) { m_codePage = codePage; }
  int CodePage() const { return m_codePage; }
  // 1-based number of the line read last, for messages.
  long long LineNumber() const { return m_lineNumber; }

  // One trimmed line. A line longer than the limit (2047 characters for `wholeLines`, as a 2048-unit line read
  // gave, else 2048) is split and the rest read as the next line.
  CString ReadLine(bool wholeLines);

 private:
  // Reads more of the file into the buffer; false when nothing was left.
  bool ReadMore();

  plat::TextFile m_file;
  std::string m_bytes;     // read, from m_pos on not yet taken
  std::size_t m_pos = 0;
  std::u16string m_rest;   // the part of a split line still to come
  bool m_fileDone = false;
  bool m_atEnd = false;
  bool m_started = false;
  int m_codePage = 0;
  long long m_lineNumber = 0;
};

// Replaces every "\U+XXXX" (four hex digits) by the character it names.
std::u16string DecodeDxfUnicodeEscapes(std::u16string text);

}  // namespace kuv
