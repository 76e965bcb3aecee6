// The library's string table: the texts its code loads by id. Add an entry here together with the code that
// loads it.
#include <mutex>

#include "platform/io/resources.h"
#include "plintor/base/strings.h"

namespace plintor {
namespace {

const plat::StringEntry kStrings[] = {
    {2041, u"自定义"},  // custom paper size
    {3813, u"毫米"},    // millimetre
    {3814, u"厘米"},    // centimetre
    {3815, u"米"},      // metre
    {3816, u"英寸"},    // inch
};

}  // namespace

void RegisterStringTable() {
  static std::once_flag once;
  std::call_once(once, [] { plat::Resources::Global().Register({.strings = kStrings}); });
}

}  // namespace plintor
