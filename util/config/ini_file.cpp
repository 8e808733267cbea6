#include "util/config/ini_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "util/threading/critical_section.h"

namespace {

TL_STATIC_CRITICAL_SECTION(IniValuesSetByThisProcess);

// Canonical file path -> key -> latest value set by this process.
std::map<std::string, std::map<std::string, std::string>>& ValuesSetByThisProcess()
{
    static std::map<std::string, std::map<std::string, std::string>> s_values;
    return s_values;
}

std::string CanonicalPath(const std::string& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

bool SplitEntry(const std::string& line, std::string& key, std::string* value)
{
    const std::string::size_type equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    key.assign(line, 0, equals);
    if (value != nullptr)
        value->assign(line, equals + 1, std::string::npos);
    return true;
}

bool IsSafeKey(const std::string& key)
{
    return !key.empty() && key.find_first_of("=\r\n") == std::string::npos && key[0] != '[';
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return false;
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return !file.bad();
}

bool SetValue(const std::string& path, const std::string& key, const std::string& value)
{
    std::vector<std::string> lines;
    if (!ReadLines(path, lines))
        return false;
    const std::string entry = key + "=" + value;
    bool replaced = false;
    std::vector<std::string> result;
    result.reserve(lines.size() + 1);
    for (const std::string& line : lines) {
        std::string lineKey;
        if (SplitEntry(line, lineKey, nullptr) && lineKey == key) {
            if (!replaced)
                result.push_back(entry);
            replaced = true;
            continue;
        }
        result.push_back(line);
    }
    if (!replaced) {
        auto header = result.begin();
        while (header != result.end() && (header->empty() || (*header)[0] != '['))
            ++header;
        result.insert(header, entry);
    }
    std::string contents;
    for (const std::string& line : result)
        contents.append(line).push_back('\n');
    return TlReplaceFileAtomically(path, contents);
}

}  // namespace

bool GetValueFromIniFile(const std::string& path, const std::string& key, std::string& value)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return false;
    std::string line;
    while (std::getline(file, line)) {
        std::string lineKey;
        std::string lineValue;
        if (!SplitEntry(line, lineKey, &lineValue) || lineKey != key)
            continue;
        if (!lineValue.empty())
            value = lineValue;
        return true;
    }
    return false;
}

bool SetValueToIniFile(const std::string& path, const std::string& key, const std::string& value)
{
    if (!IsSafeKey(key) || value.find_first_of("\r\n") != std::string::npos)
        return false;
    TlCriticalSectionLocker lock(s_csIniValuesSetByThisProcess);
    if (!SetValue(path, key, value))
        return false;
    ValuesSetByThisProcess()[CanonicalPath(path)][key] = value;
    return true;
}

bool TlReapplyIniValuesSetByThisProcess(const std::string& path)
{
    TlCriticalSectionLocker lock(s_csIniValuesSetByThisProcess);
    const auto found = ValuesSetByThisProcess().find(CanonicalPath(path));
    if (found == ValuesSetByThisProcess().end())
        return true;
    bool allWritten = true;
    for (const auto& keyValue : found->second) {
        std::string current;
        if (GetValueFromIniFile(path, keyValue.first, current) && current == keyValue.second)
            continue;
        allWritten = SetValue(path, keyValue.first, keyValue.second) && allWritten;
    }
    return allWritten;
}

bool TlReplaceFileAtomically(const std::string& path, const std::string& contents, int modeWhenNew)
{
    struct stat info {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &info) == 0)
        mode = info.st_mode & 07777;
    else if (modeWhenNew >= 0)
        mode = static_cast<mode_t>(modeWhenNew);
    else
        return false;
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool written = ::fchmod(fd, mode) == 0;
    for (std::string::size_type done = 0; written && done < contents.size();) {
        const ssize_t count = ::write(fd, contents.data() + done, contents.size() - done);
        if (count <= 0)
            written = false;
        else
            done += static_cast<std::string::size_type>(count);
    }
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}
