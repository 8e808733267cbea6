// The print dialog's page setup as the panel reads it: the input gives which of print settings
// and page format exist, the orientation, whether the paper is the user's, the PPD language, the
// paper's extents in points (any double) and, separated by zero bytes, the paper's name, its PPD
// name, the "InputSlot" text and the copy count as text or number. The input slot is a choice or
// the keep marker, the orientation 0 or 1, the page size a choice or custom, the paper's name a terminated
// text that fits; without a page format the paper stays the initial one; and the page setup
// merges into a record without reading past anything.
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/definitions/page_size_table.h"
#include "core/page_setup/platform_data_merge.h"
#include "core/record/installable_options.h"
#include "print_panel/page_setup_reader.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

double DoubleOf(FuzzInput& input)
{
    unsigned char bytes[sizeof(double)];
    for (unsigned char& byte : bytes)
        byte = input.Byte();
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::vector<std::string> Split(const std::string& text, std::size_t parts)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (pieces.size() + 1 < parts) {
        const std::size_t end = text.find('\0', start);
        if (end == std::string::npos)
            break;
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    pieces.push_back(start <= text.size() ? text.substr(start) : std::string());
    pieces.resize(parts);
    return pieces;
}

}  // namespace

void CheckPageSetup(const std::uint8_t* data, std::size_t size)
{
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const int orientation = static_cast<int>(input.Byte() % 6);
    const auto language = static_cast<PdLanguage_e>(input.Byte() % 9);
    PmPageFormat format;
    format.orientation = orientation;
    format.customPaper = (flags & 4) != 0;
    format.paper.widthPoints = DoubleOf(input);
    format.paper.heightPoints = DoubleOf(input);
    const std::vector<std::string> texts = Split(input.RestText(), 4);
    format.paper.name = texts[0];
    format.paper.ppdPaperName = texts[1];

    PmPrintSettings settings;
    if ((flags & 8) != 0) {
        const PmValue_t number(static_cast<long long>(texts[2].size()));
        settings.SetValue("InputSlot", &number);
    } else if (!texts[2].empty()) {
        settings.SetString("InputSlot", texts[2]);
    }
    if ((flags & 16) != 0) {
        long long copies = 0;
        std::memcpy(&copies, texts[3].data(), texts[3].size() < sizeof copies ? texts[3].size() : sizeof copies);
        const PmValue_t number(copies);
        settings.SetValue(sc_pmCopiesKey, &number);
    } else {
        settings.SetString(sc_pmCopiesKey, texts[3]);
    }

    PmPrintDialogCallback callback;
    callback.printSettings = (flags & 1) != 0 ? &settings : nullptr;
    callback.pageFormat = (flags & 2) != 0 ? &format : nullptr;
    PdPlatformData platform;
    PdReadPanelPlatformData(callback, language, platform);

    const std::uint32_t slots = DtInputSlot::GetFeatureData().optionCount;
    PD_FUZZ_REQUIRE(platform.m_inputSlot.Val() < slots ||
                    platform.m_inputSlot.Val() == PdPlatformData::sc_keepInputSlot);
    PD_FUZZ_REQUIRE(platform.m_orientation.Val() <= 1);
    PD_FUZZ_REQUIRE(platform.m_pageSize.Val() < DtPageSize::GetFeatureData().optionCount ||
                    platform.m_pageSize.Val() == sc_customPageSize);
    PD_FUZZ_REQUIRE(strnlen(platform.m_pageSizeName.Val(), DtPageSizeName::sc_count) < DtPageSizeName::sc_count);
    if (callback.pageFormat == nullptr) {
        // Without a page format the paper stays the initial one.
        const PdPlatformData initial;
        PD_FUZZ_REQUIRE(platform.m_pageSize == initial.m_pageSize);
        PD_FUZZ_REQUIRE(std::strcmp(platform.m_pageSizeName.Val(), initial.m_pageSizeName.Val()) == 0);
        PD_FUZZ_REQUIRE(platform.m_customPageSizeWidth == initial.m_customPageSizeWidth);
        PD_FUZZ_REQUIRE(platform.m_customPageSizeHeight == initial.m_customPageSizeHeight);
    }

    PdCoreData record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    PlatformData2CoreData(&record, &platform, &options, ModificationHandling_TakeInputSlot, nullptr,
                          PdCustomPaperLookup_None);
}
