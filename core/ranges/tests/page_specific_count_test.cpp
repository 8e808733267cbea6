#include "core/ranges/page_specific_count.h"

#include "core/ranges/forms_list_bytes.h"
#include "core/record/core_data.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PdPageSpecificCountTest, CountOfTheStoredFormsList)
{
    PdCoreData record;
    EXPECT_EQ(PdGetCount(record.Member<DtPageSpecificForms>()), 0);

    const PdFormRanges_t list = {{1, {PdPageRange(1)}}, {2, {PdPageRange(2)}}, {3, {}}};
    std::vector<unsigned char> bytes(DtPageSpecificForms::sc_count);
    ASSERT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    record.Member<DtPageSpecificForms>().SetVal(bytes.data());
    EXPECT_EQ(PdGetCount(record.Member<DtPageSpecificForms>()), 3);

    bytes[0] = 0x12;
    bytes[1] = 0x34;
    record.Member<DtPageSpecificForms>().SetVal(bytes.data());
    EXPECT_EQ(PdGetCount(record.Member<DtPageSpecificForms>()), 0x1234);
}
