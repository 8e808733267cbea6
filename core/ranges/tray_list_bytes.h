#pragma once
// The byte form of the page-specific tray list: a header (magic, version, count), then each
// entry's fields, its inserted tab sheets and its range list, all big-endian.

#include "core/ranges/page_range.h"
#include "core/ranges/tray_data.h"

#include <cstddef>
#include <list>

using PdTrayRanges_t = std::list<PdRangeOf<PdTrayData>>;

constexpr unsigned short sc_nTrayDataDescriptionMagic = 0xFFFF;
constexpr unsigned char sc_nTrayDataDescriptionVersion = 17;

// The tab-data block: five bytes, then the tab text with its terminating 0.
bool ReadSubTabData(PdTabSubData& tab, const unsigned char* bytes, std::size_t size, std::size_t& position);
bool WriteSubTabData(const PdTabSubData& tab, unsigned char* buffer, std::size_t size, std::size_t& position);

// Zero-fills the buffer (when given) first; sizes above 65535 fail. After each entry that fitted
// whole, *listPosition (when given) names the entry after it. True only when everything fitted.
bool PdEncodeFromList(const PdTrayRanges_t& list, unsigned char* buffer, std::size_t size,
                      PdTrayRanges_t::const_iterator* listPosition);
// Clears the list first; bytes without the magic are a list stored without the header. Values
// above their limits are cut to them. False for another version, a size above 65535, or bytes
// that end before the stored entries do (the list then holds what was read).
// stripTabDetails drops "NoTab" tab entries and the insertion details of the others;
// noColourName reads a stream whose entries hold no custom colour name.
bool PdDecodeToList(const unsigned char* bytes, std::size_t size, PdTrayRanges_t& list, bool stripTabDetails,
                    bool noColourName);
