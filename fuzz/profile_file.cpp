// The profile-file parser (UTF-16 with its mark, UTF-8, and the ANSI code page), read through the profile
// functions with buffers big and small.
#include "fuzz/fuzz_support.h"
#include "platform/io/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CString path = fuzz::WriteScratchFile("profile.ini", data, size);
  fuzz::Refusing([&] {
    auto profile = plat::ProfileFile::Get(path);
    for (const CString& section : profile->GetSectionNames()) {
      profile->GetSection(section);
      for (const CString& key : profile->GetKeys(section)) {
        profile->GetString(section, key);
        profile->GetInt(section, key, -1);
      }
    }
    char16_t small[8];
    char16_t large[512];
    const char16_t* native = path.GetString();
    GetPrivateProfileSectionNamesW(small, 8, native);
    GetPrivateProfileSectionNamesW(large, 512, native);
    GetPrivateProfileSectionW(u"MAIN", small, 8, native);
    GetPrivateProfileSectionW(u"MAIN", large, 512, native);
    GetPrivateProfileStringW(u"MAIN", u"Count", u"", small, 8, native);
    GetPrivateProfileStringW(u"MAIN", nullptr, u"", small, 8, native);
    GetPrivateProfileStringW(nullptr, nullptr, u"", large, 512, native);
    GetPrivateProfileIntW(u"MAIN", u"Count", 0, native);
  });
  return 0;
}
