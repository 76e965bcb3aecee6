#include "platform/io/archive.h"

#include "platform/io/archive_text.h"

#include <algorithm>
#include <string>

#include "platform/base/codepage.h"

namespace {

constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr DWORD kMaxIndex = 0x7FFFFFFEu;
constexpr std::size_t kMinBuffer = 128;
// Long strings are read in pieces so that a damaged length runs into the end of the file instead of one huge
// allocation.
constexpr DWORD kStringChunk = 1u << 16;

}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : m_file(file), m_loading((mode & load) != 0), m_noFlushOnDelete((mode & bNoFlushOnDelete) != 0) {
  if (!file) throw CInvalidArgException();
  if (buffer && bufferSize > 0) {
    m_buffer = static_cast<BYTE*>(buffer);
    m_bufferSize = std::size_t(bufferSize);
  } else {
    m_bufferSize = std::max(std::size_t(bufferSize > 0 ? bufferSize : 0), kMinBuffer);
    m_ownBuffer = std::make_unique<BYTE[]>(m_bufferSize);
    m_buffer = m_ownBuffer.get();
  }
  ResetBuffer();
}

CArchive::~CArchive() {
  if (!m_file) return;
  if (m_noFlushOnDelete) {
    Abort();
    return;
  }
  try {
    Close();
  } catch (...) {
    Abort();
  }
}

void CArchive::ResetBuffer() {
  if (m_file && !m_loading) {
    m_putCur = m_buffer;
    m_putEnd = m_buffer + m_bufferSize;
  } else {
    m_putCur = m_putEnd = nullptr;
  }
  m_getCur = m_getEnd = m_buffer;
}

void CArchive::CheckStoring() const {
  if (m_loading) throw CArchiveException(CArchiveException::readOnly);
  if (!m_file) throw CArchiveException(CArchiveException::genericException);
}

void CArchive::CheckLoading() const {
  if (!m_loading) throw CArchiveException(CArchiveException::writeOnly);
  if (!m_file) throw CArchiveException(CArchiveException::genericException);
}

// ---- buffer and file ----

void CArchive::FlushStoreBuffer() {
  const std::size_t pending = std::size_t(m_putCur - m_buffer);
  if (pending == 0) return;
  m_file->Write(m_buffer, UINT(pending));
  m_putCur = m_buffer;
}

bool CArchive::FillBuffer() {
  const UINT got = m_file->Read(m_buffer, UINT(m_bufferSize));
  m_getCur = m_buffer;
  m_getEnd = m_buffer + got;
  return got > 0;
}

void CArchive::Flush() {
  if (!m_file) return;
  if (m_loading) {
    const std::ptrdiff_t unread = m_getEnd - m_getCur;
    m_getCur = m_getEnd = m_buffer;
    if (unread > 0) m_file->Seek(-LONGLONG(unread), CFile::current);
  } else {
    FlushStoreBuffer();
    m_file->Flush();
  }
}

void CArchive::Close() {
  if (!m_file) return;
  Flush();
  m_file = nullptr;
  ResetBuffer();
}

void CArchive::Abort() {
  m_file = nullptr;
  ResetBuffer();
}

UINT CArchive::Read(void* buffer, UINT count) {
  CheckLoading();
  auto* out = static_cast<BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    const std::size_t available = std::size_t(m_getEnd - m_getCur);
    if (available > 0) {
      const std::size_t n = std::min<std::size_t>(available, count - done);
      std::memcpy(out + done, m_getCur, n);
      m_getCur += n;
      done += UINT(n);
      continue;
    }
    const UINT left = count - done;
    if (left >= m_bufferSize) {
      // Big runs go straight from the file.
      const UINT got = m_file->Read(out + done, left);
      if (got == 0) break;
      done += got;
    } else if (!FillBuffer()) {
      break;
    }
  }
  return done;
}

void CArchive::EnsureRead(void* buffer, UINT count) {
  if (Read(buffer, count) != count)
    throw CArchiveException(CArchiveException::endOfFile, m_file ? m_file->GetFilePath() : CString());
}

void CArchive::Write(const void* buffer, UINT count) {
  CheckStoring();
  if (count <= std::size_t(m_putEnd - m_putCur)) {
    if (count) std::memcpy(m_putCur, buffer, count);
    m_putCur += count;
    return;
  }
  FlushStoreBuffer();
  if (count >= m_bufferSize) {
    m_file->Write(buffer, count);
  } else {
    std::memcpy(m_putCur, buffer, count);
    m_putCur += count;
  }
}

// ---- counts ----

void CArchive::WriteCount(DWORD_PTR count) {
  if (count < 0xFFFF) {
    *this << WORD(count);
    return;
  }
  if (count > 0xFFFFFFFFu) throw CArchiveException(CArchiveException::genericException);
  *this << WORD(0xFFFF) << DWORD(count);
}

DWORD_PTR CArchive::ReadCount() {
  WORD small;
  *this >> small;
  if (small != 0xFFFF) return small;
  DWORD big;
  *this >> big;
  return big;
}

// ---- objects and classes ----

DWORD CArchive::NextIndex() {
  if (m_nextIndex > kMaxIndex) throw CArchiveException(CArchiveException::genericException);
  return m_nextIndex++;
}

void CArchive::WriteIndexTag(DWORD index, bool isClass) {
  if (index < kBigTag) {
    *this << WORD(isClass ? (kClassTag | index) : index);
  } else {
    *this << kBigTag << DWORD(isClass ? (kBigClassTag | index) : index);
  }
}

void CArchive::WriteNewClassRecord(const CRuntimeClass* runtimeClass) {
  CheckStoring();
  if (!runtimeClass || !runtimeClass->IsSerializable()) throw CNotSupportedException();
  const std::size_t length = std::strlen(runtimeClass->m_lpszClassName);
  if (length > 0xFFFF) throw CArchiveException(CArchiveException::badClass);
  // Versionable classes store the low word of their schema, which is 0 for VERSIONABLE_SCHEMA alone.
  *this << kNewClassTag << WORD(runtimeClass->m_wSchema & 0xFFFF) << WORD(length);
  Write(runtimeClass->m_lpszClassName, UINT(length));
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass) {
  CheckStoring();
  if (!runtimeClass || !runtimeClass->IsSerializable()) throw CNotSupportedException();
  const auto known = m_storeIndex.find(runtimeClass);
  if (known != m_storeIndex.end()) {
    WriteIndexTag(known->second, true);
    return;
  }
  WriteNewClassRecord(runtimeClass);
  m_storeIndex.emplace(runtimeClass, NextIndex());
}

void CArchive::WriteObject(const CObject* object) {
  CheckStoring();
  if (!object) {
    *this << kNullTag;
    return;
  }
  const auto known = m_storeIndex.find(object);
  if (known != m_storeIndex.end()) {
    WriteIndexTag(known->second, false);
    return;
  }
  // The class takes its index before the object; the object is known before its body, so the body may refer
  // back to it.
  WriteClass(object->GetRuntimeClass());
  m_storeIndex.emplace(object, NextIndex());
  const_cast<CObject*>(object)->Serialize(*this);
}

CRuntimeClass* CArchive::LoadClassBody(const CRuntimeClass* expected, UINT* schema) {
  WORD storedSchema;
  WORD length;
  *this >> storedSchema >> length;
  std::string name(length, '\0');
  EnsureRead(name.data(), length);
  CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name.c_str());
  if (!runtimeClass || name.size() != std::strlen(name.c_str()) || !runtimeClass->IsSerializable())
    throw CArchiveException(CArchiveException::badClass, m_file->GetFilePath());
  if (!runtimeClass->IsVersionable() && storedSchema != WORD(runtimeClass->m_wSchema))
    throw CArchiveException(CArchiveException::badSchema, m_file->GetFilePath());
  if (expected && !runtimeClass->IsDerivedFrom(expected))
    throw CArchiveException(CArchiveException::badClass, m_file->GetFilePath());
  if (schema) *schema = storedSchema;
  return runtimeClass;
}

CRuntimeClass* CArchive::ReadTag(const CRuntimeClass* expected, UINT* schema, DWORD* objectIndex) {
  CheckLoading();
  if (m_loaded.empty()) m_loaded.push_back({nullptr, nullptr, 0});
  *objectIndex = 0;
  WORD tag;
  *this >> tag;
  if (tag == kNewClassTag) {
    UINT storedSchema = 0;
    CRuntimeClass* runtimeClass = LoadClassBody(expected, &storedSchema);
    if (m_loaded.size() > kMaxIndex) throw CArchiveException(CArchiveException::genericException);
    m_loaded.push_back({runtimeClass, nullptr, storedSchema});
    *schema = storedSchema;
    return runtimeClass;
  }
  DWORD index;
  bool isClass;
  if (tag == kBigTag) {
    DWORD big;
    *this >> big;
    isClass = (big & kBigClassTag) != 0;
    index = big & ~kBigClassTag;
  } else {
    isClass = (tag & kClassTag) != 0;
    index = tag & ~kClassTag;
  }
  if (!isClass) {
    *objectIndex = index;
    return nullptr;
  }
  if (index == 0 || index >= m_loaded.size() || !m_loaded[index].runtimeClass)
    throw CArchiveException(CArchiveException::badIndex, m_file->GetFilePath());
  const LoadEntry& entry = m_loaded[index];
  if (expected && !entry.runtimeClass->IsDerivedFrom(expected))
    throw CArchiveException(CArchiveException::badClass, m_file->GetFilePath());
  *schema = entry.schema;
  return entry.runtimeClass;
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected, UINT* schema) {
  UINT storedSchema = 0;
  DWORD objectIndex = 0;
  CRuntimeClass* runtimeClass = ReadTag(expected, &storedSchema, &objectIndex);
  if (!runtimeClass && objectIndex != 0)
    throw CArchiveException(CArchiveException::badIndex, m_file->GetFilePath());
  if (schema) *schema = storedSchema;
  return runtimeClass;
}

CRuntimeClass* CArchive::ReadNewClassRecord(const CRuntimeClass* expected, UINT* schema) {
  CheckLoading();
  WORD tag;
  *this >> tag;
  if (tag != kNewClassTag) throw CArchiveException(CArchiveException::badClass, m_file->GetFilePath());
  return LoadClassBody(expected, schema);
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected) {
  UINT schema = 0;
  DWORD objectIndex = 0;
  CRuntimeClass* runtimeClass = ReadTag(expected, &schema, &objectIndex);
  if (!runtimeClass) {
    if (objectIndex == 0) return nullptr;
    if (objectIndex >= m_loaded.size() || !m_loaded[objectIndex].object)
      throw CArchiveException(CArchiveException::badIndex, m_file->GetFilePath());
    CObject* object = m_loaded[objectIndex].object;
    if (expected && !object->IsKindOf(expected))
      throw CArchiveException(CArchiveException::badClass, m_file->GetFilePath());
    return object;
  }
  return ReadObjectBody(runtimeClass, schema);
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* expected) {
  UINT schema = 0;
  DWORD objectIndex = 0;
  CRuntimeClass* runtimeClass = ReadTag(expected, &schema, &objectIndex);
  if (runtimeClass) return ReadObjectBody(runtimeClass, schema);
  if (objectIndex != 0) throw CArchiveException(CArchiveException::badIndex, m_file->GetFilePath());
  return nullptr;
}

CObject* CArchive::ReadObjectBody(CRuntimeClass* runtimeClass, UINT schema) {
  CObject* object = runtimeClass->CreateObject();
  if (!object) throw CArchiveException(CArchiveException::badClass, m_file->GetFilePath());
  // Known before its body is read, so the body's references back to it resolve.
  const std::size_t at = m_loaded.size();
  m_loaded.push_back({nullptr, object, schema});
  const UINT outerSchema = m_objectSchema;
  m_objectSchema = schema;
  try {
    object->Serialize(*this);
  } catch (...) {
    m_objectSchema = outerSchema;
    m_loaded[at].object = nullptr;
    delete object;
    throw;
  }
  m_objectSchema = outerSchema;
  return object;
}

CObject* plat::ReadObjectOfClass(CArchive& ar, const CRuntimeClass* expected) { return ar.ReadObject(expected); }

CArchive& operator<<(CArchive& ar, const CObject* object) {
  ar.WriteObject(object);
  return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object) {
  object = ar.ReadObject(nullptr);
  return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& object) {
  object = ar.ReadObject(nullptr);
  return ar;
}

// ---- strings ----

namespace {

// The length prefix: BYTE below 255, else FF + WORD below 0xFFFE, else FF + FFFF + DWORD; the wide form puts the
// marker FF FFFE in front.
void WriteTextLength(CArchive& ar, DWORD length, bool wide) {
  BYTE header[10] = {0xFF, 0xFE, 0xFF};
  std::size_t size = wide ? 3 : 0;
  if (length < 0xFF) {
    header[size++] = BYTE(length);
  } else if (length < 0xFFFE) {
    header[size++] = 0xFF;
    header[size++] = BYTE(length);
    header[size++] = BYTE(length >> 8);
  } else {
    header[size++] = 0xFF;
    header[size++] = 0xFF;
    header[size++] = 0xFF;
    for (int shift = 0; shift < 32; shift += 8) header[size++] = BYTE(length >> shift);
  }
  ar.Write(header, UINT(size));
}

}  // namespace

CArchive& operator<<(CArchive& ar, const CString& text) {
  const DWORD length = DWORD(text.GetLength());
  WriteTextLength(ar, length, true);
  // UTF-16LE is the units as they lie on a little-endian host.
  const char16_t* units = text.GetString();
  for (DWORD written = 0; written < length;) {
    const DWORD n = std::min(length - written, kStringChunk);
    ar.Write(units + written, n * 2);
    written += n;
  }
  return ar;
}

CArchive& operator>>(CArchive& ar, CString& text) {
  plat::ReadText(ar, text, 0);
  return ar;
}

void plat::WriteNarrowText(CArchive& ar, const CString& text, int codePage) {
  const std::string bytes = ToAnsi(text.str(), codePage);
  WriteTextLength(ar, DWORD(bytes.size()), false);
  for (std::size_t written = 0; written < bytes.size();) {
    const std::size_t n = std::min<std::size_t>(bytes.size() - written, kStringChunk);
    ar.Write(bytes.data() + written, UINT(n));
    written += n;
  }
}

void plat::ReadText(CArchive& ar, CString& text, int codePage) {
  bool wide = false;
  DWORD length = 0;
  BYTE small;
  ar >> small;
  for (;;) {
    if (small < 0xFF) {
      length = small;
      break;
    }
    WORD medium;
    ar >> medium;
    if (medium == 0xFFFE) {
      // The Unicode marker comes once, before the length.
      if (wide) throw CArchiveException(CArchiveException::genericException, ar.GetFile()->GetFilePath());
      wide = true;
      ar >> small;
      continue;
    }
    if (medium < 0xFFFF) {
      length = medium;
    } else {
      ar >> length;
    }
    break;
  }
  if (wide) {
    std::u16string units;
    for (DWORD read = 0; read < length;) {
      const DWORD n = std::min(length - read, kStringChunk);
      units.resize(read + n);
      ar.EnsureRead(units.data() + read, n * 2);
      read += n;
    }
    text.str() = std::move(units);
  } else {
    std::string bytes;
    for (DWORD read = 0; read < length;) {
      const DWORD n = std::min(length - read, kStringChunk);
      bytes.resize(read + n);
      ar.EnsureRead(bytes.data() + read, n);
      read += n;
    }
    text.str() = plat::FromAnsi(bytes, codePage);
  }
}

// ---- geometry ----

CArchive& operator<<(CArchive& ar, const POINT& p) { return ar << p.x << p.y; }
CArchive& operator<<(CArchive& ar, const SIZE& s) { return ar << s.cx << s.cy; }
CArchive& operator<<(CArchive& ar, const RECT& r) { return ar << r.left << r.top << r.right << r.bottom; }
CArchive& operator>>(CArchive& ar, POINT& p) { return ar >> p.x >> p.y; }
CArchive& operator>>(CArchive& ar, SIZE& s) { return ar >> s.cx >> s.cy; }
CArchive& operator>>(CArchive& ar, RECT& r) { return ar >> r.left >> r.top >> r.right >> r.bottom; }
