#include "core/definitions/supported_models.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(SupportedModelsTest, TwoModelsWithTheirPpdFilesInOrder)
{
    std::vector<std::wstring> names;
    for (const PdSupportedModelRow_t* row = PdGetSupportedModels(); (*row)[0] != nullptr; ++row) {
        names.emplace_back((*row)[0]);
        std::vector<std::wstring> ppds;
        for (int i = 1; i < 6 && (*row)[i] != nullptr; ++i)
            ppds.emplace_back((*row)[i]);
        EXPECT_EQ(ppds, (std::vector<std::wstring>{L"QAVX7700_.ppd", L"QAVX7700J.ppd"}));
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"ORVANTI Dravopress X7700 RX-310", L"ORVANTI Dravopress X7500 RX-310"}));
}

TEST(SupportedModelsTest, EveryFileTypeIsSupported)
{
    EXPECT_EQ(PdGetSupportedFileTypes(), 255u);
}

}  // namespace
