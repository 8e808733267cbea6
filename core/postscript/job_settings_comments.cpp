#include "core/postscript/job_settings_comments.h"

#include "core/record/password_features.h"
#include "core/schema/description_writer.h"
#include "util/codecs/base64.h"

namespace {

constexpr const char sc_continuationPrefix[] = "%%+ ";

}  // namespace

std::string MakeCommentsCode(const std::string& key, const std::string& value)
{
    std::string prefix = "%%" + key + ": ";
    if (value.empty() || prefix.size() >= sc_commentLineLength)
        return std::string();
    std::string code;
    std::string::size_type position = 0;
    for (;;) {
        const std::string::size_type room = sc_commentLineLength - prefix.size();
        const std::string part = position < value.size() ? value.substr(position, room) : std::string();
        code += prefix;
        code += part;
        code += "\r\n";
        position += part.size();
        if (part.size() < room)
            break;
        prefix = sc_continuationPrefix;
    }
    return code;
}

std::string PdGetSettingsCommentCode(const PdCoreData& record)
{
    const PdCoreData image = PdWithoutPasswords(record);
    return MakeCommentsCode(sc_jobSettingsKey, TlBase64Encode(image.GetImage(), sizeof(PdCoreData)));
}

std::string PdGetCommentsCode(const PdCoreData& record)
{
    return PdGetSettingsCommentCode(record) +
           MakeCommentsCode(sc_jobSettingsDescriptionKey, PdGetCoreDataDescription());
}
