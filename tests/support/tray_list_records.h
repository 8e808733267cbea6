#pragma once
// A record holding a page-specific tray list, for the tests of what is made of the list.

#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/ranges/tray_list_bytes.h"
#include "core/record/core_data.h"

#include <gtest/gtest.h>

// `base` with page-specific settings and tabs allowed (tab set 1 from Tray3, tab set 2 from Tray5,
// five tabs a set) and the list stored.
inline PdCoreData PdTestRecordWith(const PdTrayRanges_t& list, PdCoreData base = PdGetCoreDefaults())
{
    base.Member<DtMediaTypeAuto>().SetVal(1);
    base.Member<DtTab1Tray>().SetVal(PdTab1Tray_Tray3);
    base.Member<DtTab2Tray>().SetVal(PdTab2Tray_Tray5);
    base.Member<DtTab1NumOfTabs>().SetVal(5);
    base.Member<DtTab2NumOfTabs>().SetVal(5);
    std::vector<unsigned char> bytes(DtPageSpecificTrays::sc_count);
    EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    base.Member<DtPageSpecificTrays>().SetVal(bytes.data());
    return base;
}
