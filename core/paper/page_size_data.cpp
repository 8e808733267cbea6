/*
 * Orders and compares the entries of a paper list. The order comes from a rank for the entry's
 * group first; only entries of equal rank go on to a comparison of their names. Equality is
 * separate and stricter, as it looks at the fields themselves.
 */
#include "core/paper/page_size_data.h"

#include "core/definitions/page_size_table.h"
#include "util/text/utf8_converter.h"

#include <cstring>
#include <cwctype>
#include <string>

namespace {

int Rank(const PdPageSizeData& paper)
{
    // Kind plays no part for a standard size.
    if (paper.pageSize != sc_customPageSize)
        return 0;
    // Kind 1 gives 1, kind 2 gives 3 and any other kind, such as 0, gives 2.
    return paper.kind == 1 ? 1 : paper.kind == 2 ? 3 : 2;
}

// The name field may lack its terminator; it is read within its size.
std::wstring WideName(const PdPageSizeData& paper)
{
    const std::string utf8(paper.name, strnlen(paper.name, sizeof(paper.name)));
    const TlUtf8Converter converter(utf8);
    return utf8.empty() ? std::wstring() : std::wstring(converter.wc_str());
}

bool NameIsLess(const PdPageSizeData& a, const PdPageSizeData& b)
{
    const std::wstring left = WideName(a);
    const std::wstring right = WideName(b);
    const std::size_t common = left.size() < right.size() ? left.size() : right.size();
    for (std::size_t i = 0; i < common; ++i) {
        const wint_t l = std::towlower(static_cast<wint_t>(left[i]));
        const wint_t r = std::towlower(static_cast<wint_t>(right[i]));
        if (l != r)
            return l < r;
    }
    // When one name begins the other, the shorter sorts first: "A4" comes before "A4 Extra".
    return left.size() < right.size();
}

}  // namespace

bool PdPageSizeData::operator<(const PdPageSizeData& other) const
{
    const int rank = Rank(*this);
    const int otherRank = Rank(other);
    if (rank != otherRank)
        return rank < otherRank;
    // Names differing only in case are equivalent here, although operator== tells them apart.
    return NameIsLess(*this, other);
}

bool PdPageSizeData::operator==(const PdPageSizeData& other) const
{
    return pageSize == other.pageSize && reserved == other.reserved && kind == other.kind && width == other.width &&
           height == other.height && std::strncmp(name, other.name, sizeof(name)) == 0;
}
