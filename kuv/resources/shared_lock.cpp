#include "kuv/resources/shared_lock.h"

#include "platform/base/exceptions.h"
#include "platform/base/parse.h"
#include "platform/io/ini.h"

namespace kuv {
namespace {

// Buffer sizes of the readers, in characters including the terminator.
constexpr int kNumberBuffer = 16;
constexpr int kLongBuffer = 12;
constexpr int kTextBuffer = 299;

CString Read(const CString& section, const CString& key, const CString& path, const CString& def, int buffer) {
  return plat::ProfileFile::Get(path)->GetString(section, key, def, buffer);
}

}  // namespace

int ReadProfileInt(CString section, CString key, CString path) {
  return _wtoi(Read(section, key, path, u"", kNumberBuffer));
}

int ReadObjectProfileInt(CString key, CString path, CString defaultText) {
  return _wtoi(Read(u"Object", key, path, defaultText, kNumberBuffer));
}

double ReadProfileDouble(CString section, CString key, CString path) {
  return _wtof(Read(section, key, path, u"", kNumberBuffer));
}

LONG ReadProfileLong(CString section, CString key, CString path) {
  return _wtol(Read(section, key, path, u"", kLongBuffer));
}

CString ReadProfileText(CString section, CString key, CString path) {
  return Read(section, key, path, u"", kTextBuffer);
}

BOOL WriteProfileInt(CString section, CString key, CString path, int value) {
  CString text;
  text.Format(u"%d", value);
  return WriteProfileText(section, key, path, text);
}

BOOL WriteProfileDouble(CString section, CString key, CString path, double value) {
  CString text;
  text.Format(u"%f", value);
  return WriteProfileText(section, key, path, text);
}

BOOL WriteProfileText(CString section, CString key, CString path, CString text) {
  try {
    return plat::ProfileFile::Get(path)->WriteString(section, key, text);
  } catch (const CInvalidArgException&) {
    return FALSE;  // a line break in a name or the text
  }
}

}  // namespace kuv
