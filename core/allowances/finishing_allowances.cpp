#include "core/allowances/finishing_allowances.h"

#include "core/allowances/option_availability.h"

namespace {

struct PunchMapRow {
    PdPunch_e job;
    PdPPSPunch_e page;
};

struct StapleMapRow {
    PdStaple_e job;
    PdPPSStaple_e page;
};

constexpr PunchMapRow sc_punchMap[] = {
    {PdPunch_2Holes, PdPPSPunch_2Holes},
    {PdPunch_3Holes, PdPPSPunch_3Holes},
    {PdPunch_4Holes, PdPPSPunch_4Holes},
    {PdPunch_GBCStreampunch, PdPPSPunch_GBCStreampunch},
    {PdPunch_GBCDoubleStreampunch, PdPPSPunch_GBCDoubleStreampunch},
};

constexpr StapleMapRow sc_stapleMap[] = {
    {PdStaple_1Staple, PdPPSStaple_1Staple},
    {PdStaple_1StapleLeft, PdPPSStaple_1StapleLeft},
    {PdStaple_1StapleRight, PdPPSStaple_1StapleRight},
    {PdStaple_2StaplesNormal, PdPPSStaple_2StaplesNormal},
    {PdStaple_2StaplesWide, PdPPSStaple_2StaplesWide},
    {PdStaple_2StaplesNarrow, PdPPSStaple_2StaplesNarrow},
};

static_assert(sizeof(sc_punchMap) / sizeof(sc_punchMap[0]) == 5, "five punch values have page-specific forms");
static_assert(sizeof(sc_stapleMap) / sizeof(sc_stapleMap[0]) == 6, "six staple values have page-specific forms");

template <class Dt>
bool IsAnyValueOffered(const PdInstallableOptions* options, int first, int last)
{
    if (options == nullptr)
        return true;
    for (int value = first; value <= last; ++value)
        if (!IsConstrainedToInstallableOptions<Dt>(static_cast<typename Dt::CoreData_t>(value), *options))
            return true;
    return false;
}

}  // namespace

bool PdIsTrimUnitForCoverAllowed(PdTrimmingMode_e mode)
{
    return mode == PdTrimmingMode_Bypass || mode == PdTrimmingMode_SquareCut;
}

bool PdIsPunchAllowed(const PdInstallableOptions* options)
{
    return IsAnyValueOffered<DtPunch>(options, PdPunch_2Holes, PdPunch_GBCDoubleStreampunch);
}

bool PdIsStapleAllowed(const PdInstallableOptions* options)
{
    return IsAnyValueOffered<DtStaple>(options, PdStaple_1StapleLeft, PdStaple_2StaplesNarrow);
}

void PdGetInstallableOptionsConstrainedPunch(const PdInstallableOptions& options, std::list<PdPPSPunch_e>& out)
{
    for (const PunchMapRow& row : sc_punchMap)
        if (IsConstrainedToInstallableOptions<DtPunch>(static_cast<DtPunch::CoreData_t>(row.job), options))
            out.push_back(row.page);
}

void PdGetInstallableOptionsConstrainedStaple(const PdInstallableOptions& options, const PdCoreData& record,
                                              std::list<PdPPSStaple_e>& out)
{
    for (const StapleMapRow& row : sc_stapleMap)
        if (IsConstrainedToInstallableOptions<DtStaple>(static_cast<DtStaple::CoreData_t>(row.job), options))
            out.push_back(row.page);
    const unsigned int binding = record.Member<DtBinding>().Val();
    if (binding == PdBinding_Top) {
        out.push_back(PdPPSStaple_1Staple);
    } else if (binding == PdBinding_Left || binding == PdBinding_Right) {
        out.push_back(PdPPSStaple_1StapleLeft);
        out.push_back(PdPPSStaple_1StapleRight);
    }
}

void PdGetInstallableOptionsConstrainedInputSlots(const PdInstallableOptions& options,
                                                  std::list<PdUniversalTray_e>& out)
{
    for (int slot = PdInputSlot_Auto; slot <= PdInputSlot_MBT; ++slot) {
        if (!IsConstrainedToInstallableOptions<DtInputSlot>(static_cast<DtInputSlot::CoreData_t>(slot), options))
            continue;
        const PdUniversalTray_e tray = PdConvertTray(static_cast<PdInputSlot_e>(slot));
        if (tray != PdUniversalTray_None)
            out.push_back(tray);
    }
}
