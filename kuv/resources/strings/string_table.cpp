// The program's own texts. The document templates' strings hold the parts title, document name, File New name,
// filter name, filter extension, file type id and file type name.
#include "kuv/resources/strings/kuv_resources.h"
#include "platform/ui/win_app.h"

namespace kuv::resources {
namespace {

const plat::StringEntry kStrings[] = {
    {AFX_IDS_APP_TITLE, u"Kuv"},
    {IDR_MAINFRAME, u"Kuv"},
    {IDR_EMBROIDERY_DOCUMENT, u"\nEmbroidery\nEmbroidery\nKuv designs (*.emf)\n.emf\nKuv.Embroidery\nKuv embroidery design"},
    {IDR_QUILTING_DOCUMENT, u"\nQuilting\nQuilting\nKuv designs (*.emf)\n.emf\nKuv.Quilting\nKuv quilting design"},
    {IDS_OLE_INIT_FAILED, u"OLE 初始化失败。请确保 OLE 库是正确的版本。"},
    {IDS_UNSUPPORTED_FILE, u"不支持的文件格式！"},
    {IDS_EMBROIDERY_PRODUCT, u"Velgrin智能绣花CAD"},
    {IDS_QUILTING_PRODUCT, u"Velgrin智能绗缝CAD"},
    {IDS_FILE_VERSION_REFUSED, u"文件版本读取失败!"},
    {IDS_BACKUP_FOLDER_TOO_BIG,
     u"自动备份文件夹占用空间超过500MB，为了节约磁盘空间，建议您及时删除无用的文件。"},
};

}  // namespace

std::span<const plat::StringEntry> Strings() { return kStrings; }

}  // namespace kuv::resources
