#include "core/ppd/print_system_options.h"

#include <cstring>

const PdSidesPpdChoice sc_sidesPpdChoices[sc_sidesPpdChoiceCount] = {
    {"None", "False", nullptr, nullptr},
    {"DuplexNoTumble", "True", "LeftBinding", "TopBinding"},
    {"DuplexTumble", "True", "TopBinding", "LeftBinding"},
};

const PdSidesPpdChoice& PdSidesPpdChoiceOf(const char* duplex, const char* binding)
{
    const auto same = [](const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; };
    if (!same(duplex, sc_sidesPpdChoices[1].duplex))
        return sc_sidesPpdChoices[0];
    return same(binding, sc_sidesPpdChoices[2].portraitBinding) ? sc_sidesPpdChoices[2] : sc_sidesPpdChoices[1];
}
