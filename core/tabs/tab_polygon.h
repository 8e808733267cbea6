#pragma once
// The outline of one tab sheet of a tab set, and its pixel form. The nose (the protruding tab) is on
// the sheet's right edge; x grows to the right, y downwards from the sheet's top edge.

#include "util/base/dimension.h"

#include <array>
#include <cstdint>

struct TabPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TabPoint& other) const { return x == other.x && y == other.y; }
};

// The outline in pixels: each point scaled, rounded half away from zero, and offset.
class ScaledTabPolygon
{
public:
    using Points_t = std::array<TabPoint, 8>;

    ScaledTabPolygon() = default;
    ScaledTabPolygon(const Points_t& points, double scaleX, double scaleY, TabPoint offset);

    ScaledTabPolygon GetOffseted(int dx, int dy) const;
    void DoOffset(int dx, int dy);

    // Inside the nose or within the tolerances of it; the sheet's body never counts.
    bool IsNoseHit(TabPoint point, int toleranceX, int toleranceY) const;

    const Points_t& GetPoints() const { return m_points; }
    Points_t& GetPoints() { return m_points; }
    double GetScaleX() const { return m_scaleX; }
    double GetScaleY() const { return m_scaleY; }
    TabPoint GetOffset() const { return m_offset; }

private:
    Points_t m_points{};
    double m_scaleX = 0;
    double m_scaleY = 0;
    TabPoint m_offset;
};

class TabPolygon
{
public:
    enum eTabPolygonExtender : int {
        eTabPolygonExtenderNone = 0,
        // The whole outline moved right by half the nose width: the selected tab pulled out.
        eTabPolygonExtenderPulledOut = 1,
        // The nose widened to the right by half its width, so that a hit test finds a tab both in
        // its plain and in its pulled-out place.
        eTabPolygonExtenderWidened = 2,
    };

    // p0 (left, bottom), p1 (body right, bottom), p2 (body right, tab bottom), p3 (nose right, tab
    // bottom), p4 (nose right, tab top), p5 (body right, tab top), p6 (body right, 0), p7 (left, 0).
    using Points_t = std::array<TlDimension, 8>;  // width is x, height is y, in micrometres

    // Every length in units of 1/unitDenominator mm; index counts from 0 among count tabs spread over
    // the edge between the spaces. The plain height takes no part. A height of 0 gives an invalid
    // outline.
    TabPolygon(unsigned int unitDenominator, std::uint32_t tabbedWidth, std::uint32_t height,
               std::uint32_t plainWidth, std::uint32_t plainHeight, std::uint32_t spaceAbove,
               std::uint32_t spaceBelow, std::uint32_t tabHeight, std::uint64_t count, std::uint64_t index,
               eTabPolygonExtender extender);

    bool IsValid() const { return m_valid; }
    const Points_t& GetPoints() const { return m_points; }

    ScaledTabPolygon ScaleAndOffset(double scaleX, double scaleY, int offsetX, int offsetY) const;

private:
    Points_t m_points{};
    bool m_valid = false;
};
