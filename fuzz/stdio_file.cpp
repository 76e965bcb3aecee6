// Text files through CStdioFile: line reading in the ANSI code page, UTF-8 and UTF-16, whole lines and into a
// small buffer.
#include "fuzz/fuzz_support.h"
#include "platform/io/stdio_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE choice = fuzz::TakeByte(data, size);
  const CString path = fuzz::WriteScratchFile("text.txt", data, size);
  fuzz::Refusing([&] {
    CStdioFile file(path, CFile::modeRead | ((choice & 4) ? CFile::typeBinary : CFile::typeText));
    file.SetEncoding(CStdioFile::Encoding(choice % 3));
    CString line;
    char16_t buffer[7];
    for (int n = 0; n < 100000; ++n) {
      const bool more = (choice & 8) ? file.ReadString(buffer, 7) != nullptr : file.ReadString(line) != FALSE;
      if (!more) break;
    }
  });
  return 0;
}
