#include "platform/io/registry.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/base/codepage.h"

namespace plat {

struct StoredValue {
  std::u16string folded;
  RegNamedValue entry;
};

struct RegNode {
  std::u16string name;  // as created
  std::map<std::u16string, std::unique_ptr<RegNode>> children;  // by folded name: the registry's listing order
  std::vector<StoredValue> values;  // creation order; few per key, so searched in place
};

namespace {

// Stored text escapes what would end a line, open a header, split a name from its value or start a comment.
constexpr std::u16string_view kEscaped = u"%=[];\r\n";

void AppendEscaped(std::u16string& out, std::u16string_view text) {
  static const char16_t kHex[] = u"0123456789ABCDEF";
  for (char16_t c : text) {
    if (c == u'\0' || kEscaped.find(c) != std::u16string_view::npos) {
      out += u'%';
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    } else {
      out += c;
    }
  }
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

std::optional<std::u16string> Unescape(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += char16_t(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::vector<std::u16string_view> SplitPath(const CString& path) {
  std::vector<std::u16string_view> parts;
  std::u16string_view rest = path.view();
  while (!rest.empty()) {
    std::size_t cut = rest.find(u'\\');
    std::u16string_view part = rest.substr(0, cut);
    if (!part.empty()) parts.push_back(part);
    if (cut == std::u16string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return parts;
}

RegNode* Find(RegNode& root, const CString& path) {
  RegNode* node = &root;
  for (std::u16string_view part : SplitPath(path)) {
    auto it = node->children.find(detail::FoldName(part));
    if (it == node->children.end()) return nullptr;
    node = it->second.get();
  }
  return node;
}

template <class Parts>
RegNode& Create(RegNode& root, const Parts& parts) {
  RegNode* node = &root;
  for (const auto& part : parts) {
    std::unique_ptr<RegNode>& child = node->children[detail::FoldName(part)];
    if (!child) {
      child = std::make_unique<RegNode>();
      child->name = part;
    }
    node = child.get();
  }
  return *node;
}

StoredValue* FindValue(RegNode& node, std::u16string_view name) {
  std::u16string folded = detail::FoldName(name);
  for (StoredValue& v : node.values)
    if (v.folded == folded) return &v;
  return nullptr;
}

void Put(RegNode& node, std::u16string_view name, RegValue value) {
  if (StoredValue* v = FindValue(node, name)) {
    v->entry.value = std::move(value);
    return;
  }
  node.values.push_back(StoredValue{detail::FoldName(name), RegNamedValue{CString(name), std::move(value)}});
}

std::vector<BYTE> StringData(std::u16string_view text) {
  std::vector<BYTE> data;
  data.reserve(text.size() * 2 + 2);
  for (char16_t c : text) {
    data.push_back(BYTE(c & 0xFF));
    data.push_back(BYTE(c >> 8));
  }
  data.push_back(0);
  data.push_back(0);
  return data;
}

std::u16string StringFromData(const std::vector<BYTE>& data) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    char16_t c = char16_t(data[i] | (data[i + 1] << 8));
    if (c == u'\0') break;
    text += c;
  }
  return text;
}

// A REG_SZ value stored as text must come back byte for byte: one final NUL and text that survives UTF-8.
bool IsPlainString(const RegValue& v, std::u16string& text) {
  if (v.type != REG_SZ || v.data.size() < 2 || v.data.size() % 2 != 0) return false;
  text = StringFromData(v.data);
  if ((text.size() + 1) * 2 != v.data.size()) return false;
  return Utf8ToUtf16(Utf16ToUtf8(text)) == text;
}

void AppendHexByte(std::u16string& out, BYTE b) {
  static const char16_t kHex[] = u"0123456789abcdef";
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

void AppendHexBytes(std::u16string& out, const std::vector<BYTE>& data) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i) out += u',';
    AppendHexByte(out, data[i]);
  }
}

void AppendValue(std::u16string& out, const RegNamedValue& v) {
  AppendEscaped(out, v.name.view());
  out += u'=';
  std::u16string text;
  const std::vector<BYTE>& d = v.value.data;
  if (IsPlainString(v.value, text)) {
    out += u"sz:";
    AppendEscaped(out, text);
  } else if (v.value.type == REG_DWORD && d.size() == 4) {
    out += u"dw:";
    for (int i = 3; i >= 0; --i) AppendHexByte(out, d[std::size_t(i)]);
  } else if (v.value.type == REG_BINARY) {
    out += u"hex:";
    AppendHexBytes(out, d);
  } else {
    out += u"hex(" + CString::FromUtf8(std::to_string(v.value.type)).str() + u"):";
    AppendHexBytes(out, d);
  }
  out += u'\n';
}

void AppendNode(std::u16string& out, const RegNode& node, const std::u16string& path, bool isRoot) {
  // A key shows its own header when it has values or nothing below it would bring it back.
  if (!node.values.empty() || (node.children.empty() && !isRoot)) {
    out += u'[';
    out += path;
    out += u"]\n";
    for (const StoredValue& v : node.values) AppendValue(out, v.entry);
  }
  for (const auto& [folded, child] : node.children) {
    std::u16string childPath = path;
    if (!isRoot) childPath += u'\\';
    AppendEscaped(childPath, child->name);
    AppendNode(out, *child, childPath, false);
  }
}

std::optional<std::vector<BYTE>> ParseHexBytes(std::u16string_view text) {
  std::vector<BYTE> bytes;
  std::size_t i = 0;
  while (i < text.size()) {
    if (i + 1 >= text.size()) return std::nullopt;
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.push_back(BYTE(hi * 16 + lo));
    i += 2;
    if (i < text.size() && text[i++] != u',') return std::nullopt;
  }
  return bytes;
}

std::optional<RegValue> ParseTyped(std::u16string_view typed) {
  std::size_t colon = typed.find(u':');
  if (colon == std::u16string_view::npos) return std::nullopt;
  std::u16string_view kind = typed.substr(0, colon), data = typed.substr(colon + 1);
  RegValue v;
  if (kind == u"sz") {
    std::optional<std::u16string> text = Unescape(data);
    if (!text) return std::nullopt;
    v.type = REG_SZ;
    v.data = StringData(*text);
  } else if (kind == u"dw") {
    if (data.size() != 8) return std::nullopt;
    DWORD n = 0;
    for (char16_t c : data) {
      int digit = HexDigit(c);
      if (digit < 0) return std::nullopt;
      n = n * 16 + DWORD(digit);
    }
    v.type = REG_DWORD;
    v.data = {BYTE(n), BYTE(n >> 8), BYTE(n >> 16), BYTE(n >> 24)};
  } else {
    std::optional<std::vector<BYTE>> bytes = ParseHexBytes(data);
    if (!bytes) return std::nullopt;
    if (kind == u"hex") {
      v.type = REG_BINARY;
    } else if (kind.size() > 5 && kind.substr(0, 4) == u"hex(" && kind.back() == u')') {
      DWORD type = 0;
      for (char16_t c : kind.substr(4, kind.size() - 5)) {
        if (c < u'0' || c > u'9') return std::nullopt;
        type = type * 10 + DWORD(c - u'0');
      }
      v.type = type;
    } else {
      return std::nullopt;
    }
    v.data = std::move(*bytes);
  }
  return v;
}

// Lines this store did not write are skipped rather than trusted.
std::unique_ptr<RegNode> Parse(std::u16string_view text) {
  auto root = std::make_unique<RegNode>();
  RegNode* current = nullptr;
  while (!text.empty()) {
    std::size_t nl = text.find(u'\n');
    std::u16string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::u16string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    if (line.empty() || line[0] == u';') continue;
    if (line[0] == u'[') {
      current = nullptr;
      std::size_t close = line.find(u']');
      if (close == std::u16string_view::npos) continue;
      const CString keyPath(line.substr(1, close - 1));
      std::vector<std::u16string> parts;
      bool ok = true;
      for (std::u16string_view part : SplitPath(keyPath)) {
        std::optional<std::u16string> name = Unescape(part);
        if (!name) ok = false;
        else parts.push_back(std::move(*name));
      }
      if (ok) current = &Create(*root, parts);
      continue;
    }
    std::size_t eq = line.find(u'=');
    if (!current || eq == std::u16string_view::npos) continue;
    std::optional<std::u16string> name = Unescape(line.substr(0, eq));
    std::optional<RegValue> value = ParseTyped(line.substr(eq + 1));
    if (name && value) Put(*current, *name, std::move(*value));
  }
  return root;
}

const char* FileName(RegRoot root) {
  switch (root) {
    case RegRoot::CurrentUser: return "registry-user.ini";
    case RegRoot::ClassesRoot: return "registry-classes.ini";
    case RegRoot::LocalMachine: return "registry-machine.ini";
  }
  return "registry-user.ini";
}

const char16_t* RootName(RegRoot root) {
  switch (root) {
    case RegRoot::CurrentUser: return u"HKEY_CURRENT_USER";
    case RegRoot::ClassesRoot: return u"HKEY_CLASSES_ROOT";
    case RegRoot::LocalMachine: return u"HKEY_LOCAL_MACHINE";
  }
  return u"";
}

std::mutex& ProductMutex() {
  static auto* m = new std::mutex;
  return *m;
}

CString& ProductName() {
  static auto* name = new CString(u"kuv");
  return *name;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  struct passwd pw;
  struct passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(::getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return std::filesystem::temp_directory_path().string();
}

}  // namespace

RegistryStore::RegistryStore(const CString& folder) : m_folder(folder.ToUtf8()) {
  for (RegRoot root : {RegRoot::CurrentUser, RegRoot::ClassesRoot, RegRoot::LocalMachine}) {
    RootFile& file = m_roots[int(root)];
    file.path = (std::filesystem::path(m_folder) / FileName(root)).string();
    file.tree = std::make_unique<RegNode>();
  }
}

RegistryStore::~RegistryStore() = default;

RegistryStore& RegistryStore::Default() {
  static auto* store = new RegistryStore(DefaultFolder());  // never destroyed: usable while the process exits
  return *store;
}

CString RegistryStore::DefaultFolder() {
  if (const char* dir = std::getenv("PLAT_CONFIG_DIR"); dir && *dir) return CString(dir);
  std::string product = GetProductName().ToUtf8();
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base = xdg && *xdg == '/' ? std::filesystem::path(xdg)
                                                  : std::filesystem::path(HomeFolder()) / ".config";
  return CString((base / product).string());
}

void RegistryStore::SetProductName(const CString& name) {
  std::lock_guard lock(ProductMutex());
  ProductName() = name;
}

CString RegistryStore::GetProductName() {
  std::lock_guard lock(ProductMutex());
  return ProductName();
}

RegNode& RegistryStore::Tree(RegRoot root) {
  RootFile& file = m_roots[int(root)];
  detail::FileStamp now = detail::StatFile(file.path);
  if (file.loaded && now == file.stamp) return *file.tree;
  std::string bytes;
  file.readable = detail::ReadFileBytes(file.path, bytes);
  file.tree = Parse(Utf8ToUtf16(bytes));
  file.stamp = now;
  file.loaded = file.readable;
  return *file.tree;
}

bool RegistryStore::Save(RegRoot root) {
  RootFile& file = m_roots[int(root)];
  if (file.readable) {
    std::u16string text = u"; registry store, " + std::u16string(RootName(root)) + u"\n";
    AppendNode(text, *file.tree, {}, true);
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (detail::ReplaceFile(file.path, Utf16ToUtf8(text))) {
      file.stamp = detail::StatFile(file.path);
      return true;
    }
  }
  file.loaded = false;  // memory no longer matches the file: read it again next time
  return false;
}

bool RegistryStore::CreateKey(RegRoot root, const CString& path) {
  std::lock_guard lock(m_mutex);
  RegNode& tree = Tree(root);
  if (Find(tree, path)) return true;
  Create(tree, SplitPath(path));
  return Save(root);
}

bool RegistryStore::OpenKey(RegRoot root, const CString& path) {
  std::lock_guard lock(m_mutex);
  return Find(Tree(root), path) != nullptr;
}

std::optional<RegValue> RegistryStore::QueryValue(RegRoot root, const CString& path, const CString& name) {
  std::lock_guard lock(m_mutex);
  RegNode* node = Find(Tree(root), path);
  if (!node) return std::nullopt;
  StoredValue* v = FindValue(*node, name.view());
  if (!v) return std::nullopt;
  return v->entry.value;
}

std::optional<CString> RegistryStore::QueryString(RegRoot root, const CString& path, const CString& name) {
  std::optional<RegValue> v = QueryValue(root, path, name);
  if (!v || v->type != REG_SZ) return std::nullopt;
  return CString(StringFromData(v->data));
}

std::optional<DWORD> RegistryStore::QueryDword(RegRoot root, const CString& path, const CString& name) {
  std::optional<RegValue> v = QueryValue(root, path, name);
  if (!v || v->type != REG_DWORD || v->data.size() != 4) return std::nullopt;
  const std::vector<BYTE>& d = v->data;
  return DWORD(d[0] | (d[1] << 8) | (d[2] << 16) | (DWORD(d[3]) << 24));
}

std::optional<std::vector<BYTE>> RegistryStore::QueryBinary(RegRoot root, const CString& path,
                                                            const CString& name) {
  std::optional<RegValue> v = QueryValue(root, path, name);
  if (!v || v->type != REG_BINARY) return std::nullopt;
  return std::move(v->data);
}

bool RegistryStore::SetValue(RegRoot root, const CString& path, const CString& name, DWORD type,
                             std::span<const BYTE> data) {
  std::lock_guard lock(m_mutex);
  RegNode& key = Create(Tree(root), SplitPath(path));
  Put(key, name.view(), RegValue{type, std::vector<BYTE>(data.begin(), data.end())});
  return Save(root);
}

bool RegistryStore::SetString(RegRoot root, const CString& path, const CString& name, const CString& text) {
  std::vector<BYTE> data = StringData(text.view());
  return SetValue(root, path, name, REG_SZ, data);
}

bool RegistryStore::SetDword(RegRoot root, const CString& path, const CString& name, DWORD value) {
  const BYTE data[4] = {BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)};
  return SetValue(root, path, name, REG_DWORD, data);
}

bool RegistryStore::SetBinary(RegRoot root, const CString& path, const CString& name, std::span<const BYTE> data) {
  return SetValue(root, path, name, REG_BINARY, data);
}

bool RegistryStore::DeleteValue(RegRoot root, const CString& path, const CString& name) {
  std::lock_guard lock(m_mutex);
  RegNode* node = Find(Tree(root), path);
  if (!node) return false;
  std::u16string folded = detail::FoldName(name.view());
  auto removed = std::erase_if(node->values, [&folded](const StoredValue& v) { return v.folded == folded; });
  return removed > 0 && Save(root);
}

bool RegistryStore::DeleteKey(RegRoot root, const CString& path) {
  std::lock_guard lock(m_mutex);
  std::vector<std::u16string_view> parts = SplitPath(path);
  if (parts.empty()) return false;
  RegNode& tree = Tree(root);
  std::u16string last = detail::FoldName(parts.back());
  parts.pop_back();
  RegNode* parent = &tree;
  for (std::u16string_view part : parts) {
    auto it = parent->children.find(detail::FoldName(part));
    if (it == parent->children.end()) return false;
    parent = it->second.get();
  }
  return parent->children.erase(last) > 0 && Save(root);
}

std::vector<CString> RegistryStore::EnumKeys(RegRoot root, const CString& path) {
  std::lock_guard lock(m_mutex);
  std::vector<CString> names;
  if (RegNode* node = Find(Tree(root), path))
    for (const auto& [folded, child] : node->children) names.emplace_back(child->name);
  return names;
}

std::vector<RegNamedValue> RegistryStore::EnumValues(RegRoot root, const CString& path) {
  std::lock_guard lock(m_mutex);
  std::vector<RegNamedValue> values;
  if (RegNode* node = Find(Tree(root), path))
    for (const StoredValue& v : node->values) values.push_back(v.entry);
  return values;
}

}  // namespace plat
