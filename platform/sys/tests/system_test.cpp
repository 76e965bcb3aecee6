#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <regex>

#include "platform/sys/crash_handler.h"
#include "platform/sys/system_info.h"

namespace {

TEST(CrashReportTest, DatedNameAndReportInTheCurrentFolder) {
  EXPECT_TRUE(std::regex_match(plat::CrashReportName("DumpDemo_v1.0", 0),
                               std::regex(R"(DumpDemo_v1\.0-\d{8}-\d{6}\.dmp)")));

  char folder[] = "/tmp/plat-crash-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  char previous[PATH_MAX];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(folder), 0);
  EXPECT_EQ(plat::WriteCrashReport("DumpDemo_v1.0", 11), 1);
  struct stat st{};
  EXPECT_EQ(stat(plat::CrashReportName("DumpDemo_v1.0", time(nullptr)).c_str(), &st), 0);
  EXPECT_GT(st.st_size, 0);
  ASSERT_EQ(chdir(previous), 0);
  std::system((std::string("rm -rf ") + folder).c_str());
}

TEST(CrashReportTest, HandlerWritesAReportAndTheProcessStillDies) {
  char folder[] = "/tmp/plat-crash-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  EXPECT_EXIT(
      {
        if (chdir(folder) != 0) std::exit(9);
        plat::InstallCrashHandler("crashtest");
        raise(SIGSEGV);
      },
      testing::KilledBySignal(SIGSEGV), "");
  EXPECT_EQ(std::system((std::string("ls ") + folder + "/crashtest-*.dmp >/dev/null 2>&1").c_str()), 0);
  std::system((std::string("rm -rf ") + folder).c_str());
}

TEST(SystemInfoTest, FixedValuesUntilAProviderIsInstalled) {
  EXPECT_EQ(plat::SystemInfo::Metrics().dpiX, 96);
  EXPECT_DOUBLE_EQ(plat::SystemInfo::UiScale(), 1.0);
  struct Hi : plat::SystemInfoProvider {
    plat::SystemMetrics Metrics() const override {
      plat::SystemMetrics m;
      m.dpiX = m.dpiY = 144;
      return m;
    }
  } hi;
  plat::SystemInfo::SetProvider(&hi);
  EXPECT_DOUBLE_EQ(plat::SystemInfo::UiScale(), 1.5);
  plat::SystemInfo::SetProvider(nullptr);
}

}  // namespace
