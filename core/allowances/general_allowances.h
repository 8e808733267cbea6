#pragma once
// Which page-specific settings, tabs and print types a record allows in general.

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"
#include "util/base/flag_set.h"

#include <bitset>

// A set of page-specific print types.
class PdPPSPrintTypes_t {
public:
    static constexpr unsigned int sc_typeCount = 8;

    void Insert(PdPPSPrintType_e type);
    void Erase(PdPPSPrintType_e type);
    bool Contains(PdPPSPrintType_e type) const;
    bool IsEmpty() const { return m_types.none(); }
    unsigned int Size() const { return static_cast<unsigned int>(m_types.count()); }
    bool operator==(const PdPPSPrintTypes_t& other) const { return m_types == other.m_types; }
    bool operator!=(const PdPPSPrintTypes_t& other) const { return !(*this == other); }

private:
    std::bitset<sc_typeCount> m_types;
};

bool PdArePerPageSettingsGenerallyAllowed(const PdCoreData& record);
// Tabs are disabled by any layout or n-up count.
bool PdAreTabsDisabled(const PdCoreData& record);
bool PdAreTabsGenerallyAllowed(const PdCoreData& record);
PdPPSPrintTypes_t PdGetAllowedPrintTypes(const PdCoreData& record);
bool PdIsPrintTypeAllowed(const PdPPSPrintTypes_t& types, PdPPSPrintType_e type);
bool PdIsOnlyThisPrintTypeAllowed(const PdPPSPrintTypes_t& types, PdPPSPrintType_e type);
