#include "ui/previews/print_preview_sheet.h"

#include "core/paper/final_page_size.h"

namespace {

constexpr int sc_printableInset = 9;

bool IsReverseNUpCount(PdNUpCount_e nUpCount)
{
    switch (nUpCount) {
    case PdNUpCount_2Reverse:
    case PdNUpCount_4Reverse:
    case PdNUpCount_6Reverse:
    case PdNUpCount_8Reverse:
    case PdNUpCount_9Reverse:
    case PdNUpCount_16Reverse: return true;
    default: return false;
    }
}

}  // namespace

PrintPreviewLayout PrintPreviewLayout::FromRecord(const PdCoreData& record)
{
    PrintPreviewLayout settings;
    settings.layout = record.Member<DtLayout>().Enum();
    settings.nUpCount = record.Member<DtNUpCount>().Enum();
    settings.orientation = record.Member<DtOrientation>().Enum();
    settings.binding = record.Member<DtBinding>().Enum();
    settings.duplex = record.Member<DtDuplex>() == PdDuplex_True;
    return settings;
}

bool IsLandscapeSheet(const PrintPreviewLayout& settings)
{
    return PdGetFinalOrientation(settings.layout, settings.nUpCount, settings.orientation) == PdOrientation_Land;
}

bool IsReverseReadingOrder(const PrintPreviewLayout& settings)
{
    if (settings.layout != PdLayout_Booklet && IsReverseNUpCount(settings.nUpCount))
        return true;
    if (settings.layout == PdLayout_None && settings.nUpCount == PdNUpCount_1 && settings.binding == PdBinding_Right)
        return true;
    if (settings.layout == PdLayout_Booklet || settings.layout == PdLayout_AdhBinding)
        return settings.binding == PdBinding_Right;
    return false;
}

PR_Alignment GetDuplexCornerAlignment(const PrintPreviewLayout& settings)
{
    if (!settings.duplex)
        return PR_Center;
    switch (settings.binding) {
    case PdBinding_Right: return PR_TopLeft;
    case PdBinding_Top: return PR_BottomRight;
    default: return PR_TopRight;
    }
}

wxRect GetPrintableArea(const wxSize& sheet, PdLayout_e layout, PdNUpCount_e nUpCount)
{
    wxRect area(sc_printableInset, sc_printableInset, sheet.GetWidth() - 2 * sc_printableInset,
                sheet.GetHeight() - 2 * sc_printableInset);
    if (layout == PdLayout_None && (nUpCount == PdNUpCount_6 || nUpCount == PdNUpCount_6Reverse)) {
        if (sheet.GetWidth() < sheet.GetHeight()) {
            area.y += area.height / 8;
            area.height -= area.height / 4;
        } else {
            area.x += area.width / 8;
            area.width -= area.width / 4;
        }
    }
    return area;
}
