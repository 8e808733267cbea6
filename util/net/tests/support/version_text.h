/*
 * Accepts the fixed prefix followed by exactly three dot-separated groups of digits, so "OpenSSL
 * v1.2.3" passes while "OpenSSL v1.2" and "OpenSSL v1.2.3-dev" do not.
 */
#pragma once
// Recognises the TLS version text "OpenSSL vMAJOR.MINOR.PATCH" without pinning a version.

#include <cctype>
#include <string>

inline bool IsOpenSslVersionText(const std::string& text)
{
    const std::string prefix = "OpenSSL v";
    if (text.compare(0, prefix.size(), prefix) != 0)
        return false;
    int numbers = 0;
    std::string::size_type position = prefix.size();
    while (position < text.size()) {
        const std::string::size_type start = position;
        while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position])))
            ++position;
        if (position == start)
            return false;
        ++numbers;
        if (position == text.size())
            break;
        // A fourth group is refused here; "1.2." instead leaves the loop with a count of 2 and
        // fails below.
        if (text[position] != '.' || numbers == 3)
            return false;
        ++position;
    }
    return numbers == 3;
}
