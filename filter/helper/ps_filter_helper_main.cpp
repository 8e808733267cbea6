// ps_filter_helper: started by the print filter with the printer's MAC address in its
// environment; wakes the printer and ends.
#include <cstdlib>

#include "filter/helper/wake_helper.h"

int main()
{
    return PdRunWakeHelper(std::getenv("TALMOMACADDRESS"), TlWakeOnLanSeam());
}
