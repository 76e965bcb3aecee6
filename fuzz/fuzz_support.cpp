#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/fsx.h"

namespace fuzz {

namespace {

struct Scratch {
  Scratch() {
    std::string templ = (std::filesystem::temp_directory_path() / "kuv-fuzz-XXXXXX").string();
    if (!::mkdtemp(templ.data())) std::abort();
    path = templ + "/";
    ::setenv("PLAT_PROGRAM_DIR", path.c_str(), 1);
    ::setenv("PLAT_CONFIG_DIR", (path + "config").c_str(), 1);
    plat::SetProgramFolder(CString::FromUtf8(path));
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

}  // namespace

const std::string& ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

CString WriteScratchFile(const std::string& relative, const uint8_t* data, size_t size) {
  static long long stamp = 1000000000;
  const std::filesystem::path path = std::filesystem::path(ScratchFolder()) / relative;
  std::filesystem::create_directories(path.parent_path());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!out) std::abort();
  }
  const struct timespec times[2] = {{++stamp, 0}, {stamp, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  return CString::FromUtf8(path.string());
}

}  // namespace fuzz
