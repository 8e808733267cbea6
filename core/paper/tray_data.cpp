#include "core/paper/tray_data.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/tray_table.h"

std::string PdTrayData::SameAsBodyPaperSizeCode()
{
    const char* const code = gc_dfPPSPaperSize.options[0].languages.GetFirstAvailablePdlCode();
    return code != nullptr ? std::string(code) : std::string();
}

PdTrayData::PdTrayData() : paperSizeCode(SameAsBodyPaperSizeCode()) {}

bool PdTrayData::IsTab() const
{
    return printType >= PdPPSPrintType_Tab && printType <= PdPPSPrintType_InsertTabAfter;
}

bool PdTrayData::IsBlankInsert() const
{
    return printType == PdPPSPrintType_InsertBlankBeforeFstPage || printType == PdPPSPrintType_InsertBlankSheet;
}

bool PdTrayData::IsTabInsert() const
{
    return printType == PdPPSPrintType_InsertTabBefore || printType == PdPPSPrintType_InsertTabAfter;
}

bool PdTrayData::IsInsertionBeforeFirstPage(PdPPSPrintType_e type)
{
    return type == PdPPSPrintType_InsertBlankBeforeFstPage;
}

bool PdTrayData::IsPITray() const
{
    return PdIsPiTray(PdConvertTray(static_cast<PdPPSInputSlot_e>(inputSlot)));
}

bool PdTrayData::IsPageSizeSameAsBody() const
{
    return pageSize == 26 && width == 0 && height == 0 && paperSizeCode == SameAsBodyPaperSizeCode();
}

bool PdTrayData::IsPageSizeByPaperProfile() const
{
    return paperProfileIndex != 0;
}
