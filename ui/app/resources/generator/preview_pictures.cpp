#include "ui/app/resources/generator/preview_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace pd_pictures;

namespace {

constexpr PdColour sc_paperBack{236, 236, 240, 255};
constexpr PdColour sc_formColours[3] = {{40, 110, 210, 255}, {220, 120, 30, 255}, {150, 70, 190, 255}};

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// --- The page preview's parts -------------------------------------------------------------------

// The turned-up corner of a duplex sheet: the triangle the folded corner covers, at the corner the
// name gives (EDTR: the sheet's top right, its flap lying towards the bottom left).
void DuplexCorner(PdCanvas& canvas, const std::string& name)
{
    const double w = canvas.Width() - 1, h = canvas.Height() - 1;
    std::vector<double> flap;
    if (name == "EDTR")
        flap = {0, 0, w, h, 0, h};
    else if (name == "EDBR")
        flap = {0, 0, w, 0, 0, h};
    else if (name == "EDTL")
        flap = {w, 0, w, h, 0, h};
    else
        flap = {0, 0, w, 0, w, h};
    std::vector<double> shadow = flap;
    for (std::size_t i = 0; i < shadow.size(); ++i)
        shadow[i] = std::min(i % 2 == 0 ? w + 1 : h + 1, shadow[i] + 2);
    canvas.FillPolygon(shadow, sc_shadow);
    canvas.FillPolygon(flap, sc_paperBack);
    for (std::size_t i = 0; i < 6; i += 2)
        canvas.Line(flap[i], flap[i + 1], flap[(i + 2) % 6], flap[(i + 3) % 6], 1.2, sc_grey);
}

// Holes along a strip: 2, 3 or 4 round holes spaced as on an A4 sheet, or the many slots of a
// comb punch (0).
void PunchHoles(PdCanvas& canvas, int holes)
{
    const double w = canvas.Width(), h = canvas.Height();
    const bool across = w >= h;
    const double length = across ? w : h, thickness = across ? h : w, middle = length / 2;
    std::vector<double> at;
    if (holes == 2)
        at = {middle - 36, middle + 36};
    else if (holes == 3)
        at = {middle - 96, middle, middle + 96};
    else if (holes == 4)
        at = {middle - 107, middle - 36, middle + 36, middle + 107};
    for (double position : at) {
        const double cx = across ? position : w / 2, cy = across ? h / 2 : position;
        const double r = thickness * 0.3;
        canvas.FillCircle(cx + 0.6, cy + 0.6, r, sc_shadow);
        canvas.FillCircle(cx, cy, r, sc_steel);
        canvas.FillRing(cx, cy, r, r - 1, sc_grey);
    }
    if (holes == 0) {
        const double slot = thickness * 0.45;
        for (double position = 6; position + 3 <= length - 6; position += 8) {
            if (across)
                canvas.FillRect(position, h / 2 - slot / 2, position + 3, h / 2 + slot / 2, sc_steel);
            else
                canvas.FillRect(w / 2 - slot / 2, position, w / 2 + slot / 2, position + 3, sc_steel);
        }
    }
}

// One staple: a bar with darker ends, from (x0, y0) to (x1, y1).
void Staple(PdCanvas& canvas, double x0, double y0, double x1, double y1)
{
    canvas.Line(x0 + 0.7, y0 + 0.7, x1 + 0.7, y1 + 0.7, 2.6, sc_shadow);
    canvas.Line(x0, y0, x1, y1, 2.4, sc_steel);
    canvas.Line(x0, y0, x1, y1, 0.8, Lighter(sc_steel, 0.6));
}

// Staples along a strip: one slanted staple at one end ("S1..._L" at the left, "_R" at the right),
// or two or four straight ones along the middle at the spacing the name gives.
void StapleStrip(PdCanvas& canvas, const std::string& name)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (name[1] == '1') {
        const bool right = EndsWith(name, "_R");
        const double x = right ? w - 3 : 3, dx = right ? -9 : 9;
        Staple(canvas, x, h - 2.5, x + dx, 2.5);
        return;
    }
    const bool across = w >= h;
    const double length = across ? w : h, middle = length / 2, half = 11;
    std::vector<double> at;
    if (name[1] == '4')
        at = {middle - 95, middle - 32, middle + 32, middle + 95};
    else if (Contains(name, "NARROW"))
        at = {middle - 40, middle + 40};
    else if (Contains(name, "WIDE"))
        at = {middle - 95, middle + 95};
    else
        at = {middle - 65, middle + 65};
    for (double position : at) {
        if (across)
            Staple(canvas, position - half, h / 2, position + half, h / 2);
        else
            Staple(canvas, w / 2, position - half, w / 2, position + half);
    }
}

// Rings of a ring binding along a strip.
void BindingRings(PdCanvas& canvas)
{
    const double w = canvas.Width(), h = canvas.Height();
    const bool across = w >= h;
    const double length = across ? w : h, thickness = across ? h : w;
    for (double position = 8; position + 4 <= length - 4; position += 10) {
        const double cx = across ? position : w / 2, cy = across ? h / 2 : position;
        canvas.FillRing(cx, cy, thickness * 0.42, thickness * 0.42 - 1.6, sc_steel);
    }
}

void Scissors(PdCanvas& canvas)
{
    const double pivotX = 24, pivotY = 20;
    canvas.FillPolygon({pivotX - 2, pivotY + 2, 42, 3, pivotX + 2, pivotY + 2}, sc_steel);
    canvas.FillPolygon({pivotX - 2, pivotY - 1, 43, 15, pivotX - 1, pivotY + 3}, Lighter(sc_steel, 0.25));
    canvas.Line(pivotX, pivotY, 13, 30, 2.5, sc_red);
    canvas.Line(pivotX, pivotY, 21, 35, 2.5, sc_red);
    canvas.FillRing(10, 33, 6, 3.8, sc_red);
    canvas.FillRing(19, 39, 5, 2.8, sc_red);
    canvas.FillCircle(pivotX, pivotY, 1.6, sc_ink);
}

void DrawPrintPreviewPart(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (name == "PORTRAIT" || name == "LANDSCAPE") {
        BlankSheet(canvas, 0, 0, w - 3, h - 3);
    } else if (name.rfind("TARGET", 0) == 0) {
        // The ground the three sheets are stacked on: nothing of its own shows.
    } else if (name.size() == 4 && name.rfind("ED", 0) == 0) {
        DuplexCorner(canvas, name);
    } else if (name.rfind("CONTENT_", 0) == 0) {
        const double inset = std::max(1.0, std::min(w, h) * 0.04);
        PrintedPage(canvas, inset, inset, w - inset, h - inset, accent);
    } else if (name[0] == 'P' && name.size() >= 5 && name[1] >= '0' && name[1] <= '9') {
        PunchHoles(canvas, name[1] == '1' ? 0 : name[1] - '0');
    } else if (name[0] == 'S' && name[1] >= '0' && name[1] <= '9') {
        StapleStrip(canvas, name);
    } else if (name.rfind("RB", 0) == 0) {
        BindingRings(canvas);
    } else if (name == "SCISSORS") {
        Scissors(canvas);
    }
}

// --- Poster, collation --------------------------------------------------------------------------

// A picture printed over a two by two grid of sheets: OFF on one sheet; CENTRAL across the sheets'
// meeting point; PARTIAL only the top-left part of the picture; DIVIDED on sheets apart;
// CENTRALDIVIDED the picture centred over sheets apart.
void Poster(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (name == "OFF") {
        BlankSheet(canvas, 14, 8, w - 17, h - 9);
        Landscape(canvas, 18, 14, w - 21, h - 24, accent);
        return;
    }
    const bool apart = Contains(name, "DIVIDED");
    const double gap = apart ? 4 : 1, left = 4, top = 4, size = (w - 11 - gap) / 2;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const double x = left + column * (size + gap), y = top + row * (size + gap);
            BlankSheet(canvas, x, y, x + size, y + size);
        }
    // The picture over the whole grid, or its part; each sheet shows what lies on it.
    const double pictureLeft = name == "PARTIAL" ? left + 3 : left + 4;
    const double pictureRight = name == "PARTIAL" ? left + size * 1.35 : left + 2 * size + gap - 4;
    const double pictureBottom = name == "PARTIAL" ? top + size * 1.35 : top + 2 * size + gap - 4;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const double x = left + column * (size + gap), y = top + row * (size + gap);
            PdCanvas piece(static_cast<int>(w), static_cast<int>(h), sc_clear);
            Landscape(piece, pictureLeft, top + 4, pictureRight, pictureBottom, accent);
            const std::vector<std::uint8_t>& pixels = piece.Pixels();
            for (int py = static_cast<int>(y + 1); py < static_cast<int>(y + size - 1); ++py)
                for (int px = static_cast<int>(x + 1); px < static_cast<int>(x + size - 1); ++px) {
                    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * piece.Width() + px) * 4];
                    if (p[3] != 0)
                        canvas.FillRect(px, py, px + 1, py + 1, PdColour{p[0], p[1], p[2], p[3]});
                }
        }
    if (name == "CENTRALDIVIDED") {
        const double cx = left + size + gap / 2, cy = top + size + gap / 2;
        canvas.FillRing(cx, cy, 7, 5.5, sc_red);
        canvas.FillCircle(cx, cy, 1.5, sc_red);
    }
}

// A small sheet with its page number.
void NumberedSheet(PdCanvas& canvas, double left, double top, int number, PdColour accent)
{
    BlankSheet(canvas, left, top, left + 16, top + 22);
    canvas.FillRect(left + 2, top + 2, left + 14, top + 4, Lighter(accent, 0.3));
    const std::string digit(1, static_cast<char>('0' + number));
    canvas.Text(static_cast<int>(left + 6), static_cast<int>(top + 9), digit, 1, sc_ink);
}

// Sorted sets (1 2 3, 1 2 3) or pages grouped by number (1 1, 2 2, 3 3).
void Collation(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double top = 12;
    if (name == "GROUP") {
        for (int group = 0; group < 3; ++group)
            for (int copy = 0; copy < 2; ++copy)
                NumberedSheet(canvas, 6 + group * 34 + copy * 7, top - copy * 4 + 4, group + 1, accent);
        return;
    }
    for (int set = 0; set < 2; ++set)
        for (int page = 2; page >= 0; --page)
            NumberedSheet(canvas, 8 + set * 52 + page * 9, top - page * 3 + 6, page + 1, accent);
}

// --- Folds --------------------------------------------------------------------------------------

// The sheet seen from its edge along the points (in the unit square, mapped into the picture), its
// printed side drawn in the accent inside or outside the folds.
void FoldedPaper(PdCanvas& canvas, std::vector<double> xy, bool printedInside, PdColour accent,
                 double left, double top, double right, double bottom)
{
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        xy[i] = left + xy[i] * (right - left);
        xy[i + 1] = top + xy[i + 1] * (bottom - top);
    }
    // The printed face is one side of the sheet all along: the side of the first panel facing the
    // middle of the folded sheet when printed inside.
    double cx = 0, cy = 0;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        cx += xy[i];
        cy += xy[i + 1];
    }
    cx /= static_cast<double>(xy.size() / 2);
    cy /= static_cast<double>(xy.size() / 2);
    const double dx = xy[2] - xy[0], dy = xy[3] - xy[1], length = std::sqrt(dx * dx + dy * dy);
    const double nx = -dy / length, ny = dx / length;
    const bool middleOnLeft = (cx - xy[0]) * nx + (cy - xy[1]) * ny > 0;
    const double side = (middleOnLeft == printedInside) ? 1.0 : -1.0;
    // Each panel's printed face, a thin line beside it, short of the folds.
    for (std::size_t i = 0; i + 3 < xy.size(); i += 2) {
        const double sx = xy[i + 2] - xy[i], sy = xy[i + 3] - xy[i + 1], sl = std::sqrt(sx * sx + sy * sy);
        if (sl <= 0)
            continue;
        const double ux = sx / sl, uy = sy / sl, ox = -uy * side * 2.3, oy = ux * side * 2.3;
        canvas.Line(xy[i] + ox + ux * 2, xy[i + 1] + oy + uy * 2, xy[i + 2] + ox - ux * 2, xy[i + 3] + oy - uy * 2, 2.2,
                    accent);
    }
    Polyline(canvas, xy, 2.2, sc_ink);
}

// Staples on the spine of a closed booklet seen from the front.
void StapledBooklet(PdCanvas& canvas, int staples, bool printedOutside, PdColour accent, double left, double top,
                    double right, double bottom)
{
    BlankSheet(canvas, left, top, right, bottom, printedOutside ? Lighter(accent, 0.55) : sc_white);
    if (printedOutside)
        TextLines(canvas, left + 3, top + 3, right - 3, bottom - 3, accent);
    canvas.FillRect(left, top, left + 2, bottom, sc_grey);
    const double h = bottom - top;
    for (int i = 0; i < staples; ++i) {
        const double y = top + h * (i + 1) / (staples + 1);
        Staple(canvas, left - 2, y, left + 7, y);
    }
}

void Fold(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double w = canvas.Width(), h = canvas.Height();
    const bool inside = EndsWith(name, "INSIDE");
    const double left = 16, top = 14, right = w - 16, bottom = h - 14;
    if (name == "NOFOLD") {
        BlankSheet(canvas, w / 2 - 24, 8, w / 2 + 21, h - 11);
        TextLines(canvas, w / 2 - 24, 8, w / 2 + 21, h - 11, accent);
        return;
    }
    const std::vector<double> vee = {0.95, 0.15, 0.05, 0.5, 0.95, 0.85};
    if (Contains(name, "STAPLE")) {
        const int staples = name[0] == '4' ? 4 : 2;
        for (int sheet = 0; sheet < 3; ++sheet) {
            const double d = sheet * 0.06;
            FoldedPaper(canvas, {0.95, 0.15 + d, 0.05 + d * 1.6, 0.5, 0.95, 0.85 - d}, inside, accent, left - 6, top,
                        w * 0.5, bottom);
        }
        StapledBooklet(canvas, staples, !inside, accent, w * 0.6, 9, w - 12, h - 10);
        return;
    }
    if (name == "TWOINSIDE" || name == "TWOOUTSIDE") {
        FoldedPaper(canvas, vee, inside, accent, left, top, right, bottom);
        return;
    }
    if (name.rfind("HALF", 0) == 0) {
        for (int sheet = 0; sheet < 3; ++sheet) {
            const double d = sheet * 0.07;
            FoldedPaper(canvas, {0.95, 0.15 + d, 0.05 + d * 1.5, 0.5, 0.95, 0.85 - d}, inside, accent, left, top,
                        right, bottom);
        }
        return;
    }
    const std::vector<double> letter = {0.05, 0.82, 0.95, 0.82, 0.95, 0.18, 0.05, 0.18, 0.05, 0.5, 0.85, 0.5};
    if (name.rfind("LETTER", 0) == 0) {
        FoldedPaper(canvas, letter, inside, accent, left, top, right, bottom);
        return;
    }
    if (name.rfind("MULTILETTER", 0) == 0) {
        for (int sheet = 0; sheet < 2; ++sheet) {
            const double d = sheet * 0.09;
            FoldedPaper(canvas, {0.05 + d * 0.4, 0.82 - d, 0.95 - d * 0.4, 0.82 - d, 0.95 - d * 0.4, 0.18 + d,
                                 0.05 + d * 0.4, 0.18 + d, 0.05 + d * 0.4, 0.5, 0.85 - d, 0.5},
                        inside, accent, left, top, right, bottom);
        }
        return;
    }
    if (name == "ZOUTSIDE") {
        FoldedPaper(canvas, {0.05, 0.82, 0.95, 0.82, 0.95, 0.5, 0.05, 0.5, 0.05, 0.18, 0.95, 0.18}, inside, accent,
                    left, top, right, bottom);
        return;
    }
    if (name == "ZLEFTINSIDE") {
        FoldedPaper(canvas, {0.95, 0.82, 0.05, 0.82, 0.05, 0.5, 0.95, 0.5, 0.95, 0.18, 0.45, 0.18}, inside, accent,
                    left, top, right, bottom);
        return;
    }
    if (name == "ZRIGHTINSIDE") {
        FoldedPaper(canvas, {0.05, 0.82, 0.95, 0.82, 0.95, 0.5, 0.05, 0.5, 0.05, 0.18, 0.55, 0.18}, inside, accent,
                    left, top, right, bottom);
        return;
    }
    if (name == "ZTOPINSIDE") {
        // Folded across the sheet's height: the panels stand upright.
        FoldedPaper(canvas, {0.3, 0.95, 0.3, 0.05, 0.5, 0.05, 0.5, 0.95, 0.7, 0.95, 0.7, 0.45}, inside, accent, left,
                    top, right, bottom);
        return;
    }
    if (name.rfind("ZIGZAG", 0) == 0) {
        FoldedPaper(canvas, {0.02, 0.85, 0.22, 0.15, 0.42, 0.85, 0.62, 0.15, 0.82, 0.85, 0.98, 0.3}, inside, accent,
                    left, top, right, bottom);
        return;
    }
    if (name.rfind("DOUBLEPARALLEL", 0) == 0) {
        FoldedPaper(canvas, {0.9, 0.4, 0.08, 0.4, 0.08, 0.18, 0.95, 0.18, 0.95, 0.82, 0.08, 0.82, 0.08, 0.6, 0.9, 0.6},
                    inside, accent, left, top, right, bottom);
        return;
    }
    if (name.rfind("GATE", 0) == 0) {
        FoldedPaper(canvas, {0.46, 0.3, 0.05, 0.3, 0.05, 0.75, 0.95, 0.75, 0.95, 0.3, 0.54, 0.3}, inside, accent, left,
                    top, right, bottom);
        return;
    }
}

// --- Covers -------------------------------------------------------------------------------------

// The cover of the job's front (…F, the wider picture) or back (…B): OFF no cover sheet, only the
// job's first or last page; BLANK a coloured cover sheet; PRINTED one printed on; DUPLEX its
// corner turned to show the back printed too (blank for a blank cover); PI the sheet coming from
// the post inserter, drawn as the inserter's tray under it (with a tray's cover too, both sheets).
void Cover(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double w = canvas.Width(), h = canvas.Height();
    const bool front = EndsWith(name, "F");
    const bool fromInserter = Contains(name, "PI");
    const bool duplex = Contains(name, "DUPLEX");
    const bool printed = name.rfind("PRINTED", 0) == 0;
    // A cover only from the inserter still covers the job, blank.
    const bool cover = name.rfind("OFF", 0) != 0 || fromInserter;
    // The pair is shown side by side, front first: its outer margins match, so that it stands centred.
    const double left = front ? 4 : 5, right = w - 8, top = 14, bottom = fromInserter ? h - 34 : h - 12;
    // The job's pages behind the cover.
    BlankSheet(canvas, left + (front ? 4 : -2), top - 5, right + (front ? 2 : -4), bottom - 5);
    const PdColour coverPaper = Lighter(accent, 0.7);
    // A cover from the inserter over one from a tray: the inserter's lies outermost, offset.
    const bool twoCovers = fromInserter && name.rfind("OFF", 0) != 0;
    if (twoCovers)
        BlankSheet(canvas, left - 3, top + 4, right - 3, bottom + 4, Lighter(accent, 0.45));
    BlankSheet(canvas, left, top, right, bottom, cover ? coverPaper : sc_white);
    if (!cover || printed)
        TextLines(canvas, left, top, right, bottom, cover ? sc_ink : Lighter(sc_ink, 0.3));
    if (duplex) {
        // The corner turned up at the bottom right, its back printed unless the cover is blank.
        const double size = (right - left) * 0.38;
        canvas.FillPolygon({right - size, bottom, right, bottom - size, right, bottom}, sc_white);
        const PdColour back = cover ? Lighter(accent, 0.35) : sc_paperBack;
        canvas.FillPolygon({right - size, bottom, right, bottom - size, right - size, bottom - size}, back);
        canvas.Line(right - size, bottom, right, bottom - size, 1, sc_grey);
        if (!cover || printed)
            for (double d = 4; d < size * 0.7; d += 4)
                canvas.FillRect(right - size + 2, bottom - size + d, right - size + size * 0.8 - d, bottom - size + d + 1.2,
                                sc_ink);
    }
    if (fromInserter) {
        // The post inserter's tray, feeding the cover in.
        const double trayTop = h - 22;
        canvas.FillRoundedRect(left - 2, trayTop, right + 2, h - 4, 3, sc_lightGrey);
        canvas.FrameRoundedRect(left - 2, trayTop, right + 2, h - 4, 3, 1.2, sc_grey);
        canvas.FillRect(left + 3, trayTop + 4, right - 3, trayTop + 7, coverPaper);
        Arrow(canvas, (left + right) / 2, trayTop + 2, (left + right) / 2, bottom + 2, 2.4, sc_blue);
    }
}

// --- Perfect binding ----------------------------------------------------------------------------

// The cover laid open: back, spine and front; 1IN1 one page printed across the whole cover, 2IN1 a
// page on the back and one on the front, 3IN1 the spine printed too; DPLX the inside printed as
// well (a corner turned up); UNPRINTET the cover left blank; EMPTY no perfect binding.
void PerfectBinding(PdCanvas& canvas, const std::string& name, PdColour accent)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (name == "EMPTY") {
        DashedFrame(canvas, 12, 8, w - 12, h - 8, 3, 1.2, sc_grey);
        canvas.FillRect(18, 8, 19.2, h - 8, sc_grey);
        return;
    }
    const double top = 24, bottom = h - 24, spineLeft = w / 2 - 11, spineRight = w / 2 + 11;
    const double left = 10, right = w - 13;
    const PdColour paper = Lighter(accent, 0.6);
    BlankSheet(canvas, left, top, right, bottom, paper);
    canvas.FillRect(spineLeft, top, spineLeft + 1, bottom, sc_grey);
    canvas.FillRect(spineRight, top, spineRight + 1, bottom, sc_grey);
    if (name.rfind("1IN1", 0) == 0) {
        Landscape(canvas, left + 6, top + 6, right - 6, bottom - 6, accent);
    } else if (name.rfind("2IN1", 0) == 0 || name.rfind("3IN1", 0) == 0) {
        PrintedPage(canvas, left + 6, top + 6, spineLeft - 6, bottom - 6, accent);
        PrintedPage(canvas, spineRight + 6, top + 6, right - 6, bottom - 6, accent);
        if (name[0] == '3')
            for (double y = top + 10; y < bottom - 14; y += 8)
                canvas.FillRect(w / 2 - 2, y, w / 2 + 2, y + 5, accent);
    }
    if (EndsWith(name, "DPLX")) {
        const double size = 34;
        canvas.FillPolygon({right - size, bottom, right, bottom - size, right, bottom}, sc_white);
        canvas.FillPolygon({right - size, bottom, right, bottom - size, right - size, bottom - size}, sc_paperBack);
        canvas.Line(right - size, bottom, right, bottom - size, 1, sc_grey);
        for (double d = 5; d < size * 0.75; d += 5)
            canvas.FillRect(right - size + 3, bottom - size + d, right - d - 2, bottom - size + d + 1.5, accent);
    }
}

// --- Forms --------------------------------------------------------------------------------------

// A row of the job's pages with the form's pages laid over them: NONE no form; ONCE1 to ONCE3 a
// form of that many pages over the first pages only, ONCEN over the first N; REPEAT1 a one-page
// form on every page, REPEAT2 a two-page form over every two.
void Forms(PdCanvas& canvas, const std::string& name)
{
    const double h = canvas.Height();
    const int pages = 5;
    const double pageW = 24, pageH = 34, step = 29, top = (h - pageH) / 2 - 4;
    int overlaid = 0, formPages = 1;
    if (name.rfind("ONCE", 0) == 0) {
        formPages = name[4] == 'N' ? 3 : name[4] - '0';
        overlaid = name[4] == 'N' ? 4 : formPages;
    } else if (name.rfind("REPEAT", 0) == 0) {
        formPages = name[6] - '0';
        overlaid = pages;
    }
    for (int page = 0; page < pages; ++page) {
        const double left = 6 + page * step;
        BlankSheet(canvas, left, top, left + pageW, top + pageH);
        TextLines(canvas, left, top + pageH * 0.35, left + pageW, top + pageH, sc_grey);
        if (page < overlaid) {
            // The form's page: a frame with its heading band.
            const PdColour colour = sc_formColours[page % formPages];
            canvas.FrameRoundedRect(left + 2, top + 2, left + pageW - 2, top + pageH - 2, 1, 1.4, colour);
            canvas.FillRect(left + 2, top + 2, left + pageW - 2, top + 8, Faded(colour, 0.8));
        }
    }
    if (name == "ONCEN")
        for (int dot = 0; dot < 3; ++dot)
            canvas.FillCircle(6 + 3 * step + pageW / 2 - 5 + dot * 5, top + pageH + 7, 1.3, sc_ink);
}

// --- The keychain button ------------------------------------------------------------------------

// A key with a sign beside it: what is kept in the keychain (USERAUTH a user, ACCOUNTTRACK an
// account's tally, AUTOPRINT a printer) or the state of the look-up (QUERY, FOUND, NOTFOUND, OK,
// ADDKEY), the selected forms on a pressed face.
void KeychainState(PdCanvas& canvas, const std::string& name)
{
    const double w = canvas.Width(), h = canvas.Height();
    const bool selected = EndsWith(name, "SELECTED");
    canvas.FillRoundedRect(1, 1, w - 1, h - 1, 7, selected ? Lighter(sc_blue, 0.55) : PdColour{246, 246, 248, 255});
    canvas.FrameRoundedRect(1, 1, w - 1, h - 1, 7, 1.2, selected ? sc_blue : sc_grey);
    Key(canvas, 7, h / 2 - 7, w * 0.55, h / 2 + 7, PdColour{190, 145, 30, 255});
    const double cx = w * 0.76, cy = h / 2;
    if (name == "USERAUTH") {
        Person(canvas, cx, cy - 11, 22, sc_blue);
    } else if (name == "ACCOUNTTRACK") {
        for (int bar = 0; bar < 3; ++bar)
            canvas.FillRect(cx - 8 + bar * 6, cy + 9 - (bar + 1) * 5.5, cx - 4 + bar * 6, cy + 9, sc_blue);
    } else if (name == "AUTOPRINT") {
        Printer(canvas, cx - 10, cy - 9, cx + 10, cy + 9, sc_ink);
    } else if (name.rfind("QUERY", 0) == 0) {
        QuestionMark(canvas, cx, cy, 20, 2.6, sc_blue);
    } else if (name == "FOUND" || name == "OK") {
        if (name == "FOUND")
            canvas.FillCircle(cx, cy, 9, Lighter(sc_green, 0.7));
        Tick(canvas, cx, cy, 14, 3, sc_green);
    } else if (name == "NOTFOUND") {
        Cross(canvas, cx, cy, 12, 3, sc_red);
    } else if (name.rfind("ADDKEY", 0) == 0) {
        Plus(canvas, cx, cy, 16, 3.2, sc_green);
    }
}

// --- The tool bar's symbols ---------------------------------------------------------------------

// A sheet of the symbols: white with a darker edge, on the button's coloured face.
void SymbolSheet(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour edge)
{
    canvas.FillRect(left, top, right, bottom, sc_white);
    canvas.FrameRoundedRect(left, top, right, bottom, 0, 1.2, edge);
}

void ToolBarSymbol(PdCanvas& canvas, PdToolBarSymbol_e symbol, PdColour ink)
{
    // The symbols stand in the square (15, 15) to (43, 43) of the 58 x 58 button.
    const double l = 16, t = 14, r = 42, b = 43, cx = 29, cy = 29;
    switch (symbol) {
    case ToolBarSymbol_General:  // three sliders
        for (int i = 0; i < 3; ++i) {
            const double y = t + 5 + i * 9;
            canvas.FillRect(l, y - 1, r, y + 1, sc_white);
            canvas.FillCircle(l + 6 + ((i * 11) % 17), y, 3.2, ink);
            canvas.FillRing(l + 6 + ((i * 11) % 17), y, 3.2, 1.8, sc_white);
        }
        break;
    case ToolBarSymbol_Layout:  // four pages on one sheet
        SymbolSheet(canvas, l + 2, t, r - 2, b, ink);
        for (int i = 0; i < 4; ++i) {
            const double x = l + 5 + (i % 2) * 10.5, y = t + 4 + (i / 2) * 13;
            canvas.FillRect(x, y, x + 8, y + 10, Lighter(ink, 0.45));
        }
        break;
    case ToolBarSymbol_Finishing:  // a stapled corner
        SymbolSheet(canvas, l + 4, t + 3, r, b, ink);
        SymbolSheet(canvas, l, t, r - 4, b - 3, ink);
        Staple(canvas, l + 3, t + 11, l + 11, t + 3);
        break;
    case ToolBarSymbol_Fold:  // a sheet folded in three, seen from its edge
        Polyline(canvas, {l, b - 4, r, b - 4, r, cy, l, cy, l, t + 4, r, t + 4}, 4.5, sc_white);
        Polyline(canvas, {l, b - 4, r, b - 4, r, cy, l, cy, l, t + 4, r, t + 4}, 1.5, ink);
        break;
    case ToolBarSymbol_FoldAndFinishing:  // a folded sheet stapled at its fold
        Polyline(canvas, {r, t + 3, l + 4, cy, r, b - 3}, 4.5, sc_white);
        Polyline(canvas, {r, t + 3, l + 4, cy, r, b - 3}, 1.5, ink);
        Staple(canvas, l + 4, cy - 8, l + 4, cy + 8);
        break;
    case ToolBarSymbol_Paper:  // a tray of paper
        for (int i = 2; i >= 0; --i)
            SymbolSheet(canvas, l + 2 + i * 2, t + i * 3, r - 4 + i * 2, t + 18 + i * 3, ink);
        canvas.FillRoundedRect(l - 1, t + 19, r + 1, b, 3, sc_white);
        canvas.FrameRoundedRect(l - 1, t + 19, r + 1, b, 3, 1.2, ink);
        canvas.FillRect(cx - 5, t + 25, cx + 5, t + 27, ink);
        break;
    case ToolBarSymbol_Cover:  // a book's cover over its pages
        SymbolSheet(canvas, l + 5, t + 2, r, b, ink);
        canvas.FillRect(l, t, r - 5, b - 2, sc_white);
        canvas.FillRect(l, t, r - 5, b - 2, Faded(ink, 0.35));
        canvas.FrameRoundedRect(l, t, r - 5, b - 2, 0, 1.2, ink);
        canvas.FillRect(l + 4, t + 6, r - 9, t + 9, sc_white);
        break;
    case ToolBarSymbol_PerfectBinding:  // a bound book from its spine side
        canvas.FillRect(l, t + 2, r, b - 2, sc_white);
        canvas.FrameRoundedRect(l, t + 2, r, b - 2, 0, 1.2, ink);
        canvas.FillRect(l, t + 2, l + 7, b - 2, ink);
        for (double y = t + 8; y < b - 6; y += 5)
            canvas.FillRect(l + 10, y, r - 3, y + 1.2, Lighter(ink, 0.4));
        break;
    case ToolBarSymbol_TraysPps:  // pages, one of them from another tray
        for (int i = 0; i < 3; ++i)
            SymbolSheet(canvas, l + i * 5, t + i * 4, l + 16 + i * 5, t + 22 + i * 4, ink);
        canvas.FillRect(l + 11, t + 9, l + 25, t + 29, Lighter(sc_amber, 0.2));
        canvas.FrameRoundedRect(l + 11, t + 9, l + 25, t + 29, 0, 1.2, ink);
        Arrow(canvas, r + 2, b - 4, r - 8, b - 4, 2, sc_white);
        break;
    case ToolBarSymbol_TabsPps:  // tab sheets between pages
        for (int i = 0; i < 3; ++i) {
            const double y = t + 2 + i * 8;
            SymbolSheet(canvas, l, y, r - 6, y + 16, ink);
            canvas.FillRect(r - 6, y + 2 + i * 4, r, y + 7 + i * 4, i == 1 ? sc_amber : sc_white);
            canvas.FrameRoundedRect(r - 6, y + 2 + i * 4, r, y + 7 + i * 4, 0, 1, ink);
        }
        break;
    case ToolBarSymbol_TabSettings:  // one tab sheet with its tab's text
        SymbolSheet(canvas, l, t, r - 7, b, ink);
        canvas.FillRect(r - 7, t + 8, r, t + 22, sc_amber);
        canvas.FrameRoundedRect(r - 7, t + 8, r, t + 22, 0, 1.2, ink);
        for (double y = t + 10; y < t + 21; y += 3)
            canvas.FillRect(r - 5, y, r - 2, y + 1.2, ink);
        break;
    case ToolBarSymbol_Color:  // three overlapping inks
        canvas.FillCircle(cx, cy - 5, 8, PdColour{0, 174, 239, 200});
        canvas.FillCircle(cx - 6, cy + 5, 8, PdColour{236, 0, 140, 200});
        canvas.FillCircle(cx + 6, cy + 5, 8, PdColour{255, 230, 0, 210});
        break;
    case ToolBarSymbol_ColorManagement:  // a colour wheel
        for (int i = 0; i < 6; ++i) {
            static const PdColour sc_wheel[6] = {{230, 60, 60, 255},  {240, 200, 40, 255}, {70, 180, 80, 255},
                                                 {40, 190, 210, 255}, {50, 90, 210, 255},  {190, 60, 190, 255}};
            const double a0 = i * 3.14159265358979 / 3, a1 = (i + 1) * 3.14159265358979 / 3;
            canvas.FillPolygon({cx, cy, cx + 13 * std::cos(a0), cy + 13 * std::sin(a0), cx + 13 * std::cos((a0 + a1) / 2),
                                cy + 13 * std::sin((a0 + a1) / 2), cx + 13 * std::cos(a1), cy + 13 * std::sin(a1)},
                               sc_wheel[i]);
        }
        canvas.FillCircle(cx, cy, 4.5, sc_white);
        break;
    case ToolBarSymbol_Zekt:  // a colour target checked
        canvas.FillRing(cx - 2, cy, 12, 9, sc_white);
        canvas.FillRing(cx - 2, cy, 6.5, 3.5, sc_white);
        canvas.FillCircle(r - 3, b - 5, 7, sc_green);
        Tick(canvas, r - 3, b - 5, 8, 2, sc_white);
        break;
    case ToolBarSymbol_Screen:  // halftone dots growing
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                canvas.FillCircle(l + 3 + column * 7, t + 4 + row * 7.5, 0.8 + (row + column) * 0.45, sc_white);
        break;
    case ToolBarSymbol_Forms:  // a form's frame over a page
        SymbolSheet(canvas, l + 2, t, r - 2, b, ink);
        canvas.FrameRoundedRect(l + 5, t + 3, r - 5, b - 3, 0, 1.4, sc_blue);
        canvas.FillRect(l + 5, t + 3, r - 5, t + 9, Faded(sc_blue, 0.7));
        canvas.FillRect(l + 5, cy, r - 5, cy + 1.2, sc_blue);
        break;
    case ToolBarSymbol_Shifting:  // the image moved on its page
        SymbolSheet(canvas, l + 2, t, r - 2, b, ink);
        canvas.FillRect(l + 8, t + 8, r - 4, b - 4, Lighter(ink, 0.45));
        Arrow(canvas, l + 8, cy + 3, r + 3, cy + 3, 2.2, sc_red);
        break;
    case ToolBarSymbol_Marks:  // crop marks around a page
        canvas.FillRect(l + 6, t + 6, r - 6, b - 6, sc_white);
        for (int corner = 0; corner < 4; ++corner) {
            const double x = corner % 2 == 0 ? l + 5 : r - 5, y = corner < 2 ? t + 5 : b - 5;
            const double sx = corner % 2 == 0 ? -1 : 1, sy = corner < 2 ? -1 : 1;
            canvas.Line(x + sx * 2, y, x + sx * 8, y, 1.6, sc_white);
            canvas.Line(x, y + sy * 2, x, y + sy * 8, 1.6, sc_white);
        }
        break;
    case ToolBarSymbol_PostProcessing:  // a rubber stamp
        canvas.FillRoundedRect(cx - 4, t, cx + 4, t + 12, 3, sc_white);
        canvas.FillRect(cx - 2.5, t + 12, cx + 2.5, t + 19, sc_white);
        canvas.FillRoundedRect(l + 1, t + 19, r - 1, t + 25, 2, sc_white);
        canvas.FillRect(l + 3, b - 5, r - 3, b - 2, sc_red);
        break;
    case ToolBarSymbol_Workflow:  // a job sent on to a folder
        SymbolSheet(canvas, l, t + 2, l + 13, t + 19, ink);
        canvas.FillRoundedRect(r - 15, b - 14, r, b, 2, sc_white);
        canvas.FillRect(r - 15, b - 17, r - 8, b - 13, sc_white);
        Polyline(canvas, {l + 6, t + 21, l + 6, b - 7, r - 17, b - 7}, 2, sc_white);
        canvas.FillPolygon({r - 17, b - 11, r - 13, b - 7, r - 17, b - 3}, sc_white);
        break;
    case ToolBarSymbol_Authentication:  // a user with a padlock
        Person(canvas, cx - 4, t, 26, sc_white);
        canvas.FillRing(r - 5, b - 11, 4.5, 2.8, ink);
        canvas.FillRect(r - 11, b - 10, r + 1, b - 1, ink);
        canvas.FillCircle(r - 5, b - 6, 1.3, sc_white);
        break;
    case ToolBarSymbol_Options: {
        const PdColour hole = ink;
        Gear(canvas, cx, cy, 13, sc_white, hole);
        break;
    }
    case ToolBarSymbol_About:  // information
        canvas.FillCircle(cx, cy, 13, sc_white);
        canvas.FillCircle(cx, cy - 6.5, 2.2, ink);
        canvas.FillRoundedRect(cx - 2, cy - 2, cx + 2, cy + 9, 1, ink);
        break;
    case ToolBarSymbol_Count:
        break;
    }
}

}  // namespace

void PdDrawToolBarButton(PdCanvas& canvas, PdToolBarSymbol_e symbol, PdColour accent, int look)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (look == 2)
        canvas.FillRoundedRect(0, 0, w, h, 12, PdColour{70, 130, 230, 110});
    const PdColour face = look == 1 ? accent : Lighter(accent, 0.3);
    canvas.FillRoundedRect(4, 4, w - 4, h - 4, 9, face);
    canvas.FrameRoundedRect(4, 4, w - 4, h - 4, 9, 1.5, look == 1 ? sc_ink : accent);
    ToolBarSymbol(canvas, symbol, look == 1 ? sc_ink : accent);
}

bool PdDrawSettingPicture(PdCanvas& canvas, const std::string& group, const std::string& name, PdColour accent)
{
    if (group == "PRINTPREVIEW_IMG_") {
        if (name.size() == 3 && name.rfind("NO", 0) == 0)
            return false;  // the digits are drawn with the other small pictures
        DrawPrintPreviewPart(canvas, name, accent);
    } else if (group == "POSTERPRINT_IMG_") {
        Poster(canvas, name, accent);
    } else if (group == "COLLATEPREVIEW_IMG_") {
        Collation(canvas, name, accent);
    } else if (group == "FOLDPREVIEW_IMG_") {
        Fold(canvas, name, accent);
    } else if (group == "COVER_IMG_") {
        Cover(canvas, name, accent);
    } else if (group == "PERFECTBINDINGPREVIEW_IMG_") {
        PerfectBinding(canvas, name, accent);
    } else if (group == "FORMS_IMG_") {
        Forms(canvas, name);
    } else if (group == "KEYCHAIN_IMG_") {
        KeychainState(canvas, name);
    } else if (group == "TOOLBAR_IMG_") {
        const int look = Contains(name, "_FOCUS") ? 2 : Contains(name, "_SELECT") ? 1 : 0;
        PdDrawToolBarButton(canvas,
                            name.rfind("FOLD", 0) == 0 ? ToolBarSymbol_FoldAndFinishing : ToolBarSymbol_Finishing,
                            accent, look);
    } else {
        return false;
    }
    return true;
}
