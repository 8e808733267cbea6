#include "core/allowances/general_allowances.h"

#include "core/definitions/definition_helpers.h"
#include "core/paper/tray_media.h"

void PdPPSPrintTypes_t::Insert(PdPPSPrintType_e type)
{
    if (CountCompare(type, sc_typeCount))
        m_types.set(static_cast<std::size_t>(type));
}

void PdPPSPrintTypes_t::Erase(PdPPSPrintType_e type)
{
    if (CountCompare(type, sc_typeCount))
        m_types.reset(static_cast<std::size_t>(type));
}

bool PdPPSPrintTypes_t::Contains(PdPPSPrintType_e type) const
{
    return CountCompare(type, sc_typeCount) && m_types.test(static_cast<std::size_t>(type));
}

bool PdArePerPageSettingsGenerallyAllowed(const PdCoreData& record)
{
    const unsigned int layout = record.Member<DtLayout>().Val();
    return layout != PdLayout_AdhBinding && layout != PdLayout_CutInTwo &&
           record.Member<DtCollate>().Val() != PdCollate_Group;
}

bool PdAreTabsDisabled(const PdCoreData& record)
{
    return record.Member<DtLayout>().Val() != 0 || record.Member<DtNUpCount>().Val() != 0;
}

bool PdAreTabsGenerallyAllowed(const PdCoreData& record)
{
    if (!PdArePerPageSettingsGenerallyAllowed(record) || PdAreTabsDisabled(record))
        return false;
    const unsigned int fold = record.Member<DtFold>().Val();
    if (fold != PdFold_None && fold != PdFold_ZFold)
        return false;
    if (record.Member<DtPerfectBindMode>().Val() != 0 || record.Member<DtCrease>().Val() != 0 ||
        record.Member<DtSlit>().Val() != 0)
        return false;
    if (record.Member<DtPunch>().Val() == PdPunch_GBCDoubleStreampunch)
        return false;
    return PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst).mediaType != PdMediaTypeAuto_Envelope;
}

PdPPSPrintTypes_t PdGetAllowedPrintTypes(const PdCoreData& record)
{
    PdPPSPrintTypes_t types;
    if (!PdArePerPageSettingsGenerallyAllowed(record))
        return types;
    const unsigned int layout = record.Member<DtLayout>().Val();
    if (layout == PdLayout_2in1 || layout == PdLayout_4in1Horizontal || layout == PdLayout_4in1Vertical) {
        types.Insert(PdPPSPrintType_InsertBlankBeforeFstPage);
        return types;
    }
    for (int type = PdPPSPrintType_SameAsBody; type <= PdPPSPrintType_PrintDoubleSided; ++type)
        types.Insert(static_cast<PdPPSPrintType_e>(type));
    if (PdAreTabsGenerallyAllowed(record))
        for (int type = PdPPSPrintType_Tab; type <= PdPPSPrintType_InsertTabAfter; ++type)
            types.Insert(static_cast<PdPPSPrintType_e>(type));
    if (layout == PdLayout_Booklet) {
        types.Erase(PdPPSPrintType_InsertBlankSheet);
        types.Erase(PdPPSPrintType_PrintSingleSided);
    }
    return types;
}

bool PdIsPrintTypeAllowed(const PdPPSPrintTypes_t& types, PdPPSPrintType_e type)
{
    return types.Contains(type);
}

bool PdIsOnlyThisPrintTypeAllowed(const PdPPSPrintTypes_t& types, PdPPSPrintType_e type)
{
    return types.Size() == 1 && types.Contains(type);
}
