#include "core/definitions/supported_models.h"

// Both models use the same PPD files.
const wchar_t* const sc_supportedModels[][6] = {
    {L"ORVANTI Dravopress X7700 RX-310", L"QAVX7700_.ppd", L"QAVX7700J.ppd", nullptr, nullptr, nullptr},
    {L"ORVANTI Dravopress X7500 RX-310", L"QAVX7700_.ppd", L"QAVX7700J.ppd", nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

const PdSupportedModelRow_t* PdGetSupportedModels()
{
    return sc_supportedModels;
}

unsigned int PdGetSupportedFileTypes()
{
    return 255;
}
