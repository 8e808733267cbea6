#pragma once
// The saved-settings file (".pdcfg"): one line of Base64 of six "key=value\n" entries (format
// version, record version text, schema description, the record's settings text as hexadecimal, the
// platform name and the 141-byte page setup as hexadecimal). Making and reading a file need no
// window; the row of the main dialog chooses the file, hands what it read to the main dialog and
// rings the bell on failure.

#include <cstdint>
#include <optional>
#include <string>

#include <wx/string.h>

#include "app_model/stored/persistent_user_data.h"
#include "core/paper/platform_data.h"
#include "core/record/core_data.h"

// The built-in file-type filter: "Settings files (*.pdcfg)|*.pdcfg".
extern const wchar_t sc_savedSettingsWildcard[];

// Appends key + "=" + value + "\n".
void AddSettingToSettings(std::string& settings, const std::string& key, const std::string& value);
// The text after the first key + "=" anywhere in the settings, up to the next "\n"; empty when the
// key is missing or no "\n" follows.
std::string GetValueForKeyFromSettings(const std::string& settings, const std::string& key);
// The text when it holds exactly one "|" and does not end with it, else the built-in filter.
wxString VerifyWildcard(const wchar_t* text);
// A path whose file name has no extension takes the text after the filter's last "."; a filter
// without "." leaves it as it is.
wxString PdAddSettingsFileExtension(const wxString& path, const wxString& filter);

// The file of a record and page setup: the persistent user data kept at `place` at their defaults
// and the five passwords empty, so that nothing of the user's secrets is written.
std::string PdMakeSavedSettingsFile(const PdCoreData& record, const PdPlatformData& platform,
                                    const PdUserDataPlace& place);

// What a file gives: the record (from the defaults, read from the settings text and verified), the
// page setup to adopt (none for a page setup of another length) and whether the record's input slot
// is taken from it.
struct PdSavedSettings {
    PdCoreData record;
    std::optional<PdPlatformData> platform;
    bool inputSlotFromPlatform = false;
};
// False, and `result` unusable, for contents that are empty, no Base64 or decode to nothing, without
// a version entry, or with a missing, odd-length or damaged "CoreData". `current` is the page setup
// the file's orientation, input slot and copies are laid over; its paper stays.
bool PdReadSavedSettingsFile(const std::string& contents, const PdPlatformData& current, PdSavedSettings& result);

// The whole file replaced at once: a reader sees the old file or the new one.
bool PdWriteSavedSettingsFile(const std::string& path, const std::string& contents);
// The most a saved-settings file may hold: far above what the writer makes (about 230 kB).
constexpr std::uint64_t sc_savedSettingsFileLimit = 4u * 1024u * 1024u;

// Why a file chosen for loading was not loaded, as the user is told.
enum class PdSavedSettingsRefusal_e {
    None,
    NotSettingsFile,  // no regular file (a folder, a named pipe, a device), empty, or not of the format
    TooLarge,         // larger than the limit, also when it grows beyond it while it is read
    Unreadable,       // it cannot be opened (missing, no permission) or its read fails
};

// The file's bytes; a refusal, and `contents` empty, when it is no regular file, is empty or larger
// than the limit, or cannot be read whole. Never waits for a writer: a named pipe is not opened for
// a wait, and no more than the limit and one byte is read.
PdSavedSettingsRefusal_e PdReadWholeSavedSettingsFile(const std::string& path, std::string& contents);

// The file read and taken as PdReadSavedSettingsFile takes its contents; None when `result` holds
// what it gave.
PdSavedSettingsRefusal_e PdLoadSavedSettingsFile(const std::string& path, const PdPlatformData& current,
                                                 PdSavedSettings& result);

// The key of the built-in text row that tells the user the refusal; null for None.
const wchar_t* PdSavedSettingsRefusalKey(PdSavedSettingsRefusal_e refusal);
