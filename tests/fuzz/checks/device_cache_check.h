#pragma once
// What the device-list cache readers promise for any stored bytes: the records before the first
// one that cannot be read, each name terminated within its field, and a list that, written as a
// cache again, reads back to the same bytes.
#include "app_model/device_data/device_data_caches.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <string>

template <class Field>
bool PdFuzzIsTerminated(const Field& field)
{
    return std::memchr(field, '\0', sizeof field) != nullptr;
}

// `valid` checks one record read.
template <class List, class Valid>
void PdFuzzCheckCache(const std::uint8_t* data, std::size_t size, wxUint32 version, Valid&& valid)
{
    List list;
    if (!PdReadCacheRecords(data, size, version, list))
        return;
    for (const auto& record : list)
        PD_FUZZ_REQUIRE(valid(record));

    const std::optional<wxString> text = PdEncodeCacheRecords(version, list);
    PD_FUZZ_REQUIRE(text.has_value());
    std::size_t written = 0;
    const std::unique_ptr<unsigned char[]> bytes = PdDecodeCacheText(*text, written);
    PD_FUZZ_REQUIRE(bytes != nullptr);
    List again;
    PD_FUZZ_REQUIRE(PdReadCacheRecords(bytes.get(), written, version, again));
    PD_FUZZ_REQUIRE(again.size() == list.size());
    const std::optional<wxString> textAgain = PdEncodeCacheRecords(version, again);
    PD_FUZZ_REQUIRE(textAgain.has_value() && *textAgain == *text);
}
