#pragma once
// A POSIX regular expression that yields the texts of the whole match and of every parenthesised
// subexpression. One object is used by one thread at a time.

#include <regex.h>

#include <string>
#include <vector>

class TlRegEx {
public:
    TlRegEx();
    ~TlRegEx();

    TlRegEx(const TlRegEx&) = delete;
    TlRegEx& operator=(const TlRegEx&) = delete;

    // The result of regcomp: 0 on success, a POSIX error code otherwise. Compiling again replaces
    // the earlier expression; after a failure nothing matches.
    int Compile(const char* pattern, int flags);

    // The whole match first, then one text per subexpression ("" for one that took no part); the
    // empty list when the text does not match or nothing is compiled. The text is read up to its
    // first zero byte.
    std::vector<std::string> Match(const std::string& text, int flags) const;

private:
    void Free();

    regex_t m_regex;
    bool m_compiled = false;
};
