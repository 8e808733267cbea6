/*
 * Turns lists of page-specific entries into bytes and back. The Stream templates fix the field
 * order once; FieldReader and FieldWriter offer the same member names, so one template serves both
 * directions. PdEncodeFromList and PdDecodeToList hand small callbacks to the shared entry-list
 * functions, which drive the header and the entries. One position is passed by reference through
 * all these calls, so each step continues where the previous one stopped. Limits are applied on
 * reading, not on writing.
 */
#include "core/definitions/page_size_table.h"
#include "core/ranges/tray_list_bytes.h"

#include "core/definitions/feature_definitions.h"
#include "core/ranges/byte_stream.h"
#include "core/ranges/complete_range_read.h"
#include "core/ranges/entry_list_bytes.h"
#include "core/ranges/page_range_bytes.h"
#include "util/base/value_helpers.h"
#include "util/text/utf8_text.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
// The number of sheets is stored in one byte, which cannot hold more.
constexpr std::size_t kMostInsertedSheets = 255;

// Reads each field and cuts it to its limit; a field past the end takes its default.
class FieldReader
{
public:
    // The position belongs to the caller and is advanced in place, so it must outlive the reader.
    FieldReader(const unsigned char* bytes, std::size_t size, std::size_t& position)
        : m_bytes(bytes), m_size(size), m_position(position)
    {
    }

    // An excess value is cut, not rejected: a stored 9 with limit 7 gives 7. Reading into a wider
    // type first lets the cut happen before the value is converted to the field's type.
    template <typename T>
    void Byte(T& value, unsigned int limit, unsigned char defaultValue = 0)
    {
        const unsigned int raw = PdReadFromByteStream<unsigned char>(m_bytes, m_size, m_position, defaultValue);
        value = static_cast<T>(TlLimit<unsigned int>(raw, 0u, limit));
    }
    template <typename T>
    void Short(T& value, unsigned int limit)
    {
        const unsigned int raw = PdReadFromByteStream<unsigned short>(m_bytes, m_size, m_position, 0);
        value = static_cast<T>(TlLimit<unsigned int>(raw, 0u, limit));
    }
    // The value is unsigned, so only the upper bound needs a check.
    void Long(std::uint32_t& value, std::uint32_t limit)
    {
        value = TlMin<std::uint32_t>(PdReadFromByteStream<std::uint32_t>(m_bytes, m_size, m_position, 0), limit);
    }
    void Text(std::string& value, const std::string& defaultValue)
    {
        value = PdReadFromByteStream(m_bytes, m_size, m_position, defaultValue);
    }
    // The text goes through a string because its stored length need not fit the fixed array; the
    // copy is given the array's size as its bound.
    void ColourName(char (&name)[PdMediaData::sc_customColorNameSize])
    {
        const std::string text = PdReadFromByteStream(m_bytes, m_size, m_position, std::string());
        TlUtf8Copy(name, text.c_str(), PdMediaData::sc_customColorNameSize);
    }
    // The result is not used here; the shared position still shows the caller how far reading
    // went.
    void Tab(PdTabSubData& tab) { ReadSubTabData(tab, m_bytes, m_size, m_position); }

private:
    const unsigned char* m_bytes;
    std::size_t m_size;
    std::size_t& m_position;
};

// Writes each field as stored; the media values, held as 32-bit values, as their low byte.
class FieldWriter
{
public:
    FieldWriter(unsigned char* buffer, std::size_t size, std::size_t& position)
        : m_buffer(buffer), m_size(size), m_position(position)
    {
    }

    // The unnamed parameters only match FieldReader's signature. A field holding 9 with limit 7 is
    // therefore written as 9 and comes back as 7.
    template <typename T>
    void Byte(const T& value, unsigned int, unsigned char = 0)
    {
        PdWriteToByteStream<unsigned char>(static_cast<unsigned char>(static_cast<unsigned int>(value) & 0xFFu),
                                           m_buffer, m_size, m_position);
    }
    template <typename T>
    void Short(const T& value, unsigned int)
    {
        PdWriteToByteStream<unsigned short>(static_cast<unsigned short>(value), m_buffer, m_size, m_position);
    }
    void Long(const std::uint32_t& value, std::uint32_t) { PdWriteToByteStream<std::uint32_t>(value, m_buffer, m_size, m_position); }
    void Text(const std::string& value, const std::string&) { PdWriteToByteStream(value, m_buffer, m_size, m_position); }
    void ColourName(const char (&name)[PdMediaData::sc_customColorNameSize])
    {
        // A name that fills the whole array has no terminator, so the search for its end is
        // bounded.
        const std::string text(name, strnlen(name, PdMediaData::sc_customColorNameSize));
        PdWriteToByteStream(text, m_buffer, m_size, m_position);
    }
    void Tab(const PdTabSubData& tab) { WriteSubTabData(tab, m_buffer, m_size, m_position); }

private:
    unsigned char* m_buffer;
    std::size_t m_size;
    std::size_t& m_position;
};

// The field order and read limits, shared by reading and writing.
template <typename Tab, typename Io>
void StreamTabFields(Tab& tab, Io& io)
{
    // The order and width of these fields are the stored layout; changing either makes bytes
    // written earlier decode into the wrong fields. Tab is deduced as const when writing.
    io.Byte(tab.pageMode, 1);
    io.Byte(tab.tabType, 1);
    io.Byte(tab.insert, 2);
    io.Byte(tab.tabPosition, 15);
    io.Byte(tab.textColor, 14);
    io.Text(tab.tabText, std::string());
}

// The flag must match how the bytes were written: with a wrong one, the fields after the media
// colour are read from the wrong place.
template <typename Entry, typename Io>
void StreamEntryFields(Entry& entry, Io& io, bool withColourName)
{
    io.Byte(entry.printType, 7);
    io.Byte(entry.punch, 6);
    io.Byte(entry.staple, 7);
    io.Byte(entry.finishStapling, 1);
    io.Byte(entry.feedDirection, 2);
    io.Short(entry.paperProfileIndex, 0xFFFFu);
    io.Byte(entry.media.mediaType, 8);
    io.Byte(entry.media.mediaWeight, 14);
    io.Byte(entry.media.mediaColor, 14);
    if (withColourName)
        io.ColourName(entry.media.customColorName);
    io.Byte(entry.media.prepunched, 2);
    io.Byte(entry.inputSlot, 12);
    io.Short(entry.multiInsertionCount, 500);
    // The defaults of the code, page size, width and height belong together: an entry whose bytes
    // end before them decodes as having the body's paper size.
    io.Text(entry.paperSizeCode, PdTrayData::SameAsBodyPaperSizeCode());
    io.Byte(entry.pageSize, sc_noPageSize, sc_noPageSize);
    io.Long(entry.width, gc_dfCustomPageSizeWidth.maximum);
    io.Long(entry.height, gc_dfCustomPageSizeHeight.maximum);
    io.Tab(entry.tab);
}

// An inserted sheet stores just these fields. Its other members keep their defaults after
// decoding, except the print type, which PdDecodeToList sets, and sheets nested inside it are not
// stored.
template <typename Sheet, typename Io>
void StreamInsertedSheetFields(Sheet& sheet, Io& io)
{
    io.Byte(sheet.punch, 6);
    io.Byte(sheet.staple, 7);
    io.Byte(sheet.finishStapling, 1);
    io.Short(sheet.tabSheetValue, 100);
    io.Tab(sheet.tab);
}

// The page mode, tab type and text colour stay.
void StripTabDetails(PdTrayData& entry)
{
    entry.tab.insert = 0;
    entry.tab.tabPosition = 0;
    entry.tab.tabText.clear();
    entry.insertedTabSheets.clear();
}
} // namespace

// Fields past the end have already taken their defaults when this returns false, so the tab is
// filled either way.
bool ReadSubTabData(PdTabSubData& tab, const unsigned char* bytes, std::size_t size, std::size_t& position)
{
    FieldReader reader(bytes, size, position);
    StreamTabFields(tab, reader);
    return position <= size;
}

bool WriteSubTabData(const PdTabSubData& tab, unsigned char* buffer, std::size_t size, std::size_t& position)
{
    FieldWriter writer(buffer, size, position);
    StreamTabFields(tab, writer);
    return position <= size;
}

// Colour names are always written, so these bytes must be decoded with noColourName false.
bool PdEncodeFromList(const PdTrayRanges_t& list, unsigned char* buffer, std::size_t size,
                      PdTrayRanges_t::const_iterator* listPosition)
{
    const auto writeHeader = [&](std::size_t& position) {
        PdWriteToByteStream<unsigned short>(sc_nTrayDataDescriptionMagic, buffer, size, position);
        PdWriteToByteStream<unsigned char>(sc_nTrayDataDescriptionVersion, buffer, size, position);
    };
    const auto writeValue = [&](const PdTrayData& value, std::size_t& position) {
        FieldWriter writer(buffer, size, position);
        StreamEntryFields(value, writer, true);
        // The count written and the loop below use the same capped number: with 300 sheets, 255 is
        // stored, 255 follow, and the rest are left out.
        const std::size_t sheets = std::min(value.insertedTabSheets.size(), kMostInsertedSheets);
        PdWriteToByteStream<unsigned char>(static_cast<unsigned char>(sheets), buffer, size, position);
        for (std::size_t i = 0; i < sheets; ++i)
            StreamInsertedSheetFields(value.insertedTabSheets[i], writer);
    };
    return PdEncodeEntryList(list, buffer, size, listPosition, writeHeader, writeValue);
}

bool PdDecodeToList(const unsigned char* bytes, std::size_t size, PdTrayRanges_t& list, bool stripTabDetails,
                    bool noColourName)
{
    // Lists stored before the header began with the count.
    const auto readCount = [&](std::size_t& position, unsigned short& count) {
        // The first 16-bit value decides the layout: the magic means a version byte and the real
        // count follow, anything else is already the count.
        count = PdReadFromByteStream<unsigned short>(bytes, size, position, 0);
        if (count != sc_nTrayDataDescriptionMagic)
            return true;
        // On this failure count still holds the magic and is not a number of entries.
        if (PdReadFromByteStream<unsigned char>(bytes, size, position, 0) != sc_nTrayDataDescriptionVersion)
            return false;
        count = PdReadFromByteStream<unsigned short>(bytes, size, position, 0);
        return true;
    };
    const auto readEntry = [&](std::size_t& position) {
        FieldReader reader(bytes, size, position);
        // The new entry must already be at the end of the list when this callback runs. The
        // reference is valid only until pop_back below.
        PdTrayData& entry = list.back().value;
        StreamEntryFields(entry, reader, !noColourName);

        unsigned int sheets = PdReadFromByteStream<unsigned char>(bytes, size, position, 0);
        // Stopping at the end of the bytes keeps a large count from adding empty sheets. With a
        // count of 3 and bytes that end after the second sheet, sheets stays at 1 and the entry is
        // reported incomplete.
        while (sheets > 0 && position < size)
        {
            --sheets;
            entry.insertedTabSheets.emplace_back();
            // The print type is not among the stored sheet fields.
            entry.insertedTabSheets.back().printType = PdPPSPrintType_Tab;
            StreamInsertedSheetFields(entry.insertedTabSheets.back(), reader);
        }
        // Ranges follow the sheets, so they are read only when every counted sheet was taken.
        const bool complete = sheets == 0 && PdReadCompleteRangesFromBuffer(bytes, size, position, list.back().ranges);

        // Tested after the ranges are read, since a tab entry without pages is dropped. When
        // stripping, a tab entry in mode 1, "NoTab", is dropped too, and other tab entries lose
        // only their details. Dropping does not count as a failure: complete was worked out before
        // and is returned unchanged.
        if (entry.IsTab() && (list.back().ranges.empty() || (stripTabDetails && entry.tab.pageMode == 1)))
            list.pop_back();
        else if (entry.IsTab() && stripTabDetails)
            StripTabDetails(entry);
        return complete;
    };
    return PdDecodeEntryList(size, list, readCount, readEntry);
}
