/*
 * Keeps the user's custom papers in an ini file in the preferences folder, with lengths in points
 * in the file and whole micrometres in memory. Reading takes the text apart into lines and groups
 * and makes one paper of each group; adding copies the old lines, puts the new group among them
 * and replaces the file. Both hold the same lock during file access. Escape and Unescape, like
 * PointsText and MicrometresOf, must stay each other's inverse, or a paper would not come back as
 * it was stored.
 */
#include "core/paper/custom_papers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "core/definitions/page_size_table.h"
#include "core/paper/page_size_data.h"
#include "util/config/ini_file.h"
#include "util/config/preference_folders.h"
#include "util/text/utf8_text.h"
#include "util/threading/critical_section.h"

namespace {

TL_STATIC_CRITICAL_SECTION(CustomPapersFile);

constexpr char sc_customPapersFileName[] = "print-custom-papers.ini";
constexpr std::uint32_t sc_kindFromEngine = 1;

// Names stand in one-line headers and values, so a raw line break would split the group. The
// backslash is doubled as well; otherwise a name holding a backslash followed by n would come back
// with a line break.
std::string Escape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    return escaped;
}

// An unknown escape keeps its character; a lone backslash at the end stays.
std::string Unescape(const std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        plain += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return plain;
}

// A group header "[name]"; the name runs to the line's last "]", so it may hold brackets itself.
bool GroupName(const std::string& line, std::string& name)
{
    // The length check also keeps front() and back() off an empty line. "[]" passes and gives a
    // group with an empty name.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return false;
    name = Unescape(line.substr(1, line.size() - 2));
    return true;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Points to micrometres; what is no usable length reads as 0 and the 32-bit range bounds the rest.
std::uint32_t MicrometresOf(const std::string& text)
{
    const std::string value = Trimmed(text);
    double points = 0;
    const char* end = value.data() + value.size();
    const std::from_chars_result parsed = std::from_chars(value.data(), end, points);
    // The number must fill the whole value: "600pt" stops before the end and reads as 0.
    if (value.empty() || parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(points) || points <= 0)
        return 0;
    // 72 points are 25400 micrometres, so 600 points give 211666.67 and round to 211667.
    const double micrometres = std::round(points * 25400.0 / 72.0);
    // Converting a double beyond the target's range is undefined, so the limit is applied before
    // the cast.
    if (micrometres >= static_cast<double>(UINT32_MAX))
        return UINT32_MAX;
    return static_cast<std::uint32_t>(micrometres);
}

bool IsTrue(const std::string& text)
{
    const std::string value = Trimmed(text);
    return value == "1" || value == "true" || value == "TRUE" || value == "True";
}

std::string PointsText(std::uint32_t micrometres)
{
    const double points = static_cast<double>(micrometres) * 72.0 / 25.4 / 1000.0;
    char buffer[64];
    // Without a precision this writes the shortest text that reads back as the same double, with a
    // decimal point in any locale.
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof(buffer), points);
    return std::string(buffer, written.ptr);
}

std::string NameOf(const PdPageSizeData& paper)
{
    return std::string(paper.name, strnlen(paper.name, sizeof(paper.name)));
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Plain reads: a folder or device where the file belongs is no file and reads as nothing.
bool ReadWholeFile(const std::string& path, std::string& text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[8192];
    while (ok) {
        const ssize_t count = ::read(fd, buffer, sizeof(buffer));
        // A signal interrupted the read before any data came; the loop tries again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    // Drops what was read before an error, so half a file is never taken for the whole.
    if (!ok)
        text.clear();
    return ok;
}

}  // namespace

std::string PdGetCustomPapersFile()
{
    const std::string folder = TlGetUserPreferencesFolder();
    return folder.empty() ? std::string() : folder + "/" + sc_customPapersFileName;
}

bool PdParseCustomPapers(const std::string& text, std::list<PdPageSizeData>& papers)
{
    struct Group {
        std::string name;
        std::string width;
        std::string height;
        bool fromEngine = false;
    };
    std::vector<Group> groups;
    std::map<std::string, std::size_t> groupIndex;
    Group* current = nullptr;
    for (std::string& line : Lines(text)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string name;
        if (GroupName(line, name)) {
            const auto found = groupIndex.emplace(name, groups.size());
            if (found.second)
                groups.emplace_back();
            // Set anew at each header, because growing the vector may move the groups. A repeated
            // header finds its first group again, and later keys overwrite earlier ones there.
            current = &groups[found.first->second];
            continue;
        }
        const std::size_t equals = line.find('=');
        if (current == nullptr || equals == std::string::npos)
            continue;
        const std::string key = Trimmed(line.substr(0, equals));
        // Left untrimmed, since spaces may belong to a name; the readers of lengths and flags trim
        // for themselves.
        const std::string value = line.substr(equals + 1);
        if (key == "name")
            current->name = Unescape(value);
        else if (key == "width")
            current->width = value;
        else if (key == "height")
            current->height = value;
        else if (key == "fromengine")
            current->fromEngine = IsTrue(value);
    }
    for (const Group& group : groups) {
        PdPageSizeData paper;
        paper.kind = group.fromEngine ? sc_kindFromEngine : 0;
        paper.pageSize = sc_customPageSize;
        paper.width = MicrometresOf(group.width);
        paper.height = MicrometresOf(group.height);
        // The name comes from the "name" key alone; a group without one gives a paper with an
        // empty name, whatever its header says.
        TlUtf8Copy(paper.name, group.name.c_str(), sizeof(paper.name));
        papers.push_back(paper);
    }
    // Papers are appended to the caller's list, which is not cleared first.
    return !groups.empty();
}

std::string PdFormatCustomPaper(const PdPageSizeData& paper)
{
    const std::string name = Escape(NameOf(paper));
    std::string group = "[" + name + "]\n";
    group += "bottom=0\n";
    group += "height=" + PointsText(paper.height) + "\n";
    group += "id=" + name + "\n";
    group += "left=0\n";
    group += "name=" + name + "\n";
    group += "printer=\n";
    group += "right=0\n";
    group += "top=0\n";
    group += "width=" + PointsText(paper.width) + "\n";
    // Any kind but 1 is written as false and therefore reads back as 0.
    group += std::string("fromengine=") + (paper.kind == sc_kindFromEngine ? "true" : "false") + "\n";
    return group;
}

bool PdReadCustomPaperSizes(std::list<PdPageSizeData>& papers)
{
    const std::string path = PdGetCustomPapersFile();
    std::string text;
    {
        // The lock covers the read only; parsing works on the local copy.
        TlCriticalSectionLocker lock(s_csCustomPapersFile);
        if (path.empty() || !ReadWholeFile(path, text))
            return false;
    }
    return PdParseCustomPapers(text, papers);
}

bool PdAddCustomPaper(const PdPageSizeData& paper)
{
    const std::string folder = TlGetUserPreferencesFolder();
    if (folder.empty())
        return false;
    const std::string path = folder + "/" + sc_customPapersFileName;
    // Held from the read to the replacement, so that two threads adding at once cannot each start
    // from the same old text and lose one paper.
    TlCriticalSectionLocker lock(s_csCustomPapersFile);
    // The folder's parents exist where the desktop has run at all; only the folder itself is made.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    std::string text;
    ReadWholeFile(path, text);

    // Every group of this name goes; the new one takes the place of the first.
    const std::string name = NameOf(paper);
    std::string contents;
    bool inNamesake = false;
    bool placed = false;
    for (std::string& line : Lines(text)) {
        std::string groupName;
        // The carriage return is removed only from this copy used to recognise headers; lines that
        // are kept go back with their own ending.
        std::string bare = line;
        if (!bare.empty() && bare.back() == '\r')
            bare.pop_back();
        if (GroupName(bare, groupName)) {
            // The header decides, not the "name" key. Adding A to groups A, B, A gives the new A,
            // then B; the second A is dropped with its keys.
            inNamesake = groupName == name;
            if (inNamesake && !placed) {
                contents += PdFormatCustomPaper(paper);
                placed = true;
            }
        }
        // Lines ahead of the first header are kept too. The added line break also closes a last
        // line that had none, so an appended header starts on its own line.
        if (!inNamesake)
            contents += line + "\n";
    }
    if (!placed)
        contents += PdFormatCustomPaper(paper);
    return TlReplaceFileAtomically(path, contents, 0644);
}
