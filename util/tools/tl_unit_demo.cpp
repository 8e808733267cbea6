// Converts lengths given in the driver's unit (1/10000 mm) to PostScript points and back, the way
// the driver scales every length it sends to the printer.
//
//   tl_unit_demo 2100000 2970000      -> A4 in points: 595 x 842

#include <cstdio>
#include <cstdlib>
#include <cerrno>

#include "util/base/dimension.h"
#include "util/time/measurer.h"

namespace {
constexpr unsigned int kDriverUnit = 10000;  // steps per millimetre
constexpr unsigned int kPointsPerInch = 72;
constexpr unsigned int kDriverUnitPerInch = 254000;

bool ParseLength(const char* text, unsigned int& value)
{
    char* end = nullptr;
    errno = 0;
    const unsigned long parsed = std::strtoul(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || parsed > 0xFFFFFFFFul || text[0] == '-')
        return false;
    value = static_cast<unsigned int>(parsed);
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    TlDimension size(2100000, 2970000);  // A4 when no size is given
    if (argc == 3) {
        if (!ParseLength(argv[1], size.width) || !ParseLength(argv[2], size.height)) {
            std::fprintf(stderr, "usage: %s WIDTH HEIGHT  (lengths in 1/10000 mm)\n", argv[0]);
            return 2;
        }
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT  (lengths in 1/10000 mm)\n", argv[0]);
        return 2;
    }

    TlMeasurer measurer;
    measurer.Start();
    const TlDimension points = TlConvertFactor(size, kDriverUnitPerInch, kPointsPerInch);
    const TlDimension back = TlConvertFactor(points, kPointsPerInch, kDriverUnitPerInch);
    measurer.End();

    std::printf("size:        %u.%04u x %u.%04u mm\n", size.width / kDriverUnit, size.width % kDriverUnit,
                size.height / kDriverUnit, size.height % kDriverUnit);
    std::printf("in points:   %u x %u pt\n", points.width, points.height);
    std::printf("and back:    %u x %u (1/10000 mm)\n", back.width, back.height);
    std::printf("empty area:  %s\n", size.IsZero() ? "yes" : "no");
    return 0;
}
