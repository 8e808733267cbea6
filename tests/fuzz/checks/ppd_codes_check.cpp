// The invocation codes read from a PPD: the input is the file. Every option keyword is a PPD
// keyword, and no code holds the quotation mark that ends it.
#include "app_model/plix/ppd_lookup.h"
#include "tests/fuzz/checks/temporary_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>

namespace {
bool IsKeywordCharacter(char c)
{
    return (c >= '!' && c <= '.') || (c >= '0' && c <= '9') || (c >= ';' && c <= '~');
}
}  // namespace

void CheckPpdCodes(const std::uint8_t* data, std::size_t size)
{
    static const FuzzTemporaryFile file(".ppd");
    if (!file.Write(data, size))
        return;
    PdPpdInvocationCodes_t codes;
    GetPpdInvocationCodes(file.Path(), codes);
    for (const auto& [option, choices] : codes) {
        PD_FUZZ_REQUIRE(!option.empty() && std::all_of(option.begin(), option.end(), IsKeywordCharacter));
        for (const auto& [choice, information] : choices) {
            PD_FUZZ_REQUIRE(std::all_of(choice.begin(), choice.end(), IsKeywordCharacter));
            PD_FUZZ_REQUIRE(information.invocationCode.find('"') == std::string::npos);
        }
    }
}
