// A file-backed stand-in for the registry: trees of keys (paths with `\`, compared without case) holding typed
// values. Each root is one UTF-8 text file in the user's configuration folder, replaced whole on every change, and
// re-read when another store (or process) changed it.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"
#include "platform/io/ini.h"

// Value types, with the registry's numbers.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

namespace plat {

enum class RegRoot { CurrentUser, ClassesRoot, LocalMachine };

struct RegValue {
  DWORD type = REG_NONE;
  // REG_SZ: UTF-16LE units and a terminating NUL (characters x 2 + 2 bytes); REG_DWORD: 4 bytes little-endian.
  std::vector<BYTE> data;
};

struct RegNamedValue {
  CString name;  // empty: the key's default value
  RegValue value;
};

struct RegNode;  // one key of the tree (registry.cpp)

class RegistryStore {
 public:
  // A store kept in `folder` (created on the first write).
  explicit RegistryStore(const CString& folder);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  // The process's store in DefaultFolder(), made on first use: set the product name before that.
  static RegistryStore& Default();
  // $PLAT_CONFIG_DIR when set, else $XDG_CONFIG_HOME/<product>, else ~/.config/<product>.
  static CString DefaultFolder();
  static void SetProductName(const CString& name);  // "kuv" unless set
  static CString GetProductName();

  // Write operations answer false when the store's file cannot be written; the store then re-reads its file, so
  // memory never claims what the disk lacks. An empty path names the root itself.
  bool CreateKey(RegRoot root, const CString& path);
  bool OpenKey(RegRoot root, const CString& path);  // does the key exist?
  std::optional<RegValue> QueryValue(RegRoot root, const CString& path, const CString& name);
  std::optional<CString> QueryString(RegRoot root, const CString& path, const CString& name);  // REG_SZ only
  std::optional<DWORD> QueryDword(RegRoot root, const CString& path, const CString& name);     // REG_DWORD only
  std::optional<std::vector<BYTE>> QueryBinary(RegRoot root, const CString& path, const CString& name);

  // Setting a value creates the key (and its parents) when missing.
  bool SetValue(RegRoot root, const CString& path, const CString& name, DWORD type, std::span<const BYTE> data);
  bool SetString(RegRoot root, const CString& path, const CString& name, const CString& text);
  bool SetDword(RegRoot root, const CString& path, const CString& name, DWORD value);
  bool SetBinary(RegRoot root, const CString& path, const CString& name, std::span<const BYTE> data);

  bool DeleteValue(RegRoot root, const CString& path, const CString& name);  // false when there was none
  bool DeleteKey(RegRoot root, const CString& path);  // with its subkeys; false when missing or a root
  // Subkey names in the registry's order (alphabetical without case); values in the order they were created.
  std::vector<CString> EnumKeys(RegRoot root, const CString& path);
  std::vector<RegNamedValue> EnumValues(RegRoot root, const CString& path);

 private:
  struct RootFile {
    std::string path;  // UTF-8
    detail::FileStamp stamp;
    bool loaded = false;
    bool readable = true;  // false: the file exists but cannot be read, so it must not be overwritten
    std::unique_ptr<RegNode> tree;
  };
  RegNode& Tree(RegRoot root);  // re-read when the file changed
  bool Save(RegRoot root);

  std::mutex m_mutex;
  std::string m_folder;
  RootFile m_roots[3];
};

}  // namespace plat
