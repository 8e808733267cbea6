// ps_filter_helper: started by the print filter with the printer's MAC address in its
// environment; wakes the printer, itself or through wol_service when the installation names its
// socket, and ends.
#include <cstdlib>

#include "filter/helper/wake_helper.h"

int main()
{
    const char* macText = std::getenv("TALMOMACADDRESS");
    const std::string service = PdGetWakeServiceSocket();
    if (!service.empty())
        return PdRunWakeHelperThroughService(macText, service);
    return PdRunWakeHelper(macText, TlWakeOnLanSeam());
}
