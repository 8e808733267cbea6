/*
 * Fills the page-setup image, converts it to and from paper-list entries and compares it with
 * papers by name or by size. Paper entries measure in micrometres while the image keeps lengths in
 * the unit of the custom-size features, so lengths are converted on the way in, on the way out and
 * before a comparison. Names are held as UTF-8.
 */
#include "core/definitions/page_size_table.h"
#include "core/paper/platform_data.h"

#include "core/defaults/locale_defaults.h"
#include "core/record/definition_records.h"
#include "util/base/unit_scaling.h"
#include "util/text/utf8_converter.h"
#include "util/text/utf8_text.h"

#include <cstring>

namespace {

constexpr unsigned int sc_micrometres = 1000;

// The custom sizes share the unit of their two range definitions.
unsigned int CustomSizeUnit()
{
    return DtCustomPageSizeWidth::GetFeatureData().unitValue;
}

// Subtracts the smaller from the larger, because an unsigned 3 - 5 would wrap to a huge number.
std::uint64_t Difference(std::uint64_t a, std::uint64_t b)
{
    return a > b ? a - b : b - a;
}

}  // namespace

void PdPlatformData::Init()
{
    // Clears the whole object, including bytes that no setter below writes, so the image starts
    // from a defined state throughout. This works only while the class has no virtual functions
    // and no members that own resources.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    m_pageSize.Set(PdGetDefaultPageSize());
    m_orientation.SetVal(0);
    m_inputSlot.SetVal(0);
    m_numCopies.SetVal(DtNumCopies::GetFeatureData().defaultValue);
}

bool PdPlatformData::ConvertFrom(const PdPageSizeData* paper)
{
    if (paper == nullptr)
        return false;
    char name[sizeof(paper->name)] = {};
    // The source name may lack its terminator; the bounded temporary string supplies one before
    // the copy.
    TlUtf8Copy(name, std::string(paper->name, strnlen(paper->name, sizeof(paper->name))).c_str(), sizeof(name));
    m_pageSizeName.SetVal(name);
    m_pageSize.Set(paper->pageSize);
    // Reads the page size back from the member, so it must follow the Set above. A standard size
    // from the engine (kind 1) keeps its lengths as well.
    const bool keepsSize = paper->kind == 1 || m_pageSize.Val() == sc_customPageSize;
    m_customPageSizeHeight.SetVal(keepsSize ? TlConvertFactor(paper->height, sc_micrometres, CustomSizeUnit()) : 0);
    m_customPageSizeWidth.SetVal(keepsSize ? TlConvertFactor(paper->width, sc_micrometres, CustomSizeUnit()) : 0);
    return true;
}

bool PdPlatformData::ConvertTo(PdPageSizeData* paper) const
{
    if (paper == nullptr)
        return false;
    // The image doesn't store the kind, so an engine paper with kind 1 comes back as 0 after
    // ConvertFrom and ConvertTo. The reserved field is left as the caller had it.
    paper->kind = 0;
    paper->pageSize = m_pageSize.Enum();
    std::memset(paper->name, 0, sizeof(paper->name));
    TlUtf8Copy(paper->name, m_pageSizeName.Val(), sizeof(paper->name));
    // Lengths that ConvertFrom stored as zero come back as zero: a standard paper not from the
    // engine loses its size on the round trip.
    paper->height = TlConvertFactor(m_customPageSizeHeight.Val(), CustomSizeUnit(), sc_micrometres);
    paper->width = TlConvertFactor(m_customPageSizeWidth.Val(), CustomSizeUnit(), sc_micrometres);
    return true;
}

bool PdPlatformData::IsPageSizeEqual(const wchar_t* name) const
{
    if (name == nullptr || name[0] == L'\0')
        return false;
    const TlUtf8Converter utf8(name);
    return std::strncmp(utf8.c_str(), m_pageSizeName.Val(), DtPageSizeName::sc_count) == 0;
}

bool PdPlatformData::IsPageSizeEqual(const PdPageSizeData* paper) const
{
    if (paper == nullptr)
        return false;
    // Widened only to reach the overload above, which holds the rule for empty names and converts
    // back to UTF-8 to compare.
    const TlUtf8Converter wide(std::string(paper->name, strnlen(paper->name, sizeof(paper->name))));
    return IsPageSizeEqual(wide.wc_str());
}

bool PdPlatformData::IsPageSizeEqual(std::uint64_t width, std::uint64_t height, std::uint32_t unit,
                                     std::uint64_t allowedDifference) const
{
    if (width == 0 || height == 0)
        return false;
    const std::uint64_t storedWidth = GetCustomWidth(unit);
    const std::uint64_t storedHeight = GetCustomHeight(unit);
    // Zero means that no size is stored. Without this test a generous allowed difference could
    // match a small paper against nothing.
    if (storedWidth == 0 || storedHeight == 0)
        return false;
    // Each side has the full tolerance for itself, limit included: at unit 1000 with 1000 allowed,
    // 210000 matches a stored 211000 but not 211001.
    return Difference(width, storedWidth) <= allowedDifference && Difference(height, storedHeight) <= allowedDifference;
}

std::uint32_t PdPlatformData::GetCustomWidth(std::uint32_t unit) const
{
    return TlConvertFactor(m_customPageSizeWidth.Val(), CustomSizeUnit(), unit);
}

std::uint32_t PdPlatformData::GetCustomHeight(std::uint32_t unit) const
{
    return TlConvertFactor(m_customPageSizeHeight.Val(), CustomSizeUnit(), unit);
}
