// Build step: draws every picture of the embedded resource sets at the size the image table gives,
// writes the preview set's layout document from the same table, and emits all of it, with the
// dialog set's layout document, as one C++ source of byte arrays. The pictures are also written as
// PNG files beside it, for looking at.
//
//   generate_resources <output folder> <dialog layout document>

#include "ui/app/resources/embedded_images.h"
#include "ui/app/resources/generator/pictograms.h"
#include "ui/app/resources/generator/preview_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pd_pictures;

constexpr double sc_pi = 3.14159265358979323846;

// One hue per panel button and per preview group, spread around the colour wheel.
PdColour Hue(std::size_t index, std::size_t count, double lightness = 0.45)
{
    // Position on a wheel of six sectors, 0 up to but not including 6 as long as index is below
    // count; count must not be 0. Index 11 of 22 gives 3.0, the start of the sector between cyan
    // and blue.
    const double h = 6.0 * static_cast<double>(index) / static_cast<double>(count);
    // Spread between the strongest and the weakest channel. At the default lightness the channels
    // run from 0.175 to 0.725, so the clamp below acts only for a lightness under 0.275 or over
    // 0.725.
    const double c = 0.55;
    // The middle channel climbs from 0 to c and back over two sectors, which makes neighbouring
    // sectors meet without a jump. At h = 3.0 the remainder is 1 and x equals c.
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    // Shifts the channels so that the mean of the highest and lowest is the lightness. For h = 3.0
    // and 0.45, m is 0.175: red becomes 0.175 and green and blue 0.725, giving {45, 185, 185}.
    const double m = lightness - c / 2;
    const auto byte = [m](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v + m, 0.0, 1.0) * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

// The largest scale (at least 1) at which the text fits the width, 0 when it does not fit at all.
int TextScale(const std::string& text, int width, int height, int largest)
{
    // Goes downwards so that the first scale that fits is the largest. Width and height are both
    // tested, and a largest below 1 skips the loop and also gives 0.
    for (int scale = largest; scale >= 1; --scale)
        if (PdCanvas::TextWidth(text, scale) <= width && PdCanvas::TextHeight(scale) <= height)
            return scale;
    return 0;
}

// Centres the text on (cx, cy) inside a width by height box. Text that does not fit even at scale
// 1 is left out, not cut off.
void CentredText(PdCanvas& canvas, const std::string& text, double cx, double cy, int width, int height,
                 int largest, PdColour colour)
{
    const int scale = TextScale(text, width, height, largest);
    if (scale > 0)
        canvas.Text(static_cast<int>(cx - PdCanvas::TextWidth(text, scale) / 2.0),
                    static_cast<int>(cy - PdCanvas::TextHeight(scale) / 2.0), text, scale, colour);
}

// Two strokes meeting at the tip, 8 pixels up and down from the middle. On the 18 x 72 picture
// pointing left, the tip is at x = 5.4, the open ends are at x = 12.6, and y runs from 28 to 44.
void Chevron(PdCanvas& canvas, bool pointsLeft, PdColour colour)
{
    const double w = canvas.Width(), h = canvas.Height();
    const double tip = pointsLeft ? w * 0.3 : w * 0.7, back = pointsLeft ? w * 0.7 : w * 0.3;
    canvas.Line(back, h / 2 - 8, tip, h / 2, 2.5, colour);
    canvas.Line(tip, h / 2, back, h / 2 + 8, 2.5, colour);
}

void Refresh(PdCanvas& canvas, PdColour colour)
{
    const double w = canvas.Width(), h = canvas.Height();
    const double r = std::min(w, h) / 2 - 1.5;
    // The predicate keeps a band 2 pixels wide inside radius r and leaves a gap at the upper
    // right, from straight up to about 11 degrees above the horizontal. On 16 x 16, r is 6.5, so
    // the band runs from 4.5 to 6.5.
    canvas.Fill(0, 0, w, h, colour, [=](double x, double y) {
        const double dx = x - w / 2, dy = y - h / 2, d = std::sqrt(dx * dx + dy * dy);
        return d <= r && d >= r - 2 && !(dx > 0 && dy < 0 && dy < -dx * 0.2);  // an open ring
    });
    // The arrow head sits in the ring's gap. The list holds x, y pairs: on 16 x 16 about (9, 0),
    // (15, 6) and (9, 6).
    canvas.FillPolygon({w / 2 + r * 0.15, 0, w - 1, h / 2 - r * 0.3, w / 2 + r * 0.15, h / 2 - r * 0.3}, colour);
}

void Star(PdCanvas& canvas, PdColour colour)
{
    const double w = canvas.Width(), h = canvas.Height(), r = std::min(w, h) / 2;
    std::vector<double> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart from straight up, alternate between the full radius and
        // 0.45 of it; even ones are the tips.
        const double angle = -sc_pi / 2 + i * sc_pi / 5, radius = i % 2 == 0 ? r : r * 0.45;
        points.push_back(w / 2 + radius * std::cos(angle));
        // The half pixel moves the star down, because its lower tips reach only about 0.81 of the
        // radius below the centre while the upper one uses all of it. On 14 x 14 the star then
        // spans about 0.5 to 13.2.
        points.push_back(h / 2 + radius * std::sin(angle) + 0.5);
    }
    canvas.FillPolygon(points, colour);
}

void Tag(PdCanvas& canvas, PdColour colour)
{
    const double w = canvas.Width(), h = canvas.Height();
    canvas.FillPolygon({1, h * 0.3, w * 0.6, h * 0.3, w - 1, h / 2, w * 0.6, h * 0.7, 1, h * 0.7}, colour);
    canvas.FillCircle(w * 0.65, h / 2, 1.2, sc_white);
}

void Lines(PdCanvas& canvas, PdColour colour)
{
    const double w = canvas.Width(), h = canvas.Height();
    for (int i = 0; i < 3; ++i)
        canvas.FillRect(1, 2 + i * (h - 4) / 3.0, w - 1, 2 + i * (h - 4) / 3.0 + 2, colour);
}

void Link(PdCanvas& canvas, PdColour colour)
{
    const double w = canvas.Width(), h = canvas.Height();
    // On 14 x 13 both rings have radius 4.55 and their centres are 4.2 apart, so they overlap like
    // links of a chain.
    canvas.FillRing(w * 0.35, h / 2, h * 0.35, h * 0.35 - 1.6, colour);
    canvas.FillRing(w * 0.65, h / 2, h * 0.35, h * 0.35 - 1.6, colour);
}

// Draws one picture of the dialog set on a canvas of the size PdDialogImageFile gives. The number
// ranges repeat those of that function, so a change of numbering has to be made in both.
PdCanvas DrawDialogImage(std::size_t number)
{
    const PdEmbeddedImageFile size = PdDialogImageFile(number);
    PdCanvas canvas(size.width, size.height, sc_clear);
    const PdColour blue{40, 100, 200, 255};
    // The arrows go first: 1 and 2 would otherwise pass the button test that follows, and number -
    // 3 would wrap around, being unsigned.
    if (number == 1 || number == 2 || number == 69 || number == 70) {
        const bool enabled = number == 1 || number == 69;
        canvas.FillRoundedRect(1, 1, size.width - 1, size.height - 1, 5, enabled ? Lighter(blue, 0.8) : Lighter(sc_grey, 0.7));
        Chevron(canvas, number < 3, enabled ? blue : sc_grey);
    } else if (number <= 2 + 3 * sc_dialogToolBarButtonCount) {
        // Three numbers per panel: 47 gives 44 / 3 = 14 and remainder 2, the focus picture of
        // panel 14. The panel index is cast straight to PdToolBarSymbol_e, so that enum has to
        // follow the buttons' order. The preview set's TOOLBAR_IMG_ files are listed differently,
        // focus before select.
        const std::size_t panel = (number - 3) / 3;
        PdDrawToolBarButton(canvas, static_cast<PdToolBarSymbol_e>(panel), Hue(panel, sc_dialogToolBarButtonCount),
                            static_cast<int>((number - 3) % 3));
    } else if (number == 71) {
        Refresh(canvas, blue);
    } else if (number == 72) {
        Lines(canvas, sc_ink);
    } else if (number == 73) {
        Star(canvas, PdColour{230, 170, 20, 255});
    } else if (number == 74) {
        Tag(canvas, PdColour{200, 60, 60, 255});
    } else {
        Link(canvas, sc_ink);
    }
    return canvas;
}

// The start all names share followed by the end they all share: ZLEFTOUTSIDE, ZRIGHTOUTSIDE and
// ZTOPOUTSIDE give ZOUTSIDE.
std::string CommonName(const std::vector<std::string>& names)
{
    // Needs at least one name. The others are compared with this one, so start and end can begin
    // at its full length and only shrink.
    const std::string& first = names.front();
    std::size_t start = first.size(), end = first.size();
    for (const std::string& name : names) {
        // Both counts stop at the limits left by earlier names. With ZLEFTOUTSIDE first,
        // ZRIGHTOUTSIDE leaves start 1 and end 8, since both have a T before OUTSIDE; ZTOPOUTSIDE
        // then cuts end to 7.
        std::size_t s = 0, e = 0;
        while (s < start && s < name.size() && name[s] == first[s])
            ++s;
        while (e < end && e < name.size() && name[name.size() - 1 - e] == first[first.size() - 1 - e])
            ++e;
        start = s;
        end = e;
    }
    // When the two parts meet or overlap, the whole first name is returned. This is the usual case
    // of a file with one object: NO0 has start 3 and end 3, and without the test it would come out
    // as NO0NO0.
    return start + end >= first.size() ? first : first.substr(0, start) + first.substr(first.size() - end);
}

// --- The shifting, print-position and cut-mark previews' parts ----------------------------------
// These are composed on top of each other, so all but the sheets are transparent around what they
// show, and the marks lie where the cut-mark preview's geometry puts them on its 155 x 220 paper.

constexpr PdColour sc_mark{30, 30, 30, 255};
constexpr PdColour sc_frontArrow{40, 110, 210, 255};
constexpr PdColour sc_backArrow{230, 130, 30, 255};

// "APFT": an arrow of the portrait (P) or landscape (L) sheet, front (F) or back (B), pointing to the
// top, bottom, left or right. It lies in the margin around the sheet centred on the same canvas;
// the back's arrows nearer a corner than the front's, so that both show.
void ShiftArrow(PdCanvas& canvas, const std::string& name)
{
    // Reads name[1] to name[3] unchecked; DrawShiftingImage calls it for names of exactly four
    // characters. Anything but P, B and the letters of the switch counts as landscape, front and
    // right.
    const double w = canvas.Width(), h = canvas.Height();
    const bool portrait = name[1] == 'P', back = name[2] == 'B';
    // The sizes of the PORTRAIT and LANDSCAPE sheet pictures, RD109 and RD110. They have to stay
    // equal to the table, or the arrows no longer line up with the sheet's edges.
    const double sheetW = portrait ? 145 : 200, sheetH = portrait ? 200 : 145;
    const double left = (w - sheetW) / 2, top = (h - sheetH) / 2;
    const PdColour colour = back ? sc_backArrow : sc_frontArrow;
    // On the 246 x 322 canvas left is 50.5 and top 61, so an arrow is 37.9 long and, with the gap
    // of 6, ends about 6.6 pixels short of the canvas edge at the sides. Taking the smaller margin
    // gives all four directions the same length.
    const double along = back ? 0.22 : 0.5, reach = std::min(left, top) * 0.75, gap = 6;
    switch (name[3]) {
    case 'T': Arrow(canvas, left + sheetW * along, top - gap, left + sheetW * along, top - gap - reach, 5, colour); break;
    case 'B':
        Arrow(canvas, left + sheetW * along, top + sheetH + gap, left + sheetW * along, top + sheetH + gap + reach, 5,
              colour);
        break;
    case 'L': Arrow(canvas, left - gap, top + sheetH * along, left - gap - reach, top + sheetH * along, 5, colour); break;
    default:
        Arrow(canvas, left + sheetW + gap, top + sheetH * along, left + sheetW + gap + reach, top + sheetH * along, 5,
              colour);
        break;
    }
}

// Sorts names by form. Sheets are matched by their full name, so PORTRAITLINES passes on to the
// dashed frame; a name of no known form leaves the canvas clear.
void DrawShiftingImage(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (name == "PORTRAIT" || name == "LANDSCAPE") {
        BlankSheet(canvas, 0, 0, w - 3, h - 3);
    } else if (name.find("LINES") != std::string::npos) {
        // The image area, dashed, 9 pixels inside the sheet.
        for (double x = 9; x < w - 9; x += 8) {
            // Dashes of 4 pixels every 8, the last one cut at the frame's end if it would stick
            // out. At width 145 they start at 9, 17 and so on to 129.
            canvas.FillRect(x, 9, std::min(x + 4, w - 9), 10, accent);
            canvas.FillRect(x, h - 10, std::min(x + 4, w - 9), h - 9, accent);
        }
        for (double y = 9; y < h - 9; y += 8) {
            canvas.FillRect(9, y, 10, std::min(y + 4, h - 9), accent);
            canvas.FillRect(w - 10, y, w - 9, std::min(y + 4, h - 9), accent);
        }
    } else if (name.rfind("CONTENT_", 0) == 0) {
        // The margin shrinks with the page, 11.6 pixels on 145 x 200 and 3.2 on 40 x 55, and never
        // drops below one pixel.
        const double inset = std::max(1.0, std::min(w, h) * 0.08);
        PrintedPage(canvas, inset, inset, w - inset, h - inset, accent);
    } else if (name.size() == 4 && name[0] == 'A') {
        ShiftArrow(canvas, name);
    }
}

// The three pictures share the size 250 x 250 and use fractions of it, so they fit when laid over
// each other: the tray starts at y = 45, the grey sheet lies within it, and the arrow runs above
// it from 40 up to 7.5.
void DrawPrintPositionImage(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (name == "TRAY") {
        canvas.FillRoundedRect(w * 0.12, h * 0.18, w * 0.88, h * 0.92, 10, sc_lightGrey);
        canvas.FrameRoundedRect(w * 0.12, h * 0.18, w * 0.88, h * 0.92, 10, 2, sc_grey);
        canvas.FillRect(w * 0.16, h * 0.86, w * 0.84, h * 0.89, sc_grey);
        // The guides at the lead and the rear edge.
        canvas.FillRect(w * 0.18, h * 0.3, w * 0.2, h * 0.8, sc_ink);
        canvas.FillRect(w * 0.8, h * 0.3, w * 0.82, h * 0.8, sc_ink);
    } else if (name == "GRAY") {
        // Alpha 200 lets the tray show through the sheet.
        canvas.FillRect(w * 0.3, h * 0.28, w * 0.7, h * 0.82, PdColour{120, 120, 120, 200});
        canvas.FrameRoundedRect(w * 0.3, h * 0.28, w * 0.7, h * 0.82, 0, 1, sc_ink);
    } else {
        Arrow(canvas, w * 0.5, h * 0.16, w * 0.5, h * 0.03, 4, accent);
    }
}

// The page blocks of each content: on the paper the cut-mark preview draws its marks around.
void CutMarkPages(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    // Rows and columns of the blocks inside the one-up trim frame (34, 37) to (121, 183), except
    // where the marks' geometry fixes them (two, four and eight up).
    if (name == "2UPCONTENT") {
        // Blocks from 38 to 83 and from 138 to 183. These and the positions below are absolute
        // pixels, valid only on the 155 x 220 paper; the wide spaces between the blocks are where
        // the inner marks go.
        for (double top : {37.0, 137.0})
            PrintedPage(canvas, 35, top + 1, 121, top + 46, accent);
        return;
    }
    if (name == "4UPCONTENT") {
        for (double left : {35.0, 88.0})
            for (double top : {38.0, 131.0})
                PrintedPage(canvas, left, top, left + 32, top + 52, accent);
        return;
    }
    if (name == "8UPCONTENT") {
        for (double left : {35.0, 82.0})
            for (double top : {38.0, 78.0, 117.0, 157.0})
                PrintedPage(canvas, left, top, left + 38, top + 26, accent);
        return;
    }
    // The remaining layouts form an even grid; 1UPCONTENT matches none of the names and becomes
    // one row and one column.
    const int rows = name == "6UPCONTENT" ? 3 : name == "9UPCONTENT" ? 3 : name == "16UPCONTENT" ? 4 : 1;
    const int columns = name == "6UPCONTENT" ? 2 : name == "9UPCONTENT" ? 3 : name == "16UPCONTENT" ? 4 : 1;
    const double left = 35, top = 38, cellW = (121 - left) / columns, cellH = (183 - top) / rows;
    // Half the gap comes off each side of a cell. Sixteen up has cells of 21.5 x 36.25 and blocks
    // of 18.5 x 33.25; a single page has no gap and fills the whole area.
    const double gap = rows > 1 ? 3 : 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            PrintedPage(canvas, left + c * cellW + gap / 2, top + r * cellH + gap / 2, left + (c + 1) * cellW - gap / 2,
                        top + (r + 1) * cellH - gap / 2, accent);
}

// A top-left corner mark: the trim corner is the picture's bottom-right corner.
void CornerMark(PdCanvas& canvas, const std::string& name)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (name == "CORNER_TYPE2_TL") {  // trim and bleed lines
        // On 15 x 15 the lines end at 10, 5 pixels before the trim corner, so the two directions
        // do not cross. The second pair runs 4 pixels further out than the first.
        canvas.FillRect(0, h - 1, w - 5, h, sc_mark);
        canvas.FillRect(w - 1, 0, w, h - 5, sc_mark);
        canvas.FillRect(0, h - 5, w - 5, h - 4, sc_mark);
        canvas.FillRect(w - 5, 0, w - 4, h - 5, sc_mark);
    } else if (name == "CORNER_TYPE3_TL") {  // one angle reaching the corner
        canvas.FillRect(0, h - 1, w, h, sc_mark);
        canvas.FillRect(w - 1, 0, w, h, sc_mark);
    } else if (name == "CORNER_DEFAULT_TL") {
        canvas.FillRect(0, h - 1, w - 4, h, sc_grey);
        canvas.FillRect(w - 1, 0, w, h - 4, sc_grey);
    } else if (name == "CORNER_OFF") {
        // No corner marks: where the angle would be, only a faint dotted trace of it.
        for (double at = 1; at < w - 4; at += 3)
            canvas.FillRect(at, h - 1, at + 1.5, h, sc_lightGrey);
        for (double at = 1; at < h - 4; at += 3)
            canvas.FillRect(w - 1, at, w, at + 1.5, sc_lightGrey);
    } else {  // type 1: an angle short of the corner
        // Ends 4 pixels before the corner, at 11 of 15. Any name not listed above also gets this
        // mark, and the default mark has the same shape in grey.
        canvas.FillRect(0, h - 1, w - 4, h, sc_mark);
        canvas.FillRect(w - 1, 0, w, h - 4, sc_mark);
    }
}

void DrawCutMarkImage(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (name == "PAPER") {
        BlankSheet(canvas, 0, 0, w - 3, h - 3);
    } else if (name == "CENTER") {
        canvas.FillRing(w / 2, h / 2, w * 0.3, w * 0.3 - 1, sc_mark);
        // At the odd size of 15 the line covers exactly y = 7 to 8, one full pixel row; an even
        // size would spread it over two half rows.
        canvas.FillRect(0, h / 2 - 0.5, w, h / 2 + 0.5, sc_mark);
        canvas.FillRect(w / 2 - 0.5, 0, w / 2 + 0.5, h, sc_mark);
    } else if (name.size() > 7 && name.compare(name.size() - 7, 7, "CONTENT") == 0) {
        CutMarkPages(canvas, name, accent);
    } else {
        CornerMark(canvas, name);
    }
}

// The image shift of a perfect-bound cover: the open cover with its spine, the dashed image area,
// and the spine's content, printed or greyed out where it cannot be shifted.
void DrawPerfectBindShiftingImage(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (name == "PERFECTBIND") {
        BlankSheet(canvas, 0, 0, w - 3, h - 3);
        // The fold lines enclose x = 99 to 129 of the 230 pixels, 30 wide like the two spine
        // content pictures, which are drawn separately and have to match this strip.
        canvas.FillRect(w / 2 - 16, 1, w / 2 - 15, h - 4, sc_grey);
        canvas.FillRect(w / 2 + 13, 1, w / 2 + 14, h - 4, sc_grey);
    } else if (name == "PERFECTBINDLINES") {
        DashedFrame(canvas, 9, 9, w - 9, h - 9, 4, 1, accent);
    } else if (name == "CONTENT_SPINE_LINES") {
        for (double y = 14; y + 8 < h - 10; y += 12)
            canvas.FillRect(w / 2 - 2.5, y, w / 2 + 2.5, y + 8, Lighter(accent, 0.3));
    } else {  // CONTENT_SPINE_DISABLED
        canvas.FillRect(3, 3, w - 3, h - 3, Faded(sc_lightGrey, 0.8));
        // Diagonal hatching: each line starts at the left and rises as far as it runs. The loop
        // goes on past the bottom by the picture's width, because lines starting below the picture
        // still cross its lower right part.
        for (double y = 0; y < h + w; y += 7)
            canvas.Line(3, y, w - 3, y - (w - 6), 1, sc_grey);
    }
}

// Takes size and group from the object but chooses the drawing by name, which for a shared file is
// the common name and not the object's own suffix.
PdCanvas DrawPreviewImage(const PdEmbeddedImageObject& object, const std::string& name)
{
    const PdEmbeddedImageFile size = sc_previewImageFiles[object.file - 1];
    PdCanvas canvas(size.width, size.height, sc_clear);
    const std::string group = sc_previewImageGroups[object.group];
    const std::string& suffix = name;
    // One colour for the whole group: index 5 of 15 gives h = 2.0 and the green {45, 185, 45}.
    const PdColour accent = Hue(object.group, std::size(sc_previewImageGroups));
    const int w = size.width, h = size.height;
    // Groups are told apart by prefix text, not by index. A renamed prefix therefore drops to the
    // general case at the end unless it is changed here too.
    if (group == "SHIFTING_IMG_") {
        DrawShiftingImage(canvas, suffix, accent);
    } else if (group == "PRINTPOS_IMG_") {
        DrawPrintPositionImage(canvas, suffix, accent);
    } else if (group == "CUTMARKS_IMG_") {
        DrawCutMarkImage(canvas, suffix, accent);
    } else if (group == "MISC_IMG_") {
        if (suffix == "SUCCESS") {
            // w and h are whole numbers here, so the divisor has to be 2.0: at width 19 the centre
            // is 9.5, where w / 2 would give 9.
            canvas.FillCircle(w / 2.0, h / 2.0, h / 2.0 - 0.5, PdColour{40, 160, 70, 255});
            canvas.Line(w * 0.28, h * 0.52, w * 0.45, h * 0.7, 2.2, sc_white);
            canvas.Line(w * 0.45, h * 0.7, w * 0.74, h * 0.3, 2.2, sc_white);
        } else if (suffix == "FAILURE") {
            canvas.FillCircle(w / 2.0, h / 2.0, h / 2.0 - 0.5, PdColour{200, 40, 40, 255});
            canvas.Line(w * 0.32, h * 0.32, w * 0.68, h * 0.68, 2.2, sc_white);
            canvas.Line(w * 0.68, h * 0.32, w * 0.32, h * 0.68, 2.2, sc_white);
        } else if (suffix == "EXCLAMATION") {
            canvas.FillPolygon({w / 2.0, 0.5, w - 0.5, h - 0.5, 0.5, h - 0.5}, PdColour{240, 180, 20, 255});
            canvas.Line(w / 2.0, h * 0.35, w / 2.0, h * 0.65, 2, sc_ink);
            canvas.FillCircle(w / 2.0, h * 0.8, 1.2, sc_ink);
        } else {
            canvas.FillPolygon({2, h * 0.35, w - 2.0, h * 0.35, w / 2.0, h * 0.7}, sc_ink);
        }
    } else if (group == "BUTTON_IMG_") {
        // Uses the same helpers and colours as pictures 71 to 74 of the dialog set, so the icons
        // look alike in both.
        if (suffix == "REFRESH")
            Refresh(canvas, PdColour{40, 100, 200, 255});
        else if (suffix == "ALL")
            Lines(canvas, sc_ink);
        else if (suffix == "STAR")
            Star(canvas, PdColour{230, 170, 20, 255});
        else
            Tag(canvas, PdColour{200, 60, 60, 255});
    } else if (group == "PERFECTBINDSHIFTING_IMG_") {
        DrawPerfectBindShiftingImage(canvas, suffix, accent);
    } else if (group == "PRINTPREVIEW_IMG_" && suffix.size() == 3 && suffix[0] == 'N' && suffix[1] == 'O') {
        // A page number's digit.
        CentredText(canvas, suffix.substr(2), w / 2.0, h / 2.0, w, h, 5, sc_ink);
    } else {
        // Takes the groups without a branch of their own and the PRINTPREVIEW_IMG_ names that are
        // not digits. It receives ZOUTSIDE for the shared fold picture, a name that stands in no
        // table.
        PdDrawSettingPicture(canvas, group, suffix, accent);
    }
    return canvas;
}

PdCanvas DrawAboutImage()
{
    const PdEmbeddedImageFile size = sc_aboutImageFile;
    PdCanvas canvas(size.width, size.height, sc_white);
    for (int y = 0; y < size.height; ++y) {
        // t runs from 0 to just under 1, so the rows go from {20, 60, 170} towards {50, 100, 130}
        // and the casts stay within a byte. The rows cover the canvas, so bar and text have to be
        // drawn afterwards.
        const double t = y / double(size.height);
        canvas.FillRect(0, y, size.width, y + 1,
                        PdColour{static_cast<std::uint8_t>(20 + 30 * t), static_cast<std::uint8_t>(60 + 40 * t),
                                 static_cast<std::uint8_t>(170 - 40 * t), 255});
    }
    canvas.FillRect(0, 380, size.width, 390, PdColour{230, 230, 235, 255});
    canvas.Text(60, 120, "ORVANTI", 14, sc_white);
    canvas.Text(64, 240, "DRAVOPRESS X7700 / X7500", 5, PdColour{210, 225, 245, 255});
    canvas.Text(64, 300, "RX-310", 4, PdColour{210, 225, 245, 255});
    return canvas;
}

struct OutputFile {
    // Also serves as the end of the array's symbol and as the PNG file's name, so it may hold only
    // characters allowed in an identifier.
    std::string name;  // in the memory file system, without "XRC/"
    std::string bytes;
    // Points to a string literal and is not owned. It also decides whether the file is written out
    // as a PNG.
    const char* mimeType;
};

// Writes one line per object, not per file, so RD81 appears under three names.
std::string PreviewDocument()
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n";
    for (const PdEmbeddedImageObject& object : sc_previewImageObjects)
        out << "  <object class=\"wxImage\" name=\"" << sc_previewImageGroups[object.group] << object.suffix
            << "\">RD" << object.file << "</object>\n";
    out << "</resource>\n";
    return out.str();
}

// The bytes must not be empty: an array of unknown size with empty braces is not valid C++.
void WriteArray(std::ostream& out, const std::string& symbol, const std::string& bytes)
{
    out << "const unsigned char " << symbol << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 24 == 0)
            out << "\n";
        // The inner cast matters where char is signed: the first byte of a PNG, 137, would
        // otherwise be printed as 4294967177. The outer cast makes the stream write a number and
        // not a character.
        out << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ",";
    }
    out << "};\n";
}

void WriteSet(std::ostream& out, const std::string& setName, const std::vector<OutputFile>& files)
{
    // The arrays come before the table because its rows use sizeof on them. The sets share one
    // unnamed namespace; the prefixes DD and RD keep their symbols apart.
    for (const OutputFile& file : files)
        WriteArray(out, "sc_" + file.name, file.bytes);
    out << "const PdMemoryFile sc_" << setName << "Files[] = {\n";
    for (const OutputFile& file : files)
        out << "    {\"XRC/" << file.name << "\", sc_" << file.name << ", sizeof sc_" << file.name << ", \""
            << file.mimeType << "\"},\n";
    out << "};\n";
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps line-end translation from altering PNG bytes. A stream that failed to open
    // ignores the write and stays failed, so the result reports that as well.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <dialog layout document>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::ifstream dialogIn(argv[2], std::ios::binary);
    const std::string dialogDocument{std::istreambuf_iterator<char>(dialogIn), std::istreambuf_iterator<char>()};
    // The iterators read the stream's buffer directly and leave its state alone, so a failed
    // stream here means the file did not open. An empty document is refused too, since there would
    // be nothing to embed.
    if (!dialogIn || dialogDocument.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }

    std::vector<OutputFile> dialog, preview, about;
    for (std::size_t number = 1; number <= sc_dialogImageCount; ++number)
        dialog.push_back({"DD" + std::to_string(number), PdEncodePng(DrawDialogImage(number), true), "image/png"});
    // Becomes DD76, which relies on the loop having added exactly the pictures 1 to 75.
    dialog.push_back({"DD" + std::to_string(sc_dialogImageCount + 1), dialogDocument, "text/xml"});

    // A file is drawn once, named by what the names of the objects sharing it have in common.
    preview.resize(sc_previewImageCount);
    for (const PdEmbeddedImageObject& object : sc_previewImageObjects) {
        OutputFile& file = preview[object.file - 1];
        // Filled bytes mark a file as drawn: the second and third object of RD81 find entry 80
        // done and skip it.
        if (!file.bytes.empty())
            continue;
        // Collected in table order, so the current object's suffix is the first name, and a file
        // with one object is drawn under its own suffix.
        std::vector<std::string> names;
        for (const PdEmbeddedImageObject& other : sc_previewImageObjects)
            if (other.file == object.file)
                names.emplace_back(other.suffix);
        file = {"RD" + std::to_string(object.file), PdEncodePng(DrawPreviewImage(object, CommonName(names)), true),
                "image/png"};
    }
    // Added after the loop, so that it lands behind the 203 pictures as RD204 and cannot move the
    // entries while a reference to one is in use.
    preview.push_back({"RD" + std::to_string(sc_previewImageCount + 1), PreviewDocument(), "text/xml"});
    about.push_back({"AD1", PdEncodePng(DrawAboutImage(), false), "image/png"});

    // Cleared by a failed write and never set again. WriteFile stands on the left of && so that
    // the remaining files are still tried after a failure. The stream creates no directories, so
    // the output folder and its png subfolder must already exist.
    bool written = true;
    for (const std::vector<OutputFile>* set : {&dialog, &preview, &about})
        for (const OutputFile& file : *set)
            if (file.mimeType == std::string("image/png"))
                written = WriteFile(folder + "/png/" + file.name + ".png", file.bytes) && written;

    std::ostringstream source;
    source << "// Written by generate_resources; not to be edited.\n"
              "#include \"ui/app/embedded_resource_files.h\"\n\nnamespace {\n";
    WriteSet(source, "dialog", dialog);
    WriteSet(source, "preview", preview);
    // The about picture stands alone and needs no table, so only its array is written here; the
    // lines below describe it as a single PdMemoryFile.
    WriteArray(source, "sc_aboutPicture", about.front().bytes);
    // The names of the tables and of the about array are spelled out here and must match what
    // WriteSet and WriteArray were given. The set lengths come out as 76 and 204, pictures plus
    // layout document.
    source << "}  // namespace\n\n"
              "const PdResourceSet gc_dialogResourceSet{sc_dialogFiles, std::size(sc_dialogFiles)};\n"
              "const PdResourceSet gc_previewResourceSet{sc_previewFiles, std::size(sc_previewFiles)};\n"
              "const PdMemoryFile gc_aboutPicture{\"XRC/AD1\", sc_aboutPicture, sizeof sc_aboutPicture, \"image/png\"};\n";
    written = WriteFile(folder + "/embedded_resource_files.cpp", source.str()) && written;
    // Files already written are left in place; only the exit code 1 tells the build of the
    // failure, while 2 stands for wrong arguments.
    if (!written) {
        std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
