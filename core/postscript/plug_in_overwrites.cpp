#include "core/postscript/plug_in_overwrites.h"

namespace {

// The page geometry comes from the page-size entries of the setup code, not from PPD code.
constexpr const char* sc_skippedKeywords[] = {"PageSize", "CustomPageSize", "PageRegion"};

bool IsSkipped(const std::string& keyword)
{
    for (const char* skipped : sc_skippedKeywords) {
        if (keyword == skipped)
            return true;
    }
    return false;
}

}  // namespace

std::string MakePlugInOverwrites(const PdPpdCodes_t& pairs, const PdPpdInvocationCodes_t& invocationCodes)
{
    std::string code;
    for (const auto& option : invocationCodes) {
        const std::string& keyword = option.first;
        const PdPpdOptionValues_t& choices = option.second;
        if (keyword.empty() || choices.empty() || IsSkipped(keyword))
            continue;
        for (const auto& pair : pairs) {
            if (pair.first != keyword)
                continue;
            const auto choice = choices.find(pair.second);
            if (choice == choices.end())
                continue;
            code += "mark {\r\n";
            code += choice->second.invocationCode;
            code += "\r\n} stopped pop cleartomark\r\n";
            break;
        }
    }
    if (!code.empty())
        code += "\r\n";
    return code;
}

std::string PdGetPlugInOverwrites(const PdCoreData& record, const PdPpdInvocationCodes_t& invocationCodes)
{
    if (invocationCodes.empty())
        return std::string();
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    return MakePlugInOverwrites(pairs, invocationCodes);
}
