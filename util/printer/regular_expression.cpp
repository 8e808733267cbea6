/*
 * Keeps a regcomp expression together with a flag that says whether it is usable. Compile sets the
 * flag, Match returns nothing without it, and Free relies on it before calling regfree.
 */
#include "util/printer/regular_expression.h"

#include <cstring>

TlRegEx::TlRegEx()
{
    std::memset(&m_regex, 0, sizeof m_regex);
}

TlRegEx::~TlRegEx()
{
    Free();
}

void TlRegEx::Free()
{
    // regfree is only defined on a successfully compiled expression.
    if (m_compiled)
        regfree(&m_regex);
    m_compiled = false;
    std::memset(&m_regex, 0, sizeof m_regex);
}

int TlRegEx::Compile(const char* pattern, int flags)
{
    // Runs before the null check, so a null pattern also drops the earlier expression.
    Free();
    if (pattern == nullptr)
        return REG_BADPAT;
    const int result = regcomp(&m_regex, pattern, flags);
    m_compiled = result == 0;
    return result;
}

std::vector<std::string> TlRegEx::Match(const std::string& text, int flags) const
{
    std::vector<std::string> texts;
    if (!m_compiled)
        return texts;
    const char* subject = text.c_str();
    const std::size_t length = std::strlen(subject);
    // Slot 0 is the whole match, so a pattern with three groups needs four slots.
    std::vector<regmatch_t> slots(m_regex.re_nsub + 1, regmatch_t{-1, -1});
    if (regexec(&m_regex, subject, slots.size(), slots.data(), flags) != 0)
        return texts;
    texts.reserve(slots.size());
    for (const regmatch_t& slot : slots) {
        // A group that took no part has offset -1; it still adds an empty text, so that list
        // positions stay equal to group numbers.
        const bool inText =
            slot.rm_so >= 0 && slot.rm_eo >= slot.rm_so && static_cast<std::size_t>(slot.rm_eo) <= length;
        texts.emplace_back(inText ? std::string(subject + slot.rm_so, subject + slot.rm_eo) : std::string());
    }
    return texts;
}
