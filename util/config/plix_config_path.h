#pragma once
// What a plug-in host tells about itself with every call: the printer, the job, the host's
// language, where the configuration lives and the printer's MAC address. The configuration store
// reads only the place flags. Every pointer is null when the host gave nothing (or an empty text);
// the texts and the MAC address belong to whoever filled the record, for the duration of one call.

#include <cstdint>

struct PlixData {
    enum ConfigPath_e : int {
        ConfigPathNone = 0,
        ConfigPathUserFolder = 1,
        ConfigPathSystemFolder = 2,
        ConfigPathSubFolder = 4,
    };

    // The value `size` holds and the host names as the record's size.
    static constexpr std::uint32_t SizeOf() { return 48; }

    std::uint32_t size = 0;
    const wchar_t* uiPrinterName = nullptr;
    const wchar_t* realPrinterName = nullptr;  // the queue's id
    const wchar_t* hostName = nullptr;         // null: looked up from the real printer name
    const wchar_t* jobName = nullptr;
    std::uint16_t languageId = 0;              // the host's 16-bit language id
    const unsigned char* macAddress = nullptr;  // six bytes; null for none or all zero
    const wchar_t* modelName = nullptr;
    const wchar_t* configFileName = nullptr;
    const wchar_t* configVendorName = nullptr;
    const wchar_t* configGroupPrefix = nullptr;
    std::uint32_t configPathFlags = 0;         // ConfigPath_e bits
};

inline int operator|(PlixData::ConfigPath_e a, PlixData::ConfigPath_e b)
{
    return static_cast<int>(a) | static_cast<int>(b);
}
