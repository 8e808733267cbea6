#include "app_model/device_data/device_forms_queries.h"

#include "app_model/device_data/device_communication.h"
#include "device/engine_presence.h"

namespace {

// The printer's host when its engine answers; empty otherwise.
std::string AnsweringHost(const PdHostData& host)
{
    const PdSnmpHost snmp = PdDescribeSnmpHost(host);
    return PdIsEngineAvailable(snmp) ? snmp.host : std::string();
}

}  // namespace

namespace Communication {

bool GetFormsList(const PdHostData& host, FormDatas* forms)
{
    if (forms == nullptr)
        return false;
    const std::string printer = AnsweringHost(host);
    return !printer.empty() && PdReadFormsList(printer, *forms);
}

bool GetImage(const PdHostData& host, std::uint32_t id, std::uint32_t page, eFormSize size,
              PdDeviceImage* image)
{
    if (page == 0 || image == nullptr)
        return false;
    const std::string printer = AnsweringHost(host);
    return !printer.empty() && PdReadFormThumbnail(printer, id, page, size, *image);
}

bool DeleteForm(const PdHostData& host, std::uint32_t id, const wxString& passwordHex)
{
    const std::string printer = AnsweringHost(host);
    return !printer.empty() && PdDeleteForm(printer, id, passwordHex.utf8_string());
}

}  // namespace Communication
