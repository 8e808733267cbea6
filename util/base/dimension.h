#pragma once
// Width and height in whatever unit the caller works in (micrometres, points, ...).

#include "util/base/unit_scaling.h"

struct TlDimension {
    TlDimension() = default;
    TlDimension(unsigned int w, unsigned int h) : width(w), height(h) {}

    // An empty area: either side is 0.
    bool IsZero() const { return width == 0 || height == 0; }
    bool operator==(const TlDimension& other) const { return width == other.width && height == other.height; }
    bool operator!=(const TlDimension& other) const { return !(*this == other); }

    unsigned int width = 0;
    unsigned int height = 0;
};

inline TlDimension TlConvertFactor(const TlDimension& size, unsigned int from, unsigned int to)
{
    return TlDimension(TlConvertFactor(size.width, from, to), TlConvertFactor(size.height, from, to));
}
