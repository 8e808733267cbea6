#include "core/postscript/job_settings_comments.h"

#include "core/record/password_features.h"
#include "core/schema/description_writer.h"
#include "util/codecs/base64.h"

#include <algorithm>

namespace {

constexpr const char sc_continuationPrefix[] = "%%+ ";

}  // namespace

std::string MakeCommentsCode(const std::string& key, const std::string& value, std::string::size_type spare)
{
    const std::string::size_type firstPrefixSize = 2 + key.size() + 2;  // "%%" key ": "
    if (value.empty() || firstPrefixSize >= sc_commentLineLength)
        return std::string();
    const std::string::size_type firstRoom = sc_commentLineLength - firstPrefixSize;
    const std::string::size_type room = sc_commentLineLength - (sizeof sc_continuationPrefix - 1);
    // Sized once: the settings comment carries the whole record, and each job writes one.
    const std::string::size_type continuations =
        value.size() < firstRoom ? 0 : (value.size() - firstRoom) / room + 1;
    std::string code;
    code.reserve(value.size() + firstPrefixSize + continuations * sizeof sc_continuationPrefix + 2 * (continuations + 1) +
                 spare);
    code.append("%%").append(key).append(": ");
    std::string::size_type part = std::min(firstRoom, value.size());
    code.append(value, 0, part).append("\r\n");
    std::string::size_type position = part;
    // A part that fills its line is followed by another line, empty when the value ended with it.
    bool filled = part == firstRoom;
    while (filled) {
        part = std::min(room, value.size() - position);
        code.append(sc_continuationPrefix).append(value, position, part).append("\r\n");
        position += part;
        filled = part == room;
    }
    return code;
}

std::string PdGetSettingsCommentCode(const PdCoreData& record, std::string::size_type spare)
{
    const PdCoreData image = PdWithoutPasswords(record);
    return MakeCommentsCode(sc_jobSettingsKey, TlBase64Encode(image.GetImage(), sizeof(PdCoreData)), spare);
}

std::string PdGetCommentsCode(const PdCoreData& record)
{
    return PdGetSettingsCommentCode(record) +
           MakeCommentsCode(sc_jobSettingsDescriptionKey, PdGetCoreDataDescription());
}
