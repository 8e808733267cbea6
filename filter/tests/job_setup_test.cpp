#include "filter/job_setup.h"

#include "core/defaults/core_defaults.h"
#include "core/paper/custom_papers.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The filter runs for no user of its own: a custom paper of the same name in the user's store does
// not change the record's page-size type, which the panel already decided.
TEST(JobSetupTest, TheUsersCustomPapersLeaveThePageSizeTypeAlone)
{
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    TlSetUserPreferencesFolder(folder.Path());
    std::ofstream(PdGetCustomPapersFile()) << "[Engine]\nname=Engine\nwidth=600\nheight=800\nfromengine=true\n";

    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().SetVal(26);
    record.Member<DtPageSizeName>().SetVal("Engine");
    record.Member<DtCustomPageSizeWidth>().SetVal(2116670);
    record.Member<DtCustomPageSizeHeight>().SetVal(2822220);
    record.Member<DtPageSizeType>().SetVal(0);
    PdApplyFilterSettings(record, PdFilterJobOptions(), nullptr);
    TlSetUserPreferencesFolder(std::string());
    EXPECT_STREQ(record.Member<DtPageSizeName>().Val(), "Engine");
    EXPECT_EQ(record.Member<DtPageSizeType>().Val(), 0);
}

}  // namespace
