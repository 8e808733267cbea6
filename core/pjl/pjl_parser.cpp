#include "core/pjl/pjl_parser.h"

#include <cstddef>

#include "util/text/text_helpers.h"

namespace {

const std::string& UniversalExitLanguage()
{
    static const std::string sc_uel("\x1b%-12345X");
    return sc_uel;
}

const std::string& PjlPrefix()
{
    static const std::string sc_pjl("@PJL");
    return sc_pjl;
}

const std::string& SetCommand()
{
    static const std::string sc_set("SET");
    return sc_set;
}

const std::string& EnterCommand()
{
    static const std::string sc_enter("ENTER");
    return sc_enter;
}

const std::string& LanguageWord()
{
    static const std::string sc_language("LANGUAGE");
    return sc_language;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

constexpr const char* enterLanguageTypes[] = {
    "(AUTO)", "POSTSCRIPT", "PDF", "TIFF", "JPEG", "PCL", "PCLXL", "PPML", "XPS",
};

}  // namespace

PjlParser::PjlParser(const std::string& text, bool acceptWithoutUel, JobType_e jobType)
{
    Parse(text, acceptWithoutUel, jobType);
}

const char* PjlParser::GetEnterLanguageName(JobType_e jobType)
{
    const int index = static_cast<int>(jobType);
    const int count = static_cast<int>(sizeof enterLanguageTypes / sizeof enterLanguageTypes[0]);
    return index >= 0 && index < count ? enterLanguageTypes[index] : enterLanguageTypes[0];
}

void PjlParser::Parse(const std::string& text, bool acceptWithoutUel, JobType_e jobType)
{
    m_entries.clear();
    bool uelSeen = false;
    bool enterSeen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lineFeed = text.find('\n', start);
        const std::size_t end = lineFeed == std::string::npos ? text.size() : lineFeed;
        std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t carriageReturn = line.find('\r');
        if (carriageReturn != std::string::npos)
            line.erase(carriageReturn);

        if (!uelSeen) {
            if (line.find(UniversalExitLanguage()) != std::string::npos) {
                m_entries.emplace_back(line);
                uelSeen = true;
                continue;
            }
            if (!acceptWithoutUel)
                break;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            m_entries.emplace_back(line);
            continue;
        }
        std::string keyPart = line.substr(0, equals);
        TlTrim(keyPart);
        if (!StartsWith(keyPart, PjlPrefix())) {
            m_entries.emplace_back(line);
            continue;
        }
        std::string command = keyPart.substr(PjlPrefix().size());
        TlLtrim(command);
        if (StartsWith(command, EnterCommand()) && command.find(LanguageWord()) != std::string::npos) {
            m_entries.emplace_back(line);
            enterSeen = true;
            break;
        }
        if (!StartsWith(command, SetCommand())) {
            m_entries.emplace_back(line);
            continue;
        }
        std::string keyword = command.substr(SetCommand().size());
        TlLtrim(keyword);
        if (keyword.find_first_of(" \t") != std::string::npos) {
            m_entries.emplace_back(line);
            continue;
        }
        std::string value = line.substr(equals + 1);
        TlTrim(value);
        if (!value.empty() && value.front() == '"')
            value.erase(0, 1);
        if (!value.empty() && value.back() == '"')
            value.pop_back();
        m_entries.emplace_back(std::move(keyword), std::move(value), std::move(line));
    }

    if (acceptWithoutUel)
        return;
    if (!uelSeen)
        m_entries.emplace_back(UniversalExitLanguage() + PjlPrefix());
    if (!enterSeen)
        m_entries.emplace_back(PjlPrefix() + " " + EnterCommand() + " " + LanguageWord() + "=" +
                               GetEnterLanguageName(jobType));
}

std::string PjlParser::GetValue(const std::string& key) const
{
    for (const PjlEntry& entry : m_entries) {
        if (entry.key == key)
            return entry.value;
    }
    return std::string();
}
