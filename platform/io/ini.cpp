#include "platform/io/ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <unordered_map>

#include "platform/base/codepage.h"
#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"

namespace plat {

enum class IniEncoding { Ansi, Utf8, Utf16LE };

struct IniLine {
  std::u16string text;
  // ANSI files: the line's bytes as read, written back as they were while the line is untouched, so bytes the
  // code page cannot decode survive a rewrite of another line.
  std::string raw;
  bool hasRaw = false;
};

struct IniSection {
  std::u16string name;     // trimmed, as written
  bool hasHeader = false;  // the lines before the first header form a nameless section without one
  IniLine header;
  std::vector<IniLine> body;
  std::unordered_map<std::u16string, std::size_t> keys;  // folded key -> body index of its first entry
};

struct IniDocument {
  detail::FileStamp stamp;
  bool loaded = false;
  bool readable = true;  // false when the file exists but cannot be read: then it must not be overwritten
  IniEncoding encoding = IniEncoding::Ansi;
  std::vector<IniSection> sections = std::vector<IniSection>(1);  // [0] is the nameless part before any header
  std::unordered_map<std::u16string, std::size_t> index;           // folded name -> first section of that name
};

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view Trim(std::u16string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::u16string_view TrimRight(std::u16string_view s) {
  std::size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return s.substr(0, e);
}

std::u16string Fold(std::u16string_view s) { return detail::FoldName(s); }

std::u16string_view Unquote(std::u16string_view v) {
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

enum class LineKind { Other, Header, Entry };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::u16string_view name;   // section name or key, trimmed
  std::u16string_view value;  // trimmed, quotes kept
};

ParsedLine Classify(std::u16string_view line) {
  std::u16string_view t = Trim(line);
  if (t.empty() || t[0] == u';') return {};
  if (t[0] == u'[') {
    std::u16string_view inner = t.substr(1);
    std::size_t close = inner.find(u']');
    if (close != std::u16string_view::npos) inner = inner.substr(0, close);
    return {LineKind::Header, Trim(inner), {}};
  }
  std::size_t eq = t.find(u'=');
  if (eq == std::u16string_view::npos) return {};
  return {LineKind::Entry, Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

bool IsBlankLine(const IniLine& line) { return Trim(line.text).empty(); }

void IndexKeys(IniSection& s) {
  s.keys.clear();
  for (std::size_t i = 0; i < s.body.size(); ++i) {
    ParsedLine p = Classify(s.body[i].text);
    if (p.kind == LineKind::Entry) s.keys.try_emplace(Fold(p.name), i);
  }
}

void IndexSections(IniDocument& d) {
  d.index.clear();
  for (std::size_t i = 1; i < d.sections.size(); ++i) d.index.try_emplace(Fold(d.sections[i].name), i);
}

IniSection* FindSection(IniDocument& d, std::u16string_view name) {
  auto it = d.index.find(Fold(Trim(name)));
  return it == d.index.end() ? nullptr : &d.sections[it->second];
}

// The entry's line, or null.
const std::u16string* FindEntry(IniDocument& d, std::u16string_view section, std::u16string_view key) {
  IniSection* s = FindSection(d, section);
  if (!s) return nullptr;
  auto it = s->keys.find(Fold(Trim(key)));
  return it == s->keys.end() ? nullptr : &s->body[it->second].text;
}

std::size_t EndOfContent(const IniSection& s) {
  std::size_t end = s.body.size();
  while (end > 0 && IsBlankLine(s.body[end - 1])) --end;
  return end;
}

IniSection& AppendSection(IniDocument& d, std::u16string_view name) {
  IniSection s;
  s.name = name;
  s.hasHeader = true;
  s.header.text = u"[" + s.name + u"]";
  d.sections.push_back(std::move(s));
  d.index.try_emplace(Fold(name), d.sections.size() - 1);
  return d.sections.back();
}

void AddLine(IniDocument& d, IniLine line) {
  ParsedLine p = Classify(line.text);
  if (p.kind == LineKind::Header) {
    IniSection s;
    s.name = p.name;
    s.hasHeader = true;
    s.header = std::move(line);
    d.sections.push_back(std::move(s));
  } else {
    d.sections.back().body.push_back(std::move(line));
  }
}

// Calls f(line) for each line of `text`, LF or CRLF ended; a final line end adds no empty line.
template <class View, class F>
void ForEachLine(View text, F f) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find(typename View::value_type('\n'), start);
    std::size_t end = nl == View::npos ? text.size() : nl;
    View line = text.substr(start, end - start);
    if (!line.empty() && line.back() == typename View::value_type('\r')) line.remove_suffix(1);
    f(line);
    if (nl == View::npos) break;
    start = nl + 1;
  }
}

void Decode(std::string_view bytes, IniDocument& d) {
  auto addText = [&d](std::u16string_view line) { AddLine(d, IniLine{std::u16string(line), {}, false}); };
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    d.encoding = IniEncoding::Utf16LE;
    std::u16string text((bytes.size() - 2) / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
      text[i] = char16_t(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                         (static_cast<unsigned char>(bytes[3 + 2 * i]) << 8));
    ForEachLine(std::u16string_view(text), addText);
  } else if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    d.encoding = IniEncoding::Utf8;
    std::u16string text = Utf8ToUtf16(bytes.substr(3));
    ForEachLine(std::u16string_view(text), addText);
  } else {
    // In the ANSI code pages a line feed never occurs inside a double-byte character, so bytes split safely.
    d.encoding = IniEncoding::Ansi;
    ForEachLine(bytes, [&d](std::string_view line) {
      IniLine l;
      l.text = FromAnsi(line);
      l.raw = line;
      l.hasRaw = true;
      AddLine(d, std::move(l));
    });
  }
  IndexSections(d);
  for (IniSection& s : d.sections) IndexKeys(s);
}

template <class F>
void ForEachDocumentLine(const IniDocument& d, F f) {
  for (const IniSection& s : d.sections) {
    if (s.hasHeader) f(s.header);
    for (const IniLine& l : s.body) f(l);
  }
}

std::string Encode(const IniDocument& d) {
  std::string out;
  if (d.encoding == IniEncoding::Ansi) {
    ForEachDocumentLine(d, [&out](const IniLine& l) {
      out += l.hasRaw ? l.raw : ToAnsi(l.text);
      out += "\r\n";
    });
    return out;
  }
  std::u16string text;
  ForEachDocumentLine(d, [&text](const IniLine& l) {
    text += l.text;
    text += u"\r\n";
  });
  if (d.encoding == IniEncoding::Utf8) return "\xEF\xBB\xBF" + Utf16ToUtf8(text);
  out.reserve(2 + 2 * text.size());
  out += "\xFF\xFE";
  for (char16_t c : text) {
    out += char(c & 0xFF);
    out += char(c >> 8);
  }
  return out;
}

INT ParseProfileInt(std::u16string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  std::uint32_t base = 10;
  if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  std::uint32_t v = 0;
  for (; i < s.size(); ++i) {
    char16_t c = s[i];
    std::uint32_t digit;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (c >= u'a' && c <= u'f')
      digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    else
      break;
    if (digit >= base) break;
    v = v * base + digit;  // wraps in 32 bits as the API's arithmetic did
  }
  return INT(negative ? 0u - v : v);
}

CString Truncated(std::u16string_view v, int bufferChars) {
  if (bufferChars <= 0) return {};
  if (v.size() > std::size_t(bufferChars) - 1) v = v.substr(0, std::size_t(bufferChars) - 1);
  return CString(v);
}

bool HasLineBreak(std::u16string_view s) { return s.find_first_of(u"\r\n") != std::u16string_view::npos; }

void Require(bool ok) {
  if (!ok) throw CInvalidArgException();
}

// A name that would read back as something else is refused rather than written.
void CheckNames(const char16_t* section, const char16_t* key) {
  Require(section != nullptr);
  std::u16string_view s = Trim(section);
  Require(!HasLineBreak(s) && s.find(u']') == std::u16string_view::npos);
  if (key) {
    std::u16string_view k = Trim(key);
    Require(!HasLineBreak(k) && k.find(u'=') == std::u16string_view::npos);
    Require(k.empty() || (k[0] != u'[' && k[0] != u';'));
  }
}

// Windows names work too: backslashes, a drive letter, case that differs from the disk.
std::string NativePath(const CString& path) {
  namespace fs = std::filesystem;
  std::string p = ResolvedUtf8(path);
  std::error_code ec;
  fs::path abs = fs::absolute(fs::path(p), ec);
  if (ec) abs = fs::path(p);
  return abs.lexically_normal().string();
}

}  // namespace

namespace detail {

// ASCII (nearly every name) is folded here without a round trip through CString.
std::u16string FoldName(std::u16string_view name) {
  std::u16string out(name);
  bool ascii = true;
  for (char16_t& c : out) {
    if (c >= u'A' && c <= u'Z')
      c = char16_t(c + (u'a' - u'A'));
    else if (c >= 0x80)
      ascii = false;
  }
  if (ascii) return out;
  CString wide(std::move(out));
  wide.MakeLower();
  return std::move(wide.str());
}

FileStamp StatFile(const std::string& nativePath) {
  FileStamp s;
  struct stat st;
  if (::stat(nativePath.c_str(), &st) != 0) return s;
  s.exists = true;
  s.device = std::uint64_t(st.st_dev);
  s.inode = std::uint64_t(st.st_ino);
  s.size = std::uint64_t(st.st_size);
  s.mtimeSec = std::int64_t(st.st_mtim.tv_sec);
  s.mtimeNsec = std::int64_t(st.st_mtim.tv_nsec);
  return s;
}

bool ReadFileBytes(const std::string& nativePath, std::string& bytes) {
  bytes.clear();
  int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  char chunk[65536];
  while (ok) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0)
      bytes.append(chunk, std::size_t(n));
    else if (n == 0)
      break;
    else if (errno != EINTR)
      ok = false;
  }
  ::close(fd);
  if (!ok) bytes.clear();
  return ok;
}

bool ReplaceFile(const std::string& nativePath, std::string_view bytes) {
  namespace fs = std::filesystem;
  static std::atomic<unsigned> counter{0};
  fs::path target(nativePath);
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {  // replace what the link points at, not the link
    fs::path real = fs::canonical(target, ec);
    if (!ec) target = real;
  }
  fs::path temp = target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                          "-" + std::to_string(counter++));
  struct stat old;
  bool hadFile = ::stat(target.c_str(), &old) == 0;
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n >= 0)
      done += std::size_t(n);
    else if (errno != EINTR)
      ok = false;
  }
  if (ok && hadFile) (void)::fchmod(fd, old.st_mode & 07777);
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace detail

ProfileFile::ProfileFile(std::string nativePath) : m_path(std::move(nativePath)), m_doc(new IniDocument) {}
ProfileFile::~ProfileFile() = default;

std::shared_ptr<ProfileFile> ProfileFile::Get(const CString& path) {
  if (path.IsEmpty()) throw CInvalidArgException();
  // Never destroyed: profiles may still be read while the process exits.
  static auto* cache = new std::unordered_map<std::string, std::shared_ptr<ProfileFile>>;
  static auto* cacheMutex = new std::mutex;
  std::string native = NativePath(path);
  std::lock_guard lock(*cacheMutex);
  std::shared_ptr<ProfileFile>& slot = (*cache)[native];
  if (!slot) slot.reset(new ProfileFile(native));
  return slot;
}

void ProfileFile::Refresh() {
  detail::FileStamp now = detail::StatFile(m_path);
  if (m_doc->loaded && now == m_doc->stamp) return;
  auto fresh = std::make_unique<IniDocument>();
  std::string bytes;
  fresh->readable = detail::ReadFileBytes(m_path, bytes);
  if (fresh->readable) Decode(bytes, *fresh);
  fresh->stamp = now;
  fresh->loaded = fresh->readable;  // an unreadable file is tried again next time
  m_doc = std::move(fresh);
}

BOOL ProfileFile::Save() {
  if (m_doc->readable && detail::ReplaceFile(m_path, Encode(*m_doc))) {
    m_doc->stamp = detail::StatFile(m_path);
    return TRUE;
  }
  m_doc->loaded = false;  // memory no longer matches the file: read it again next time
  return FALSE;
}

CString ProfileFile::GetString(const CString& section, const CString& key, const CString& def, int bufferChars) {
  std::lock_guard lock(m_mutex);
  Refresh();
  if (const std::u16string* line = FindEntry(*m_doc, section.view(), key.view()))
    return Truncated(Unquote(Classify(*line).value), bufferChars);
  return Truncated(TrimRight(def.view()), bufferChars);
}

INT ProfileFile::GetInt(const CString& section, const CString& key, INT def) {
  std::lock_guard lock(m_mutex);
  Refresh();
  const std::u16string* line = FindEntry(*m_doc, section.view(), key.view());
  if (!line) return def;
  std::u16string_view value = Unquote(Classify(*line).value);
  return value.empty() ? def : ParseProfileInt(value);
}

BOOL ProfileFile::WriteString(const char16_t* section, const char16_t* key, const char16_t* value) {
  CheckNames(section, key);
  Require(!value || !HasLineBreak(value));
  std::lock_guard lock(m_mutex);
  Refresh();
  if (!m_doc->readable) return FALSE;
  IniDocument& d = *m_doc;
  std::u16string_view name = Trim(section);
  IniSection* s = FindSection(d, name);

  if (!key) {
    if (!s) return TRUE;
    d.sections.erase(d.sections.begin() + (s - d.sections.data()));
    IndexSections(d);
    return Save();
  }

  std::u16string_view k = Trim(key);
  std::u16string folded = Fold(k);
  if (!value) {
    if (!s || !s->keys.count(folded)) return TRUE;
    std::erase_if(s->body, [&folded](const IniLine& l) {
      ParsedLine p = Classify(l.text);
      return p.kind == LineKind::Entry && Fold(p.name) == folded;
    });
    IndexKeys(*s);
    return Save();
  }

  if (!s) s = &AppendSection(d, name);
  auto it = s->keys.find(folded);
  if (it != s->keys.end()) {
    IniLine& line = s->body[it->second];
    std::u16string text = std::u16string(Classify(line.text).name) + u"=" + value;
    if (text == line.text) return TRUE;  // nothing to change: spare the rewrite
    line = IniLine{std::move(text), {}, false};
  } else {
    std::size_t at = EndOfContent(*s);
    s->body.insert(s->body.begin() + std::ptrdiff_t(at), IniLine{std::u16string(k) + u"=" + value, {}, false});
    IndexKeys(*s);
  }
  return Save();
}

std::vector<CString> ProfileFile::GetSectionNames() {
  std::lock_guard lock(m_mutex);
  Refresh();
  std::vector<CString> names;
  for (std::size_t i = 1; i < m_doc->sections.size(); ++i) {
    const IniSection& s = m_doc->sections[i];
    if (m_doc->index[Fold(s.name)] == i) names.emplace_back(s.name);
  }
  return names;
}

std::vector<CString> ProfileFile::GetKeys(const CString& section) {
  std::lock_guard lock(m_mutex);
  Refresh();
  std::vector<CString> keys;
  if (IniSection* s = FindSection(*m_doc, section.view())) {
    for (std::size_t i = 0; i < s->body.size(); ++i) {
      ParsedLine p = Classify(s->body[i].text);
      if (p.kind == LineKind::Entry && s->keys[Fold(p.name)] == i) keys.emplace_back(p.name);
    }
  }
  return keys;
}

std::vector<CString> ProfileFile::GetSection(const CString& section) {
  std::lock_guard lock(m_mutex);
  Refresh();
  std::vector<CString> lines;
  if (IniSection* s = FindSection(*m_doc, section.view())) {
    for (const IniLine& l : s->body) {
      std::u16string_view t = Trim(l.text);
      if (t.empty() || t[0] == u';') continue;
      ParsedLine p = Classify(t);
      CString line(p.kind == LineKind::Entry ? p.name : t);
      if (p.kind == LineKind::Entry) {
        line += u'=';
        line.str() += p.value;
      }
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

BOOL ProfileFile::WriteSection(const CString& section, const std::vector<CString>& lines) {
  CheckNames(section, nullptr);
  for (const CString& l : lines) Require(!HasLineBreak(l.view()));
  std::lock_guard lock(m_mutex);
  Refresh();
  if (!m_doc->readable) return FALSE;
  std::u16string_view name = Trim(section.view());
  IniSection* s = FindSection(*m_doc, name);
  if (!s) s = &AppendSection(*m_doc, name);
  std::vector<IniLine> body;
  body.reserve(lines.size() + s->body.size() - EndOfContent(*s));
  for (const CString& l : lines) body.push_back(IniLine{l.str(), {}, false});
  for (std::size_t i = EndOfContent(*s); i < s->body.size(); ++i) body.push_back(std::move(s->body[i]));
  s->body = std::move(body);
  IndexKeys(*s);
  return Save();
}

}  // namespace plat

namespace {

std::shared_ptr<plat::ProfileFile> OpenProfile(const char16_t* path) {
  if (!path || !*path) return nullptr;
  return plat::ProfileFile::Get(CString(path));
}

// Copies a value as the API did: at most bufferChars - 1 units and a NUL.
DWORD CopyValue(std::u16string_view text, char16_t* buffer, DWORD bufferChars) {
  if (!buffer || bufferChars == 0) return 0;
  std::size_t n = std::min<std::size_t>(text.size(), bufferChars - 1);
  text.copy(buffer, n);
  buffer[n] = u'\0';
  return DWORD(n);
}

// Copies a list as the API did: each item NUL-terminated, then one more NUL; when it does not fit, the last
// item is cut and the buffer ends with two NULs.
DWORD CopyList(const std::vector<CString>& items, char16_t* buffer, DWORD bufferChars) {
  if (!buffer || bufferChars == 0) return 0;
  std::u16string all;
  for (const CString& item : items) {
    all += item.view();
    all += u'\0';
  }
  if (all.size() + 1 <= bufferChars) {
    all.copy(buffer, all.size());
    buffer[all.size()] = u'\0';
    if (all.empty() && bufferChars >= 2) buffer[1] = u'\0';
    return DWORD(all.size());
  }
  if (bufferChars < 2) {
    buffer[0] = u'\0';
    return 0;
  }
  all.copy(buffer, bufferChars - 2);
  buffer[bufferChars - 2] = u'\0';
  buffer[bufferChars - 1] = u'\0';
  return bufferChars - 2;
}

}  // namespace

DWORD GetPrivateProfileStringW(const char16_t* section, const char16_t* key, const char16_t* def, char16_t* buffer,
                               DWORD bufferChars, const char16_t* path) {
  if (!buffer || bufferChars == 0) return 0;
  try {
    auto file = OpenProfile(path);
    if (!section) return CopyList(file ? file->GetSectionNames() : std::vector<CString>{}, buffer, bufferChars);
    if (!key) return CopyList(file ? file->GetKeys(section) : std::vector<CString>{}, buffer, bufferChars);
    CString fallback = def ? CString(def) : CString();
    if (!file) return CopyValue(fallback.TrimRight(u" \t").view(), buffer, bufferChars);
    return CopyValue(file->GetString(section, key, fallback).view(), buffer, bufferChars);
  } catch (const CException&) {
    buffer[0] = u'\0';
    return 0;
  }
}

UINT GetPrivateProfileIntW(const char16_t* section, const char16_t* key, INT def, const char16_t* path) {
  try {
    auto file = OpenProfile(path);
    if (!file || !section || !key) return UINT(def);
    return UINT(file->GetInt(section, key, def));
  } catch (const CException&) {
    return UINT(def);
  }
}

BOOL WritePrivateProfileStringW(const char16_t* section, const char16_t* key, const char16_t* value,
                                const char16_t* path) {
  // All null asked the system to flush its cache; ours writes through, so there is nothing to do.
  if (!section) return !key && !value ? TRUE : FALSE;
  try {
    auto file = OpenProfile(path);
    return file ? file->WriteString(section, key, value) : FALSE;
  } catch (const CException&) {
    return FALSE;
  }
}

DWORD GetPrivateProfileSectionW(const char16_t* section, char16_t* buffer, DWORD bufferChars, const char16_t* path) {
  if (!buffer || bufferChars == 0) return 0;
  try {
    auto file = OpenProfile(path);
    return CopyList(file && section ? file->GetSection(section) : std::vector<CString>{}, buffer, bufferChars);
  } catch (const CException&) {
    buffer[0] = u'\0';
    return 0;
  }
}

BOOL WritePrivateProfileSectionW(const char16_t* section, const char16_t* lines, const char16_t* path) {
  if (!section) return FALSE;
  try {
    auto file = OpenProfile(path);
    if (!file) return FALSE;
    if (!lines) return file->WriteString(section, nullptr, nullptr);
    std::vector<CString> list;
    for (const char16_t* p = lines; *p; p += u16len(p) + 1) list.emplace_back(p);
    return file->WriteSection(section, list);
  } catch (const CException&) {
    return FALSE;
  }
}

DWORD GetPrivateProfileSectionNamesW(char16_t* buffer, DWORD bufferChars, const char16_t* path) {
  return GetPrivateProfileStringW(nullptr, nullptr, nullptr, buffer, bufferChars, path);
}
