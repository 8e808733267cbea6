// The printer's list of stored forms as the device layer reads it: at most a thousand forms, in
// ascending id order, each with a name and fields that hold no separator.
#include <string>
#include <vector>

#include "device/device_forms.h"
#include "tests/fuzz/fuzz_check.h"

void CheckDeviceForms(const std::uint8_t* data, std::size_t size)
{
    std::vector<PdDeviceForm> forms(3);
    PdParseFormsList(std::string(reinterpret_cast<const char*>(data), size), forms);
    PD_FUZZ_REQUIRE(forms.size() <= sc_pdMaxDeviceForms);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        PD_FUZZ_REQUIRE(i == 0 || forms[i - 1].id <= forms[i].id);
        PD_FUZZ_REQUIRE(!forms[i].name.empty());
        for (const std::string* field : {&forms[i].name, &forms[i].pageSize})
            PD_FUZZ_REQUIRE(field->find_first_of("\t\r\n") == std::string::npos);
    }
}
