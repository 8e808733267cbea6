#include "app_model/stored/saved_settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app_model/stored/persistent_user_data.h"
#include "core/defaults/core_defaults.h"
#include "core/postscript/version_string.h"
#include "core/record/password_features.h"
#include "core/schema/description_writer.h"
#include "core/settings_text/settings_text_reader.h"
#include "core/settings_text/settings_text_writer.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"
#include "util/config/ini_file.h"

const wchar_t sc_savedSettingsWildcard[] = L"Settings files (*.pdcfg)|*.pdcfg";

namespace {

const char sc_versionKey[] = "SavedSettingsVersionNumber";
const char sc_coreDataVersionKey[] = "CoreDataVersion";
const char sc_descriptionKey[] = "CoreDataDescription";
const char sc_coreDataKey[] = "CoreData";
const char sc_platformKey[] = "Platform";
const char sc_platformDataKey[] = "PlatformData";
const char sc_thisPlatform[] = "OSX";
const char sc_formatVersion[] = "2";

// The bytes up to the first NUL.
std::string UpToNul(const std::string& text)
{
    return std::string(text.c_str());
}

}  // namespace

void AddSettingToSettings(std::string& settings, const std::string& key, const std::string& value)
{
    settings += key;
    settings += '=';
    settings += value;
    settings += '\n';
}

std::string GetValueForKeyFromSettings(const std::string& settings, const std::string& key)
{
    const std::string::size_type found = settings.find(key + "=");
    if (found == std::string::npos)
        return std::string();
    const std::string::size_type start = found + key.size() + 1;
    const std::string::size_type end = settings.find('\n', start);
    return end == std::string::npos ? std::string() : settings.substr(start, end - start);
}

wxString VerifyWildcard(const wchar_t* text)
{
    const wxString filter = text != nullptr ? wxString(text) : wxString();
    if (filter.empty() || filter.Freq(L'|') != 1 || filter.EndsWith(L"|"))
        return sc_savedSettingsWildcard;
    return filter;
}

wxString PdAddSettingsFileExtension(const wxString& path, const wxString& filter)
{
    const size_t slash = path.find_last_of(L'/');
    const wxString name = slash == wxString::npos ? path : path.substr(slash + 1);
    const size_t dot = filter.find_last_of(L'.');
    if (name.find(L'.') != wxString::npos || dot == wxString::npos)
        return path;
    return path + L"." + filter.substr(dot + 1);
}

std::string PdMakeSavedSettingsFile(const PdCoreData& record, const PdPlatformData& platform,
                                    const PdUserDataPlace& place)
{
    PdCoreData copy = record;
    PdPersistentUserData(PersistentUserData_Reset2, nullptr, nullptr, &copy, place);
    PdPasswordFeatures_t::Clear(copy);

    const std::string text = PdCoreData2String(copy, PdSettingsTextForFile);
    std::string settings;
    AddSettingToSettings(settings, sc_versionKey, sc_formatVersion);
    AddSettingToSettings(settings, sc_coreDataVersionKey, PdGetCoreDataVersionString());
    AddSettingToSettings(settings, sc_descriptionKey, PdGetCoreDataDescription());
    AddSettingToSettings(settings, sc_coreDataKey,
                         TlHexEncode(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
    AddSettingToSettings(settings, sc_platformKey, sc_thisPlatform);
    AddSettingToSettings(settings, sc_platformDataKey, TlHexEncode(platform.GetImage(), sizeof(PdPlatformData)));
    return TlBase64Encode(reinterpret_cast<const unsigned char*>(settings.data()), settings.size());
}

bool PdReadSavedSettingsFile(const std::string& contents, const PdPlatformData& current, PdSavedSettings& result)
{
    const std::string text = UpToNul(contents);
    unsigned long decodedLength = 0;
    if (text.empty() || !TlBase64Decode(text, nullptr, 0, &decodedLength) || decodedLength < 1)
        return false;
    std::vector<unsigned char> decoded(decodedLength + 1, 0);
    if (!TlBase64Decode(text, decoded.data(), decodedLength, nullptr))
        return false;
    const std::string settings(reinterpret_cast<const char*>(decoded.data()));

    if (GetValueForKeyFromSettings(settings, sc_versionKey).empty())
        return false;

    result.record = PdGetCoreDefaults();
    const std::string hex = GetValueForKeyFromSettings(settings, sc_coreDataKey);
    if (hex.empty() || hex.size() % 2 != 0)
        return false;
    std::vector<unsigned char> bytes(hex.size() / 2 + 1, 0);
    if (TlHexDecode(hex, bytes.data(), hex.size() / 2) != hex.size() / 2)
        return false;
    PdString2CoreData(std::string(reinterpret_cast<const char*>(bytes.data())), result.record);

    result.platform.reset();
    result.inputSlotFromPlatform = false;
    if (GetValueForKeyFromSettings(settings, sc_platformKey) == sc_thisPlatform) {
        const std::string platformHex = GetValueForKeyFromSettings(settings, sc_platformDataKey);
        if (platformHex.size() == 2 * sizeof(PdPlatformData) || platformHex.size() == 2 * sizeof(PdPlatformData) + 1) {
            PdPlatformData platform = current;
            PdPageSizeData paper;
            platform.ConvertTo(&paper);
            unsigned char image[sizeof(PdPlatformData)];
            std::memcpy(image, platform.GetImage(), sizeof(image));
            TlHexDecode(platformHex, image, sizeof(image));
            std::memcpy(static_cast<void*>(&platform), image, sizeof(image));
            platform.ConvertFrom(&paper);
            // The file is the user's to edit: a value beyond the keep markers keeps the record's.
            if (platform.m_orientation.Val() > PdPlatformData::sc_keepOrientation)
                platform.m_orientation.SetVal(PdPlatformData::sc_keepOrientation);
            if (platform.m_inputSlot.Val() > PdPlatformData::sc_keepInputSlot)
                platform.m_inputSlot.SetVal(PdPlatformData::sc_keepInputSlot);
            result.platform = platform;
        }
    } else {
        result.platform = current;
        result.inputSlotFromPlatform = true;
    }
    return true;
}

bool PdWriteSavedSettingsFile(const std::string& path, const std::string& contents)
{
    return !path.empty() && TlReplaceFileAtomically(path, contents, 0644);
}

PdSavedSettingsRefusal_e PdReadWholeSavedSettingsFile(const std::string& path, std::string& contents)
{
    using Refusal = PdSavedSettingsRefusal_e;
    contents.clear();
    // Opened without waiting, so that a named pipe cannot hold the dialog; only a regular file is
    // read, so that neither a pipe nor a device (an endless one such as /dev/zero) is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENXIO || errno == ENODEV ? Refusal::NotSettingsFile : Refusal::Unreadable;
    struct stat info {};
    Refusal refusal = Refusal::None;
    if (::fstat(fd, &info) != 0)
        refusal = Refusal::Unreadable;
    else if (!S_ISREG(info.st_mode) || info.st_size <= 0)
        refusal = Refusal::NotSettingsFile;
    else if (static_cast<std::uint64_t>(info.st_size) > sc_savedSettingsFileLimit)
        refusal = Refusal::TooLarge;
    // Read to the end, one byte past the limit at most: a file that grows meanwhile is refused.
    char buffer[65536];
    while (refusal == Refusal::None) {
        const std::size_t room = static_cast<std::size_t>(sc_savedSettingsFileLimit + 1 - contents.size());
        const ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, room));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            refusal = Refusal::Unreadable;
        if (count <= 0)
            break;
        contents.append(buffer, static_cast<std::size_t>(count));
        if (contents.size() > sc_savedSettingsFileLimit)
            refusal = Refusal::TooLarge;
    }
    ::close(fd);
    if (refusal == Refusal::None && contents.empty())
        refusal = Refusal::NotSettingsFile;  // it was emptied while it was opened
    if (refusal != Refusal::None)
        contents.clear();
    return refusal;
}

PdSavedSettingsRefusal_e PdLoadSavedSettingsFile(const std::string& path, const PdPlatformData& current,
                                                 PdSavedSettings& result)
{
    std::string contents;
    const PdSavedSettingsRefusal_e refusal = PdReadWholeSavedSettingsFile(path, contents);
    if (refusal != PdSavedSettingsRefusal_e::None)
        return refusal;
    return PdReadSavedSettingsFile(contents, current, result) ? PdSavedSettingsRefusal_e::None
                                                              : PdSavedSettingsRefusal_e::NotSettingsFile;
}

const wchar_t* PdSavedSettingsRefusalKey(PdSavedSettingsRefusal_e refusal)
{
    switch (refusal) {
    case PdSavedSettingsRefusal_e::None: break;
    case PdSavedSettingsRefusal_e::NotSettingsFile: return L"L10N_LBL_FILEREFUSED_NOTSETTINGS";
    case PdSavedSettingsRefusal_e::TooLarge: return L"L10N_LBL_FILEREFUSED_TOOLARGE";
    case PdSavedSettingsRefusal_e::Unreadable: return L"L10N_LBL_FILEREFUSED_UNREADABLE";
    }
    return nullptr;
}
