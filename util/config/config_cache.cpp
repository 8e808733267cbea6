// The process-wide cache of file configurations, how a place's file is chosen, and the lifetime of
// a handle.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <utility>

#include <wx/filename.h>
#include <wx/mstream.h>

#include "util/config/config.h"
#include "util/config/config_text.h"
#include "util/config/ini_file.h"
#include "util/config/preference_folders.h"
#include "util/threading/critical_section.h"

namespace {

// Held by every live TlConfig handle for its whole life, and while the cache is searched or pruned.
TlCriticalSection::CreationWord s_nCriticalSectionForConfig{0};
TlCriticalSection s_criticalSectionForConfig(&s_nCriticalSectionForConfig);

// Style bits of a place: one local file, in the subfolder form, in the system-wide folder.
constexpr long sc_styleLocalFile = 0x01;
constexpr long sc_styleSubFolder = 0x10;
constexpr long sc_styleSystemFolder = 0x20;
constexpr long sc_placeStyles[] = {0x21, 0x01, 0x31, 0x11};

// What the file of a place holds as the store reads it: its text in the store's form
// (config_text.h), and whether it may be replaced. A missing file reads as empty and is made on the
// first change; a file that is there but cannot be read (no permission, a folder, a named pipe or a
// device) reads as empty and is never replaced, so that its values are not lost to an empty copy.
struct TlConfigFileText {
    explicit TlConfigFileText(std::string filePath)
        : path(std::move(filePath)), text(ReadText(path, replaceable)), stream(text.data(), text.size())
    {
    }

    // The file's text in the store's form; empty for a file that is missing or cannot be read.
    static std::string ReadText(const std::string& path, bool& replaceable)
    {
        std::string text;
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            replaceable = errno == ENOENT;
            return text;
        }
        if (!S_ISREG(info.st_mode)) {
            replaceable = false;
            return text;
        }
        // Opened without waiting, should the file become a named pipe meanwhile.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        struct stat opened {};
        replaceable = fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
        char buffer[65536];
        while (replaceable) {
            const ssize_t count = ::read(fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                replaceable = count == 0;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(count));
        }
        if (fd >= 0)
            ::close(fd);
        if (!replaceable)
            text.clear();
        TlRepairConfigText(text);
        return text;
    }

    std::string path;
    bool replaceable = false;
    std::string text;
    wxMemoryInputStream stream;
};

// The file configuration of one place. It reads the file's text in the store's form and writes
// the file only when what it holds differs from what it last read or wrote: opening, reading and
// repairing change no file, and neither does writing a value the file already holds. After it
// rewrote its file, values that this process set in the file directly (the MAC lines) are written
// again, so the rewrite from an older copy does not drop them.
class TlFileConfig : private TlConfigFileText, public wxFileConfig {
public:
    explicit TlFileConfig(const wxString& path)
        : TlConfigFileText(path.utf8_string()), wxFileConfig(stream, wxConvAuto()), m_written(SavedText())
    {
    }
    ~TlFileConfig() override
    {
        TlFileConfig::Flush();
        DisableAutoSave();  // the base class has no file of its own to save to
    }

    bool Flush(bool /*currentOnly*/ = false) override
    {
        const std::string now = SavedText();
        if (now == m_written)
            return true;
        // A file of a new preferences folder gets the mode the usual file-creation mask gives.
        if (!replaceable || !TlReplaceFileAtomically(path, now, 0644))
            return false;
        m_written = now;
        TlReapplyIniValuesSetByThisProcess(path);
        return true;
    }

private:
    std::string SavedText()
    {
        wxMemoryOutputStream out;
        if (!Save(out))
            return m_written;
        std::string saved(out.GetLength(), '\0');
        out.CopyTo(saved.data(), saved.size());
        return saved;
    }

    std::string m_written;  // the text the file holds as far as this configuration knows
};

struct UniqueConfigData {
    wxString appName;
    wxString vendorName;
    TlConfig::ConfigPlace_e place;

    bool operator<(const UniqueConfigData& other) const
    {
        if (const int c = appName.compare(other.appName))
            return c < 0;
        if (const int c = vendorName.compare(other.vendorName))
            return c < 0;
        return place < other.place;
    }
};

std::map<UniqueConfigData, TlSharedPointer<wxConfigBase>>& CurrentConfigs()
{
    static std::map<UniqueConfigData, TlSharedPointer<wxConfigBase>> s_mapOfCurrentConfigs;
    return s_mapOfCurrentConfigs;
}

// A "/" in the application name would lead the file out of its folder.
wxString SafeFileName(wxString name)
{
    name.Replace(L"/", L"_");
    if (name == L"." || name == L"..")
        name.Replace(L".", L"_");
    return name;
}

wxString FileOfStyle(const wxString& appName, long style)
{
    const std::string folder =
        (style & sc_styleSystemFolder) ? TlGetSystemPreferencesFolder() : TlGetUserPreferencesFolder();
    if (folder.empty() || appName.empty())
        return wxString();
    const wxString name = SafeFileName(appName);
    wxString path = wxString::FromUTF8(folder.c_str()) + L"/";
    if (style & sc_styleSubFolder)
        return path + name + L"/Preferences";
    return path + (wxFileName(name).HasExt() ? name : name + L" Preferences");
}

bool MakeFolders(const std::string& folder)
{
    if (folder.empty())
        return false;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const std::string::size_type slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
        return false;
    return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
}

std::string FolderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Creates a missing file (and its folders) first, so the test leaves an empty file where it passes.
bool IsUsable(const wxString& file)
{
    if (file.empty())
        return false;
    const std::string path = file.utf8_string();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (!MakeFolders(FolderOf(path)))
            return false;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return false;
        ::close(fd);
    } else if (!S_ISREG(info.st_mode)) {
        return false;
    }
    return ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

TlConfig::TlConfig(TlSharedPointer<wxConfigBase>& config, const wxString& rootPath)
    : m_lockHolder(new TlCriticalSectionLocker(s_criticalSectionForConfig)), m_sharedConfig(config), m_rootPath(rootPath)
{
    if (!TlIsStorableConfigPath(m_rootPath))
        m_sharedConfig.reset();
    if (m_sharedConfig)
        m_sharedConfig->SetPath(TlJoinConfigPath(m_rootPath, wxString()));
}

TlConfig::TlConfig(wxConfigBase* config, const wxString& rootPath)
    : m_lockHolder(new TlCriticalSectionLocker(s_criticalSectionForConfig)), m_rootPath(rootPath), m_notOwned(true),
      m_plainConfig(TlIsStorableConfigPath(rootPath) ? config : nullptr)
{
    if (m_plainConfig != nullptr)
        m_plainConfig->SetPath(TlJoinConfigPath(m_rootPath, wxString()));
}

TlConfig::~TlConfig()
{
    if (wxConfigBase* config = GetConfigPtr())
        config->Flush();
    if (m_sharedConfig && m_sharedConfig.use_count() == 2) {
        TlCriticalSectionLocker lock(s_criticalSectionForConfig);
        auto& configs = CurrentConfigs();
        for (auto entry = configs.begin(); entry != configs.end();) {
            if (entry->second.get() == m_sharedConfig.get())
                entry = configs.erase(entry);
            else
                ++entry;
        }
    }
    m_sharedConfig.reset();
    m_plainConfig = nullptr;
    m_lockHolder.reset();
}

TlSharedPointer<TlConfig> TlConfig::GetLockedConfig(const wxString& appName, const wxString& vendorName,
                                                    ConfigPlace_e place, const wxString& rootPath,
                                                    wxFileConfig* fileConfig)
{
    if (fileConfig != nullptr)
        return TlSharedPointer<TlConfig>(new TlConfig(fileConfig, rootPath));
    // A root path the file cannot hold opens nothing, so that no file is made for it. Initialised,
    // never assigned: the cached configuration's count is only touched under the lock.
    TlSharedPointer<wxConfigBase> config = TlIsStorableConfigPath(rootPath)
                                               ? MakeGlobalOrLocalConfig(appName, vendorName, place)
                                               : TlSharedPointer<wxConfigBase>();
    return TlSharedPointer<TlConfig>(new TlConfig(config, rootPath));
}

TlSharedPointer<wxConfigBase> TlConfig::MakeGlobalOrLocalConfig(const wxString& appName, const wxString& vendorName,
                                                                ConfigPlace_e place)
{
    TlCriticalSectionLocker lock(s_criticalSectionForConfig);
    const UniqueConfigData key{appName, vendorName, place};
    const auto cached = CurrentConfigs().find(key);
    if (cached != CurrentConfigs().end())
        return cached->second;

    const bool known = place >= PlaceSystemFolder && place <= PlaceUserSubFolder;
    long style = known ? sc_placeStyles[place] : sc_styleLocalFile;
    wxString file = FileOfStyle(appName, style);
    if ((style & sc_styleSubFolder) && !IsUsable(file)) {
        file = FileOfStyle(appName, style & ~sc_styleSubFolder);
        if (IsUsable(file))
            style &= ~sc_styleSubFolder;
    }
    if ((style & sc_styleSystemFolder) && !IsUsable(file)) {
        file = FileOfStyle(appName, style & ~sc_styleSystemFolder);
        if (IsUsable(file))
            style &= ~sc_styleSystemFolder;
    }
    if ((style & sc_styleSubFolder) && !IsUsable(file))
        file = FileOfStyle(appName, style & ~sc_styleSubFolder);
    // The last file is used untested; its folder is made so that its changes can be written.
    MakeFolders(FolderOf(file.utf8_string()));

    TlSharedPointer<wxConfigBase> config(new TlFileConfig(file));
    CurrentConfigs()[key] = config;
    return config;
}
