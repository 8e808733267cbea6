#include "filter/replaced_feature.h"

#include <cups/ppd.h>

#include <cstring>

bool WriteReplacedFeature(FilterOutput& output, const std::string& keyword, const std::string& choice,
                          ppd_file_s* ppd, ReplacedFeatureFlags_t flags)
{
    if (ppd == nullptr)
        return false;
    ppd_option_t* option = ppdFindOption(ppd, keyword.c_str());
    if (option == nullptr)
        return false;
    ppd_choice_t* found = ppdFindChoice(option, choice.c_str());
    if (found == nullptr || found->code == nullptr || found->code[0] == '\0')
        return false;
    const std::size_t codeLength = std::strlen(found->code);

    if (flags.IsSet(ReplacedFeature_Stopped))
        output.Write("mark {\n");
    if (flags.IsSet(ReplacedFeature_Comment))
        output.Write("% The next feature was changed by the cups filter\n");
    if (flags.IsSet(ReplacedFeature_BeginLine))
        output.Write("%%BeginFeature: *" + keyword + " " + choice + "\n");
    output.Write(found->code, codeLength);
    if (found->code[codeLength - 1] != '\n')
        output.Write("\n", 1);
    if (flags.IsSet(ReplacedFeature_EndLine))
        output.Write("%%EndFeature\n");
    if (flags.IsSet(ReplacedFeature_Stopped))
        output.Write("} stopped cleartomark\n");
    return true;
}
