// The registry store's text file: keys, escaped names and typed values, read back through every query.
#include "fuzz/fuzz_support.h"
#include "platform/io/registry.h"

namespace {

void Walk(plat::RegistryStore& store, const CString& path, int depth) {
  if (depth > 32) return;
  for (const plat::RegNamedValue& named : store.EnumValues(plat::RegRoot::CurrentUser, path)) {
    store.QueryString(plat::RegRoot::CurrentUser, path, named.name);
    store.QueryDword(plat::RegRoot::CurrentUser, path, named.name);
    store.QueryBinary(plat::RegRoot::CurrentUser, path, named.name);
  }
  for (const CString& key : store.EnumKeys(plat::RegRoot::CurrentUser, path))
    Walk(store, path.IsEmpty() ? key : path + u"\\" + key, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The current user's root file of a store kept in the scratch folder's "registry".
  fuzz::WriteScratchFile("registry/registry-user.ini", data, size);
  fuzz::Refusing([&] {
    plat::RegistryStore store{CString::FromUtf8(fuzz::ScratchFolder() + "registry")};
    Walk(store, CString(), 0);
  });
  return 0;
}
