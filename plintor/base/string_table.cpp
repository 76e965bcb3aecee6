// The library's string table: the texts its code loads by id. Add an entry here together with the code that
// loads it.
#include <mutex>

#include "platform/io/resources.h"
#include "plintor/base/strings.h"

namespace plintor {
namespace {

const plat::StringEntry kStrings[] = {
    {2041, u"自定义"},  // custom paper size
    // Range messages of the numeric fields
    {2473, u"所 输 入 的 值 应"},              // the value entered should be
    {2474, u" 且 小 于 等 于 "},               // and at most
    {2475, u" ！"},
    {2476, u" 的 值 ！"},                      // (a) value!
    {2478, u" 请 输 入 一 个"},                // please enter a
    {2479, u" 大 于 等 于 "},                  // at least
    {2480, u" 小 于 等 于 "},                  // at most
    {2483, u" 请 输 入 任 意 一 个 数 ！  "},  // please enter any number!
    {3813, u"毫米"},    // millimetre
    {3814, u"厘米"},    // centimetre
    {3815, u"米"},      // metre
    {3816, u"英寸"},    // inch
    // File kinds
    {4085, u"FerolinKadoro"},
    {4086, u"Ferolin打版"},
    {4087, u"田岛"},
    {4088, u"百灵达"},
    {4089, u"ZSK"},
    {4090, u"美高"},
    {4091, u"万佳"},
    {4092, u"AutoCAD"},
    {4093, u"Windows Metafile"},
    {4094, u"Enhanced Windows Metafile"},
    {4095, u"图案库文件"},    // pattern library file
    {4096, u"小花样库文件"},  // small motif library file
    {4097, u"参数库文件"},    // parameter library file
    // Thread colour names and the basic table's brand
    {4180, u"黑色"},          // black
    {4181, u"蓝色"},          // blue
    {4182, u"绿色"},          // green
    {4184, u"红色"},          // red
    {4186, u"深黄"},          // deep yellow
    {4188, u"灰色"},          // grey
    {4196, u"缺省"},          // default
    {4197, u"黄色"},          // yellow
    {4198, u"青色"},          // cyan
    {4199, u"橙色"},          // orange
    {4200, u"紫色"},          // purple
    {4223, u"褐色"},          // brown
    {4227, u"粉色"},          // pink
    {4228, u"黄褐色"},        // tan
    {4229, u"青绿色"},        // turquoise
    {4230, u"洋红"},          // magenta
    {4231, u"深绿"},          // dark green
    {4232, u"深蓝"},          // dark blue
    {4233, u"深红"},          // dark red
    {4234, u"白色"},          // white
    {4235, u"沙黄"},          // sand yellow
    {4236, u"粉蓝"},          // powder blue
    {4237, u"黄色"},          // yellow
    {4238, u"中黄"},          // medium yellow
    {4239, u"橘黄"},          // orange yellow
    {4240, u"深褐色"},        // dark brown
    {4241, u"深褐色"},        // dark brown
    {4242, u"深红"},          // dark red
    {4243, u"褐红色"},        // maroon
    {4244, u"深紫色"},        // dark purple
    {4245, u"紫黑色"},        // purple black
    {4246, u"深粉紫色"},      // deep pink purple
    {4247, u"粉紫色"},        // pink purple
    {4248, u"海蓝色"},        // sea blue
    {4249, u"海军蓝"},        // navy blue
    {4250, u"海绿色"},        // sea green
    {4251, u"叶绿色"},        // leaf green
    {4252, u"浅灰褐色"},      // light grey brown
    {4253, u"灰绿色"},        // grey green
    {4254, u"金黄色"},        // golden yellow
    {4255, u"深灰色"},        // dark grey
    {4256, u"银灰色"},        // silver grey
    {4283, u"空设备"},        // no device
    {4284, u"绣花机"},        // embroidery machine
    {4285, u"飞梭机"},        // schiffli machine
    {4286, u"绗缝机"},        // quilting machine
    {4287, u"苏拉"},
    {4288, u"考曼利奥"},
    {4289, u"平冈"},
    {4290, u"丽绣"},
    {4291, u"苍克斯"},
    {4292, u"羽岛"},
    {4293, u"苏州单头"},
    {4294, u"Ferolin"},
    {4310, u"韩国Micro"},
    {4356, u"EPROM"},
    {4364, u"元昌"},
    {4382, u"绣线表文件"},  // thread table file
    {4397, u"HPGL Plotter File"},
    {4398, u"志成"},
    {4404, u"WEMS"},
};

}  // namespace

void RegisterStringTable() {
  static std::once_flag once;
  std::call_once(once, [] { plat::Resources::Global().Register({.strings = kStrings}); });
}

}  // namespace plintor
