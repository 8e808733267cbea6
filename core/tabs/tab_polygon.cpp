/*
 * Computes a tab sheet's eight-point outline in micrometres and turns it into pixels. The
 * TabPolygon constructor converts the lengths, limits them to the sheet and places the nose, using
 * SpreadTabTop when there are two or more tabs. ScaleAndOffset then yields a ScaledTabPolygon,
 * which can be moved and hit-tested. Points 2 to 5 are the nose in both classes, and code that
 * uses the points depends on that order.
 */
#include "core/tabs/tab_polygon.h"

#include "util/base/unit_scaling.h"
#include "util/base/value_helpers.h"

#include <algorithm>

namespace {
constexpr unsigned int sc_micrometres = 1000;

__extension__ typedef __int128 Wide_t;
__extension__ typedef unsigned __int128 UnsignedWide_t;

// above + i × tab + (i × (usable − n × tab)) / (n − 1), the difference signed (negative when the
// tabs overlap) and the quotient truncated toward zero. Split into the quotient and remainder of
// the difference by n − 1, which have its sign, so that no product overflows for any count.
std::uint32_t SpreadTabTop(std::uint32_t above, std::uint32_t usable, std::uint32_t tab, std::uint64_t n,
                           std::uint64_t index)
{
    // Needs n of at least 2, or this divides by zero; the constructor calls it only then.
    const Wide_t m = static_cast<Wide_t>(n - 1);
    const Wide_t i = static_cast<Wide_t>(index);
    // With above 10, usable 100, tab 20 and n 4, the spread is 20, the quotient 6 and the
    // remainder 2. The tops are 10, 36, 63 and 90, so the last tab ends at 110, exactly above +
    // usable.
    const Wide_t spread = static_cast<Wide_t>(usable) - static_cast<Wide_t>(n) * tab;
    const Wide_t quotient = spread / m;
    const Wide_t remainder = spread % m;
    // Unsigned, because the product of two 64-bit values can exceed the signed 128-bit range. The
    // sign is put back in the next step.
    const UnsignedWide_t part = static_cast<UnsignedWide_t>(index) *
                                static_cast<UnsignedWide_t>(remainder < 0 ? -remainder : remainder) /
                                static_cast<UnsignedWide_t>(m);
    const Wide_t share = i * quotient + (remainder < 0 ? -static_cast<Wide_t>(part) : static_cast<Wide_t>(part));
    return static_cast<std::uint32_t>(above + i * tab + share);
}
}  // namespace

ScaledTabPolygon::ScaledTabPolygon(const Points_t& points, double scaleX, double scaleY, TabPoint offset)
    : m_points(points), m_scaleX(scaleX), m_scaleY(scaleY), m_offset(offset)
{
}

ScaledTabPolygon ScaledTabPolygon::GetOffseted(int dx, int dy) const
{
    ScaledTabPolygon moved = *this;
    moved.DoOffset(dx, dy);
    return moved;
}

void ScaledTabPolygon::DoOffset(int dx, int dy)
{
    for (TabPoint& point : m_points) {
        point.x += dx;
        point.y += dy;
    }
    // Keeps the stored offset in step with the points.
    m_offset.x += dx;
    m_offset.y += dy;
}

// Tests both corners of each side, since a caller can shift single points through GetPoints, as
// the preview's bevel does. The bounds are inclusive.
bool ScaledTabPolygon::IsNoseHit(TabPoint point, int toleranceX, int toleranceY) const
{
    const TabPoint& p2 = m_points[2];
    const TabPoint& p3 = m_points[3];
    const TabPoint& p4 = m_points[4];
    const TabPoint& p5 = m_points[5];
    return p2.x - toleranceX <= point.x && point.x <= p3.x + toleranceX && p5.x - toleranceX <= point.x &&
           point.x <= p4.x + toleranceX && point.y >= p5.y - toleranceY && point.y >= p4.y - toleranceY &&
           point.y <= p2.y + toleranceY && point.y <= p3.y + toleranceY;
}

TabPolygon::TabPolygon(unsigned int unitDenominator, std::uint32_t tabbedWidth, std::uint32_t height,
                       std::uint32_t plainWidth, std::uint32_t plainHeight, std::uint32_t spaceAbove,
                       std::uint32_t spaceBelow, std::uint32_t tabHeight, std::uint64_t count, std::uint64_t index,
                       eTabPolygonExtender extender)
{
    TlUnusedVar(plainHeight);
    const auto toMicrometres = [unitDenominator](std::uint32_t value) {
        return TlConvertFactor(static_cast<unsigned int>(value), unitDenominator, sc_micrometres);
    };
    const std::uint32_t w = toMicrometres(tabbedWidth);
    const std::uint32_t h = toMicrometres(height);
    const std::uint32_t wp = toMicrometres(plainWidth);
    std::uint32_t above = toMicrometres(spaceAbove);
    std::uint32_t below = toMicrometres(spaceBelow);
    std::uint32_t tab = toMicrometres(tabHeight);
    // Leaves the outline invalid, with its points at zero.
    if (h == 0)
        return;
    // Spaces that use up the whole edge are both dropped, so the tabs spread over the full height.
    // The 64-bit sum cannot wrap.
    if (std::uint64_t{above} + below >= h)
        above = below = 0;
    above = std::min(above, h);
    below = std::min(below, h);
    const std::uint32_t usable = h - above - below;
    tab = std::min(tab, usable);
    const std::uint64_t n = std::max<std::uint64_t>(count, 1);

    // Unsigned as the sizes are: a plain sheet wider than the tabbed one is no tab paper.
    const std::uint32_t half = (w - wp) >> 1;
    // With w 220000 and wp 210000, half is 5000. Pulled out, the sheet runs from 5000 to 225000;
    // widened, it starts at 0 and its nose also reaches 225000.
    const std::uint32_t left = extender == eTabPolygonExtenderPulledOut ? half : 0;
    const std::uint32_t bodyRight = wp + left;
    const std::uint32_t noseRight = w + left + (extender == eTabPolygonExtenderWidened ? half : 0);

    // A single tab, or a count of 0, takes the whole edge between the spaces, whatever the tab
    // height.
    std::uint32_t top = above;
    std::uint32_t bottom = h - below;
    if (n >= 2) {
        top = SpreadTabTop(above, usable, tab, n, index);
        bottom = top + tab;
    }
    m_points = {TlDimension(left, h),          TlDimension(bodyRight, h),   TlDimension(bodyRight, bottom),
                TlDimension(noseRight, bottom), TlDimension(noseRight, top), TlDimension(bodyRight, top),
                TlDimension(bodyRight, 0),      TlDimension(left, 0)};
    m_valid = true;
}

ScaledTabPolygon TabPolygon::ScaleAndOffset(double scaleX, double scaleY, int offsetX, int offsetY) const
{
    ScaledTabPolygon::Points_t points;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Rounded before the offset is added, so the shape in pixels is the same at any offset.
        points[k].x = TlRound<int>(m_points[k].width * scaleX) + offsetX;
        points[k].y = TlRound<int>(m_points[k].height * scaleY) + offsetY;
    }
    return ScaledTabPolygon(points, scaleX, scaleY, TabPoint{offsetX, offsetY});
}
