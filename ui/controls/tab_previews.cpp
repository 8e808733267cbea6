/*
 * Paints the tab pictures on a wxDC and sizes and splits their text. The generic preview and its
 * hit test hand the same size, page and tab values to shared geometry code, so a click matches the
 * picture only if the caller passes both the same values. The enlarged preview works in stages: it
 * checks its input, turns lengths into pixels, paints shadow, paper and outline, then measures,
 * places and draws the text. Its result record is filled along the way, so an early return leaves
 * the later fields at their defaults.
 */
#include "ui/controls/tab_previews.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/page_size_table.h"
#include "core/tabs/tab_fonts.h"
#include "util/base/value_helpers.h"
#include "util/text/utf8_text.h"

#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include <algorithm>
#include <string>

namespace {

constexpr PdLanguage_e sc_automaticLanguage = static_cast<PdLanguage_e>(9);
constexpr int sc_edge = 6;  // pixels between the rectangle's left edge and the nose, and above and below it

// The faces the previews use for the two Japanese tab fonts.
const wxString& RyuminLightReplacement()
{
    // A function static is built on the first call and then kept, so the returned reference stays
    // valid for the callers.
    static const wxString sRyuminLightReplacement = wxString::FromUTF8("\xE3\x83\x92\xE3\x83\xA9\xE3\x82\xAE\xE3\x83\x8E"
                                                                       "\xE6\x98\x8E\xE6\x9C\x9D Pro W3");
    return sRyuminLightReplacement;
}

const wxString& GothicBBBReplacement()
{
    static const wxString sGothicBBBReplacement = wxString::FromUTF8("\xE3\x83\x92\xE3\x83\xA9\xE3\x82\xAE\xE3\x83\x8E"
                                                                     "\xE8\xA7\x92\xE3\x82\xB4 Pro W3");
    return sGothicBBBReplacement;
}

// The choice goes by the PostScript name; any other font uses its display name from the table,
// read as UTF-8. The preview checks that the display name is neither null nor empty before it
// calls this.
wxString FaceName(const TabSettingsFont& font)
{
    const std::string name = font.postScriptName;
    if (name == "Ryumin-Light")
        return RyuminLightReplacement();
    if (name == "GothicBBB-Medium")
        return GothicBBBReplacement();
    return wxString::FromUTF8(font.displayName);
}

// A name the table does not know falls back to the default tab font. That lookup can fail as well,
// so the result may be null and the caller has to test it.
const TabSettingsFont* PreviewFont(const char* fontName)
{
    if (const TabSettingsFont* font = GetTabSettingsFont(fontName))
        return font;
    return GetTabSettingsFont(PdGetDefaultTabFont(sc_automaticLanguage).c_str());
}

// Single-byte fonts print ISO 8859-1: the text as the printer gets it.
wxString TextForFont(const wxString& text, const TabSettingsFont& font)
{
    if (font.singleByte == 0)
        return text;
    // The text goes to Latin-1 bytes and back to a wxString, so the preview shows what the
    // conversion makes of characters outside that set. The byte count is passed along instead of
    // relying on a terminator.
    const std::string latin1 = TlUtf8ToIsoLatin1(std::string(text.utf8_str()));
    return wxString(latin1.data(), wxConvISO8859_1, latin1.size());
}

wxPoint Point(const TabPoint& point)
{
    return wxPoint(point.x, point.y);
}

}  // namespace

void DrawTabPolygon(wxDC& dc, const ScaledTabPolygon& outline)
{
    if (!dc.IsOk())
        return;
    // The array takes its size from the outline type at compile time, so array, loop and point
    // count stay in step if the outline's number of points changes.
    wxPoint points[std::tuple_size<ScaledTabPolygon::Points_t>::value];
    for (std::size_t k = 0; k < outline.GetPoints().size(); ++k)
        points[k] = Point(outline.GetPoints()[k]);
    dc.DrawPolygon(static_cast<int>(std::size(points)), points, 0, 0, wxODDEVEN_RULE);
}

wxColour GetTabPaperColour(unsigned int index)
{
    // The index wraps round: with n colours, index n gives colour 0 again. The table must not be
    // empty, since the remainder would then divide by zero.
    const TabColor& color = tabpapercolors[index % tabpapercolors.size()];
    return wxColour(color.red, color.green, color.blue);
}

void DrawTabGenericPreview(wxDC& dc, const wxSize& size, const wxFont& font, PdPageSize_e pageSize,
                           unsigned int unitDenominator, std::uint32_t spaceAbove, std::uint32_t spaceBelow,
                           std::uint32_t tabHeight, std::uint16_t count, unsigned int selectedTab)
{
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (!font.IsOk())
        return;
    // The tabs are painted in the order the layout returns them, so a later one covers an earlier
    // one where they overlap.
    for (const TabGenericPreviewTab& tab : LayOutTabGenericPreview(size.GetWidth(), size.GetHeight(), pageSize,
                                                                   unitDenominator, spaceAbove, spaceBelow, tabHeight,
                                                                   count, selectedTab)) {
        // The shadow is the same outline offset by one pixel. It has to come before the tab, which
        // then covers all but a thin rim of it. Pen and brush are set anew for each tab because
        // the previous one left its own in the dc.
        dc.SetPen(wxPen(*wxLIGHT_GREY, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(*wxLIGHT_GREY_BRUSH);
        DrawTabPolygon(dc, tab.outline.GetOffseted(1, 1));
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(GetTabPaperColour(tab.colorIndex), wxBRUSHSTYLE_SOLID));
        DrawTabPolygon(dc, tab.outline);
    }
}

unsigned int GetTabGenericPreviewTabHitIndex(const wxSize& size, PdPageSize_e pageSize, unsigned int unitDenominator,
                                             std::uint32_t spaceAbove, std::uint32_t spaceBelow,
                                             std::uint32_t tabHeight, std::uint16_t count, const wxPoint& point,
                                             unsigned int currentTab)
{
    // GetMetric returns -1 for a metric the platform does not have; the lower bound turns that
    // into 2, while a metric of 4 stays 4.
    const int toleranceX = std::max(2, wxSystemSettings::GetMetric(wxSYS_DCLICK_X));
    const int toleranceY = std::max(2, wxSystemSettings::GetMetric(wxSYS_DCLICK_Y));
    return GetTabGenericPreviewTabHitIndex(size.GetWidth(), size.GetHeight(), pageSize, unitDenominator, spaceAbove,
                                           spaceBelow, tabHeight, count, TabPoint{point.x, point.y}, currentTab,
                                           toleranceX, toleranceY);
}

int GetTabPreviewFontPixels(double fontSize, unsigned int unitDenominator, double scale)
{
    // Points become micrometres (25400 / 72 each), then units of 1/unitDenominator mm, then pixels
    // by the scale in pixels per unit. With 12 points, a denominator of 100 and a scale of 0.1:
    // 4233.3 micrometres, 423.33 units, 42 pixels.
    const int pixels =
        std::max(1, TlRound<int>(fontSize * 25400.0 / 72.0 * unitDenominator / 1000.0 * scale));
    return pixels == 70 ? 71 : pixels;
}

unsigned long GetLines(const wxString& text, std::vector<wxString>& lines)
{
    lines.clear();
    wxString line;
    // Tells a line in progress from the gap between breaks, so CR LF does not produce an extra
    // line. "a\r\n\nb\n" gives "a", "b" and an empty line.
    bool inLine = false;
    for (const wxUniChar c : text) {
        if (c == '\r' || c == '\n') {
            if (inLine)
                lines.push_back(line);
            line.clear();
            inLine = false;
            continue;
        }
        line += c;
        inLine = true;
    }
    // Text left over without a final break is the last line. Otherwise a final break adds the
    // empty one, so a text of nothing but breaks has exactly one line.
    if (inLine)
        lines.push_back(line);
    else if (!text.empty() && (text.Last() == '\r' || text.Last() == '\n'))
        lines.emplace_back();
    return static_cast<unsigned long>(lines.size());
}

wxCoord GetMaxCharWidth(wxDC& dc, const wxString& text)
{
    // Measured with the font currently set in the dc, so the font must be selected first. An empty
    // text gives 0.
    wxCoord widest = 0;
    for (const wxUniChar c : text)
        widest = std::max(widest, dc.GetTextExtent(wxString(c)).GetWidth());
    return widest;
}

wxSize DrawVertikalText(wxDC& dc, const wxString& text, const wxPoint& point, bool measureOnly)
{
    // Each character is centred on this axis: with a widest character of 9 the axis is at x + 4,
    // and a character 5 wide starts at x + 2.
    const wxCoord centre = point.x + GetMaxCharWidth(dc, text) / 2;
    wxSize size;
    wxCoord y = point.y;
    wxCoord lastDescent = 0;
    for (const wxUniChar c : text) {
        const wxString character(c);
        wxCoord w = 0, h = 0, descent = 0;
        dc.GetTextExtent(character, &w, &h, &descent);
        if (!measureOnly)
            dc.DrawText(character, centre - w / 2, y);
        // The step leaves out the descent, which moves the characters closer together; the last
        // descent is added after the loop. Two characters 10 high with descent 2 start at 0 and 8
        // and make a column 18 high.
        y += h - descent;
        size.x = std::max(size.x, w);
        size.y += h - descent;
        lastDescent = descent;
    }
    size.y += lastDescent;
    return size;
}

TabTextPreviewDrawn DrawOrientationAndPositionPreview(wxDC& dc, const wxRect& rect, std::uint8_t orientation,
                                                      std::uint8_t position, PdPageSize_e pageSize,
                                                      unsigned int unitDenominator, std::uint32_t tabHeight,
                                                      std::int32_t textPosition, double lineSpacing, std::uint8_t bold,
                                                      std::uint8_t italic, double fontSize, const char* fontName,
                                                      const wxColour& textColour, const wxString& text,
                                                      DrawOrientationAndPositionPreviewMode_e mode)
{
    TabTextPreviewDrawn drawn;
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Written as a negation so that a NaN font size is refused too.
    if (!(fontSize > 0) || tabHeight == 0 || fontName == nullptr || !PdIsTabPaper(pageSize))
        return drawn;
    const int left = rect.GetLeft();
    const int top = rect.GetTop();
    const int width = rect.GetWidth();
    const int height = rect.GetHeight();
    const int bottom = top + height - 1;
    // A rectangle of 12 pixels or less in height leaves no room between the two margins and gets
    // the white background alone.
    const int available = height - 2 * sc_edge;
    if (available <= 0)
        return drawn;
    // The page is measured with and without its tab in the same units; the difference in width is
    // the length of the nose.
    const TlDimension tabbed = PdGetPaperSizeExtensions(pageSize, unitDenominator, PdGetPaperSizeAccuracy_Micrometres);
    const TlDimension plain =
        PdGetPaperSizeExtensions(PdUnTabbifyPageSize(pageSize), unitDenominator, PdGetPaperSizeAccuracy_Micrometres);
    if (tabbed.IsZero() || plain.IsZero())
        return drawn;
    double scale = static_cast<double>(available) / tabHeight;
    // Has to come before the subtraction, whose result is stored unsigned and would wrap round to
    // a huge length if the tabbed page were the narrower one.
    if (tabbed.width <= plain.width)
        return drawn;
    const unsigned int noseLength = tabbed.width - plain.width;
    int noseWidth = TlRound<int>(noseLength * scale);
    int tabPixels = available;
    int upper = sc_edge;
    // The scale first fits the height; a nose too long for the width sets a smaller one. Height
    // 112, tab height 50, nose length 40: scale 2 gives a nose of 80 by 100 pixels. In a width of
    // 72 only 60 fit, so the scale becomes 1.5, the tab 75 pixels high and the upper margin 18.
    if (noseWidth > width - 2 * sc_edge) {
        noseWidth = width - 2 * sc_edge;
        scale = static_cast<double>(noseWidth) / noseLength;
        tabPixels = TlRound<int>(tabHeight * scale);
        upper = (height - tabPixels) / 2;
    }
    // Also catches a rectangle too narrow for its margins, where the nose width, and with it the
    // scale, came out zero or negative.
    if (tabPixels <= 0)
        return drawn;
    const wxPoint bl(left + sc_edge, top + upper + tabPixels);
    const wxPoint br(bl.x + noseWidth, bl.y);
    const wxPoint tr(br.x, top + upper);
    const wxPoint tl(bl.x, tr.y);
    drawn.sheet = true;
    // wxRect takes both corners as inside, so it is one pixel wider and higher than the
    // differences of the corners. It is filled in body mode too, although no nose is painted then.
    drawn.nose = wxRect(tl, br);
    const bool withNose = mode != DrawOrientationAndPositionPreviewMode_Body;

    // The grey shadow goes first, beside the black edge, so that paper and outline are painted
    // over it.
    dc.SetPen(wxPen(*wxLIGHT_GREY, 2, wxPENSTYLE_SOLID));
    if (withNose) {
        dc.DrawLine(left + 7, bottom, left + 7, bl.y);
        dc.DrawLine(bl.x, bl.y + 1, br.x + 1, br.y + 1);
        dc.DrawLine(br.x + 1, br.y + 1, tr.x + 1, tr.y + 1);
        dc.DrawLine(left + 7, tl.y, left + 7, 0);
    } else {
        dc.DrawLine(left + 7, bottom, left + 7, 0);
    }

    const wxColour paper = GetTabPaperColour(0);
    dc.SetBrush(wxBrush(paper, wxBRUSHSTYLE_SOLID));
    // The pen has the paper's colour, so nose and sheet strip join without a visible border.
    dc.SetPen(wxPen(paper, 1, wxPENSTYLE_SOLID));
    if (withNose) {
        const wxPoint nose[] = {bl, br, tr, tl};
        dc.DrawPolygon(4, nose);
    }
    const wxPoint strip[] = {wxPoint(left, top), wxPoint(left + 5, top), wxPoint(left + 5, bottom),
                             wxPoint(left, bottom)};
    dc.DrawPolygon(4, strip);

    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    // Body mode ends with one straight edge and no text, so the font and text fields keep their
    // defaults.
    if (!withNose) {
        dc.DrawLine(left + 6, bottom, left + 6, 0);
        return drawn;
    }
    dc.DrawLine(wxPoint(left + 6, height), bl);
    dc.DrawLine(bl, br);
    dc.DrawLine(br, tr);
    dc.DrawLine(tr, tl);
    dc.DrawLine(tl, wxPoint(left + 6, top - 1));
    // The dotted line marks where the nose joins the sheet.
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.DrawLine(tl, bl);

    const TabSettingsFont* const font = PreviewFont(fontName);
    if (font == nullptr || font->displayName == nullptr || *font->displayName == '\0')
        return drawn;
    // Uses the scale after any fitting to the width, so the text shrinks together with the nose.
    drawn.fontPixels = GetTabPreviewFontPixels(fontSize, unitDenominator, scale);
    drawn.faceName = FaceName(*font);
    // A width of 0 leaves the character width to the toolkit. For bold and italic just the value 1
    // counts; any other value gives the normal face.
    dc.SetFont(wxFont(wxSize(0, drawn.fontPixels), wxFONTFAMILY_DEFAULT,
                      italic == 1 ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                      bold == 1 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false, drawn.faceName,
                      font->singleByte != 0 ? wxFONTENCODING_ISO8859_1 : wxFONTENCODING_UTF8));
    dc.SetTextForeground(textColour.IsOk() ? textColour : *wxBLACK);
    dc.SetTextBackground(paper);
    // Both tab sets' orientations have the values of tab set 1's; a value beyond them is drawn
    // horizontally.
    const PdTab1Orientation_e turn = orientation <= PdTab1Orientation_Vertical
                                       ? static_cast<PdTab1Orientation_e>(orientation)
                                       : PdTab1Orientation_Horizontal;
    drawn.stacked = turn == PdTab1Orientation_Vertical;
    // Angles count counter-clockwise, so 270 reads from top to bottom and 90 from bottom to top.
    drawn.angle = turn == PdTab1Orientation_Normal ? 270 : turn == PdTab1Orientation_Flipped ? 90 : 0;

    GetLines(TextForFont(text, *font), drawn.lines);
    // The code below reads element n - 1 and relies on at least one line.
    if (drawn.lines.empty())
        return drawn;
    // A blank has a height to measure, so an empty line keeps its place in the block.
    for (wxString& line : drawn.lines)
        if (line.empty())
            line = " ";
    // Cuts off text that runs over the nose, until the function returns.
    wxDCClipper clip(dc, wxRect(tl, br));

    for (const wxString& line : drawn.lines) {
        wxCoord w = 0, h = 0, descent = 0;
        dc.GetTextExtent(line, &w, &h, &descent);
        switch (turn) {
        case PdTab1Orientation_Normal: drawn.extents.emplace_back(h, w); break;
        case PdTab1Orientation_Flipped: drawn.extents.emplace_back(h, w + descent); break;
        case PdTab1Orientation_Horizontal: drawn.extents.emplace_back(w, h); break;
        case PdTab1Orientation_Vertical: drawn.extents.push_back(DrawVertikalText(dc, line, wxPoint(), true)); break;
        }
    }
    const std::size_t n = drawn.lines.size();
    std::vector<wxPoint> steps(n);
    wxSize block;
    for (std::size_t k = 1; k < n; ++k) {
        const wxSize& previous = drawn.extents[k - 1];
        if (turn == PdTab1Orientation_Horizontal)
            steps[k] = wxPoint(0, steps[k - 1].y + TlRound<int>(previous.y * lineSpacing));
        else if (turn == PdTab1Orientation_Normal)
            steps[k] = wxPoint(steps[k - 1].x - TlRound<int>(previous.x * lineSpacing), 0);
        else
            steps[k] = wxPoint(steps[k - 1].x + TlRound<int>(previous.x * lineSpacing), 0);
    }
    for (const wxSize& extent : drawn.extents) {
        block.x = std::max(block.x, extent.x);
        block.y = std::max(block.y, extent.y);
    }
    if (turn == PdTab1Orientation_Horizontal)
        block.y = steps[n - 1].y + drawn.extents[n - 1].y;
    else
        block.x = steps[n - 1].x + drawn.extents[n - 1].x;

    // A positive text position moves the text towards the outer end of the nose, a negative one
    // towards the sheet.
    const int shift = TlRound<int>(scale * textPosition);
    for (std::size_t k = 0; k < n; ++k) {
        const wxSize& extent = drawn.extents[k];
        int x = shift + steps[k].x + (tl.x + tr.x - block.x) / 2;
        int y = position == PdTab1Position_Top      ? tr.y
                : position == PdTab1Position_Bottom ? bl.y - extent.y
                                                     : (bl.y + tr.y - extent.y) / 2;
        y += steps[k].y;
        switch (turn) {
        case PdTab1Orientation_Vertical:
            DrawVertikalText(dc, drawn.lines[k], wxPoint(x, y), false);
            drawn.origins.emplace_back(x, y);
            // Continues the loop over the lines, which skips the rotated drawing below: the
            // characters are already painted.
            continue;
        case PdTab1Orientation_Horizontal:
            // Each line centred on its own width.
            x = shift + steps[k].x + (tl.x + tr.x - extent.x) / 2;
            // Centre and bottom place the whole block, not the single line. With the nose from 0
            // to 100 and a block 34 high, the first line starts at 33 or 66.
            if (position == PdTab1Position_Center)
                y = (bl.y + tr.y - block.y) / 2 + steps[k].y;
            else if (position == PdTab1Position_Bottom)
                y = bl.y - block.y + steps[k].y;
            break;
        // DrawRotatedText turns the text about its own top left corner. Turned by 90 degrees that
        // corner is the bottom left of the occupied box, turned by 270 the top right, hence the
        // added extent.
        case PdTab1Orientation_Flipped: y += extent.y; break;
        case PdTab1Orientation_Normal: x += extent.x; break;
        }
        dc.DrawRotatedText(drawn.lines[k], x, y, drawn.angle);
        drawn.origins.emplace_back(x, y);
    }
    return drawn;
}
