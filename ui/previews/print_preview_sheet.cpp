/*
 * Turns print settings into the facts a page preview needs before it draws, and holds the
 * preview's decoded images for a short while. The layout functions keep no state: FromRecord
 * copies a record's settings into a plain struct, and the others answer from that struct or from
 * single values. The image functions share one map; GetPrintPreviewImage fills it and, when it
 * finds the map empty, queues a call that clears it. The references it returns point into that
 * map, so a caller must be done with them before the event loop runs again or
 * ReleasePrintPreviewImages is called.
 */
#include "ui/previews/print_preview_sheet.h"

#include "core/paper/final_page_size.h"
#include "ui/widgets/xml_resources.h"

#include <wx/app.h>

#include <map>
#include <string>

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

int GetPagesPerSheet(PdNUpCount_e nUpCount)
{
    switch (nUpCount) {
    case PdNUpCount_1: return 1;
    case PdNUpCount_2:
    case PdNUpCount_2Reverse: return 2;
    case PdNUpCount_4:
    case PdNUpCount_4Reverse: return 4;
    case PdNUpCount_6:
    case PdNUpCount_6Reverse: return 6;
    case PdNUpCount_8:
    case PdNUpCount_8Reverse: return 8;
    case PdNUpCount_9:
    case PdNUpCount_9Reverse: return 9;
    case PdNUpCount_16:
    case PdNUpCount_16Reverse: return 16;
    default: return 0;
    }
}

bool PrintPreviewLayoutKey::Matches(const PrintPreviewLayout& settings) const
{
    // GetPagesPerSheet gives 0 for an unknown count, so without the test for 0 an unused key would
    // match settings with such a count.
    if (pages == 0 || layout != settings.layout)
        return false;
    // Reverse counts share a row with the plain ones: a key of 4 pages matches both PdNUpCount_4
    // and PdNUpCount_4Reverse.
    return pages == sc_anyPagesPerSheet || pages == GetPagesPerSheet(settings.nUpCount);
}

PrintPreviewLayout PrintPreviewLayout::FromRecord(const PdCoreData& record)
{
    PrintPreviewLayout settings;
    settings.layout = record.Member<DtLayout>().Enum();
    settings.nUpCount = record.Member<DtNUpCount>().Enum();
    settings.orientation = record.Member<DtOrientation>().Enum();
    settings.binding = record.Member<DtBinding>().Enum();
    settings.duplex = record.Member<DtDuplex>() == PdDuplex_True;
    settings.punch = record.Member<DtPunch>().Enum();
    settings.staple = record.Member<DtStaple>().Enum();
    settings.stitch = record.Member<DtStitch>().Enum();
    return settings;
}

bool IsLandscapeSheet(const PrintPreviewLayout& settings)
{
    return PdGetFinalOrientation(settings.layout, settings.nUpCount, settings.orientation) == PdOrientation_Land;
}

bool IsReverseReadingOrder(const PrintPreviewLayout& settings)
{
    // A booklet skips this test, so a reverse count left in its settings has no effect and the
    // binding decides below. An adhesive binding does not skip it: with a reverse count it reads
    // backwards whatever its binding.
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

bool IsHalfTurned(PdLayout_e layout, std::size_t index)
{
    switch (layout) {
    case PdLayout_2RepeatReverseLeft:
    case PdLayout_2RepeatReverseTop: return index == 0;
    case PdLayout_2RepeatReverseRight:
    case PdLayout_2RepeatReverseBottom: return index == 1;
    default: return false;
    }
}

wxRect GetPrintableArea(const wxSize& sheet, PdLayout_e layout, PdNUpCount_e nUpCount)
{
    // A sheet of 100 x 140 gives an area of 82 x 122 at (9, 9).
    wxRect area(sc_printableInset, sc_printableInset, sheet.GetWidth() - 2 * sc_printableInset,
                sheet.GetHeight() - 2 * sc_printableInset);
    if (layout == PdLayout_None && (nUpCount == PdNUpCount_6 || nUpCount == PdNUpCount_6Reverse)) {
        if (sheet.GetWidth() < sheet.GetHeight()) {
            // The start moves before the length shrinks, because both fractions are taken of the
            // full length. For a height of 122, y moves by 15 to 24 and the height drops by 30 to
            // 92.
            area.y += area.height / 8;
            area.height -= area.height / 4;
        } else {
            area.x += area.width / 8;
            area.width -= area.width / 4;
        }
    }
    return area;
}

namespace {
std::map<std::wstring, wxImage>& LoadedPrintPreviewImages()
{
    // Adding to a std::map leaves its other elements in place, so references handed out earlier
    // stay valid while more images load.
    static std::map<std::wstring, wxImage> s_images;
    return s_images;
}
}  // namespace

const wxImage& GetPrintPreviewImage(const wchar_t* name)
{
    std::map<std::wstring, wxImage>& images = LoadedPrintPreviewImages();
    auto found = images.find(name);
    if (found == images.end()) {
        // Dropped once the compositions in hand are through: a layout asks for its pictures at
        // several sizes within one turn of the event loop, and each of them would decode the same
        // images again.
        wxAppConsole* const app = wxAppConsole::GetInstance();
        if (images.empty() && app != nullptr)
            app->CallAfter([] { LoadedPrintPreviewImages().clear(); });
        // The result is stored even when it is a null image, so a missing picture is not looked
        // for again until the map is cleared.
        found = images.emplace(name, TlLoadImage(name)).first;
    }
    return found->second;
}

void ReleasePrintPreviewImages()
{
    // The drop the first load scheduled finds nothing, or the images of a later composition, which
    // it was due to drop anyway.
    LoadedPrintPreviewImages().clear();
}

std::size_t GetLoadedPrintPreviewImageCount()
{
    return LoadedPrintPreviewImages().size();
}
