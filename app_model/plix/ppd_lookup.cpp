/*
 * Finds the PPD for a model name or a queue and reads the invocation codes out of a PPD. The path
 * object carries its own removal: a file CUPS made for a queue is marked temporary and deleted
 * with its PdPpdPath, while model files and link targets are left in place, so the object has to
 * outlive the use of its path. The code reader goes through a file once, line by line, entering an
 * option at its *OpenUI line and leaving it at the next *CloseUI line. The model folder is one
 * process-wide setting.
 */
#include "app_model/plix/ppd_lookup.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <regex.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "core/definitions/supported_models.h"
#include "util/files/file_exists.h"
#include "util/printer/regular_expression.h"
#include "util/text/utf8_converter.h"

namespace {

std::wstring& ModelPpdFolder()
{
    static std::wstring folder = TlUtf8Converter(PD_MODEL_PPD_FOLDER).wc_str();
    return folder;
}

// A keyword of the PPD goes into the choice pattern as literal text: the keyword characters
// include the expression's own operators.
std::string EscapeForPattern(const std::string& keyword)
{
    // Without the backslash the '.' of a keyword "A.B" would match any character, and "AxB" would
    // pass for the same option.
    static const char sc_operators[] = ".[]{}()\\*+?^$|";
    std::string escaped;
    for (const char c : keyword) {
        if (std::strchr(sc_operators, c) != nullptr)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// A queue's PPD from the printing system: a temporary file, or a link to the scheduler's copy.
PdPpdPath QueuePpd(const wchar_t* realPrinterName)
{
    const std::string queue = TlUtf8Converter(realPrinterName).c_str();
    // The library's per-thread buffer holds the name until its next call: copied at once.
    const char* fetched = cupsGetPPD(queue.c_str());
    if (fetched == nullptr || fetched[0] == '\0')
        return PdPpdPath();
    const std::string path = fetched;
    struct stat status {};
    // lstat looks at the link itself; stat would follow it and not show that it is one.
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // The target is read before the unlink takes the link away. The unlink removes the link
        // alone, and the target is handed on as not temporary, because the file belongs to the
        // scheduler.
        const std::string target = PdResolvePpdLink(path);
        ::unlink(path.c_str());
        return PdPpdPath(TlUtf8Converter(target.c_str()).wc_str(), false);
    }
    return PdPpdPath(TlUtf8Converter(path.c_str()).wc_str(), true);
}

// The code text of a choice: the text between its first pair of quotation marks.
std::string QuotedCode(const TlRegEx& quoted, const std::string& codeText)
{
    const std::vector<std::string> match = quoted.Match(codeText, 0);
    return match.size() > 1 ? match[1] : std::string();
}

}  // namespace

PdPpdPath::~PdPpdPath()
{
    Remove();
}

PdPpdPath::PdPpdPath(PdPpdPath&& other) noexcept : m_path(std::move(other.m_path)), m_temporary(other.m_temporary)
{
    // Both members are reset so that the destructor of the moved-from object cannot delete the
    // file its new owner holds.
    other.m_path.clear();
    other.m_temporary = false;
}

PdPpdPath& PdPpdPath::operator=(PdPpdPath&& other) noexcept
{
    if (this != &other) {
        // The file held so far is removed before its path is overwritten; afterwards nothing would
        // know it any more. The self check above keeps an object from deleting its own file.
        Remove();
        m_path = std::move(other.m_path);
        m_temporary = other.m_temporary;
        other.m_path.clear();
        other.m_temporary = false;
    }
    return *this;
}

void PdPpdPath::Remove()
{
    if (m_temporary && !m_path.empty())
        ::unlink(TlUtf8Converter(m_path.c_str()).c_str());
    m_temporary = false;
}

const std::wstring& PdGetModelPpdFolder()
{
    return ModelPpdFolder();
}

std::wstring PdSetModelPpdFolder(const std::wstring& folder)
{
    std::wstring before = ModelPpdFolder();
    ModelPpdFolder() = folder;
    return before;
}

std::string PdResolvePpdLink(const std::string& path)
{
    std::vector<char> target(256);
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return path;
        // readlink cuts without an error, so only a length below the buffer size proves the target
        // is whole. A target of 256 bytes fills the first buffer and is read again with 512.
        if (static_cast<std::size_t>(length) < target.size()) {
            const std::string text(target.data(), static_cast<std::size_t>(length));
            if (!text.empty() && text[0] == '/')
                return text;
            const std::size_t slash = path.rfind('/');
            // The link "/tmp/q.ppd" with target "ppd/a.ppd" gives "/tmp/ppd/a.ppd".
            return slash == std::string::npos ? text : path.substr(0, slash + 1) + text;
        }
        // The target may have been cut to the buffer: read it again with more room.
        target.resize(target.size() * 2);
    }
}

PdPpdPath FindPpdPath(const wchar_t* modelName, const wchar_t* realPrinterName)
{
    // A model name decides alone: when it is unknown or none of its files exists, the answer is
    // empty and the queue is not asked.
    if (modelName != nullptr && modelName[0] != L'\0') {
        for (const PdSupportedModelRow_t* row = PdGetSupportedModels(); (*row)[0] != nullptr; ++row) {
            if (std::wcscmp((*row)[0], modelName) != 0)
                continue;
            // Column 0 is the name, the files follow. The size bound ends the loop for a row
            // filled to its last column, which has no null.
            for (std::size_t file = 1; file < std::size(*row) && (*row)[file] != nullptr; ++file) {
                // Plain joining, so the folder has to bring its slash: "/ppd" and "a.ppd" would
                // make "/ppda.ppd".
                const std::wstring path = ModelPpdFolder() + (*row)[file];
                if (TlFileExists(path.c_str()))
                    return PdPpdPath(path, false);
            }
            return PdPpdPath();
        }
        return PdPpdPath();
    }
    if (realPrinterName != nullptr && realPrinterName[0] != L'\0')
        return QueuePpd(realPrinterName);
    return PdPpdPath();
}

void GetPpdInvocationCodes(const wchar_t* ppdPath, PdPpdInvocationCodes_t& codes)
{
    if (ppdPath == nullptr || ppdPath[0] == L'\0')
        return;
    std::ifstream file(TlUtf8Converter(ppdPath).c_str(), std::ios::binary);
    if (!file)
        return;
    TlRegEx open;
    TlRegEx close;
    TlRegEx quoted;
    // Group 1 is the option keyword: "*OpenUI *PageSize/Media Size: PickOne" gives "PageSize".
    open.Compile("^\\*OpenUI[ \t]+\\*([!-.0-9;-~]+)(/(.*))?:[^:]*$", REG_EXTENDED);
    close.Compile("^\\*CloseUI:[ \t]+\\*([!-.0-9;-~]+)[ \t]*$", REG_EXTENDED);
    quoted.Compile("^[ \t]*\"([^\"]*)\".*$", REG_EXTENDED);
    auto readLine = [&file](std::string& line) {
        if (!std::getline(file, line))
            return false;
        // The patterns end in '$', so the CR of a CR LF file has to go before they are tried.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    };
    std::string line;
    while (readLine(line)) {
        const std::vector<std::string> opened = open.Match(line, 0);
        if (opened.size() < 2 || opened[1].empty())
            continue;
        const std::string option = opened[1];
        PdPpdOptionValues_t& choices = codes[option];
        TlRegEx choicePattern;
        // The option's keyword is built in, so lines of other keywords inside the block do not
        // count as choices. Group 1 is the choice keyword, group 4 the start of its code.
        choicePattern.Compile(("^\\*" + EscapeForPattern(option) + "[ \t]+([!-.0-9;-~]+)(/(.+))?:([^:]*)$").c_str(),
                              REG_EXTENDED);
        bool pending = false;
        std::string choice;
        std::string codeText;
        // Runs when the next choice or the close line shows that the code is complete, since a
        // code may go on over several lines.
        auto store = [&]() { choices[choice].invocationCode = QuotedCode(quoted, codeText); };
        while (readLine(line)) {
            const std::vector<std::string> closed = close.Match(line, 0);
            if (closed.size() > 1) {
                // A close line before any choice still leaves an entry: the empty choice.
                if (closed[1] == option)
                    store();
                break;
            }
            const std::vector<std::string> chosen = choicePattern.Match(line, 0);
            if (chosen.size() > 4) {
                if (pending)
                    store();
                pending = true;
                choice = chosen[1];
                codeText = chosen[4];
            } else if (pending) {
                // Takes in whatever follows the choice, an "*End" line too; QuotedCode later drops
                // all text behind the closing quotation mark.
                codeText += "\r\n" + line;
            }
        }
    }
}
