#include "core/settings_text/tray_table_migration.h"

#include <vector>

#include "core/record/core_data.h"
#include "core/ranges/tray_list_bytes.h"
#include "util/codecs/hex.h"

bool MapPageSpecificTraySettings(const unsigned char* data, std::size_t length, unsigned char* target,
                                 std::size_t targetLength)
{
    if (target == nullptr || (data == nullptr && length != 0))
        return false;
    PdTrayRanges_t list;
    // No bytes at all is no table, which the decoder would take for a count cut short.
    const bool decoded = length == 0 || PdDecodeToList(data, length, list, false, true);
    const bool encoded = PdEncodeFromList(list, target, targetLength, nullptr);
    return decoded && encoded;
}

bool MigratePageSpecificTraysValue(std::string& value)
{
    std::vector<unsigned char> oldTable(value.size() / 2, 0);
    static_cast<void>(TlHexDecode(value, oldTable.data(), static_cast<unsigned long>(oldTable.size())));
    // Written for the member it ends up in, so an entry that fits the text but not the member is
    // caught here instead of being cut off silently.
    std::vector<unsigned char> newTable(DtPageSpecificTrays::sc_count, 0);
    if (!MapPageSpecificTraySettings(oldTable.data(), oldTable.size(), newTable.data(), newTable.size()))
        return false;
    value = TlHexEncode(newTable.data(), static_cast<unsigned long>(newTable.size()));
    return true;
}
