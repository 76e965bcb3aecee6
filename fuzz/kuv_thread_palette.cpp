// Thread palettes: the palette index and a palette file, each read by the palette routines from the bytes written
// where they look (the other file a small valid one).
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "kuv/resources/thread_palette.h"

namespace {

const char kIndex[] = "[para]\r\ncount=1\r\nName=Colorway1\r\n[thread1]\r\ndesignfile=1.tdb\r\nthreadname=A\r\nisvalide=1\r\n";
const char kPalette[] =
    "[para]\r\ncount=1\r\n[color1]\r\ncode=7\r\ntype=R\r\nthickness=0.4\r\nred=1\r\ngreen=2\r\nblue=3\r\nisvalide=1\r\n";

void WriteText(const char* name, const char* text) {
  fuzz::WriteScratchFile(name, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzz::ScratchFolder();
  const BYTE choice = fuzz::TakeByte(data, size);
  fuzz::Refusing([&] {
    if (choice & 1) {
      WriteText("ThreadIndex.ini", kIndex);
      fuzz::WriteScratchFile("1.tdb", data, size);
    } else {
      fuzz::WriteScratchFile("ThreadIndex.ini", data, size);
      WriteText("1.tdb", kPalette);
    }
    kuv::tagThread_Para para;
    para.strFolder = CString::FromUtf8(folder + "/");
    para.nNumber = 1;
    kuv::GetPaletteSlotCount(para.strFolder);
    kuv::ReadPaletteSlot(para);
    para.strName = u"A";
    kuv::FindPaletteByName(para);
    kuv::FindColorInNamedPalette(para, 7);
    para.strFileName = u"1.tdb";
    const int count = kuv::GetPaletteColorCount(para);
    for (int k = 1; k <= count && k <= 64; ++k) kuv::ReadPaletteColor(para, k);
    para.nCode = 7;
    kuv::FindPaletteColorByCode(para);
    if (choice & 2) kuv::DeletePaletteColor(para, 1);
  });
  return 0;
}
