#include "core/definitions/page_size_table.h"
#include "filter/media_setup.h"

#include "core/record/definition_records.h"
#include "util/base/unit_scaling.h"
#include "util/base/value_helpers.h"
#include "util/conversions/string_conversions.h"
#include "util/printer/regular_expression.h"
#include "util/text/utf8_text.h"

#include <regex.h>
#include <strings.h>

#include <cstring>
#include <vector>

namespace {

constexpr unsigned int sc_micrometresPerMillimetre = 1000;

bool ApplyNamedPageSize(const std::string& item, PdPlatformData& platform)
{
    const PdEnumFeature& definition = DtPageSize::GetFeatureData();
    for (unsigned int i = 0; i < definition.optionCount && i < PdEnumFeature::sc_maxOptions; ++i) {
        const char* code = definition.options[i].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
        if (code != nullptr && item == code) {
            platform.m_pageSize.SetVal(static_cast<unsigned char>(i));
            char name[DtPageSizeName::sc_count] = {};
            platform.m_pageSizeName.SetVal(TlUtf8Copy(name, code, sizeof(name)));
            return true;
        }
    }
    return false;
}

// A length of the custom-size item in micrometres; false for a unit the item may not carry. The
// rounding saturates, so a length no paper has (hundreds of digits) ends past the bound the caller
// checks instead of overflowing the conversion.
bool ToMicrometres(double value, const std::string& unit, long long& micrometres)
{
    double micrometresPerUnit = 0;
    if (unit.empty())
        micrometresPerUnit = 25400.0 / 72.0;
    else if (unit == "in")
        micrometresPerUnit = 25400.0;
    else if (unit == "mm")
        micrometresPerUnit = 1000.0;
    else if (unit == "cm")
        micrometresPerUnit = 10000.0;
    else
        return false;  // the expression ignores case; the units do not
    micrometres = TlRound<long long>(value * micrometresPerUnit);
    return true;
}

bool ApplyCustomPageSize(const std::string& item, PdPlatformData& platform)
{
    static const char* const sc_pattern =
        "^Custom\\.((\\+|-)?[0-9]+(\\.[0-9]+)?)x((\\+|-)?[0-9]+(\\.[0-9]+)?)(in|cm|mm)?$";
    // Most items name a size: only one that can match is worth compiling the expression for.
    static constexpr char sc_prefix[] = "custom.";
    if (item.size() < sizeof sc_prefix - 1 || strncasecmp(item.c_str(), sc_prefix, sizeof sc_prefix - 1) != 0)
        return false;
    TlRegEx expression;
    if (expression.Compile(sc_pattern, REG_EXTENDED | REG_ICASE) != 0)
        return false;
    const std::vector<std::string> groups = expression.Match(item, 0);
    if (groups.size() < 8)
        return false;
    double width = 0;
    double height = 0;
    long long widthMicrometres = 0;
    long long heightMicrometres = 0;
    if (!TlConvertFromString(groups[1], width, ConvertFloatToString_CLocale) ||
        !TlConvertFromString(groups[4], height, ConvertFloatToString_CLocale) ||
        !ToMicrometres(width, groups[7], widthMicrometres) || !ToMicrometres(height, groups[7], heightMicrometres))
        return false;
    // Sizes below zero or beyond 32 bits are no paper; the record's bounds are checked later.
    if (widthMicrometres < 0 || heightMicrometres < 0 || widthMicrometres > 0xFFFFFFFFLL / 10 ||
        heightMicrometres > 0xFFFFFFFFLL / 10)
        return false;
    const unsigned int recordWidth = TlConvertFactor(static_cast<unsigned int>(widthMicrometres),
                                                     sc_micrometresPerMillimetre,
                                                     DtCustomPageSizeWidth::GetFeatureData().unitValue);
    const unsigned int recordHeight = TlConvertFactor(static_cast<unsigned int>(heightMicrometres),
                                                      sc_micrometresPerMillimetre,
                                                      DtCustomPageSizeHeight::GetFeatureData().unitValue);
    // A side of no length is no paper either, nor one longer than the record holds: the printer
    // would be asked for a page it cannot image, and the record would be one that verification
    // resets. The item matches nothing.
    const auto fits = [](unsigned int side, const PdRangeFeature<unsigned int>& definition) {
        return side != 0 && side >= definition.minimum && side <= definition.maximum;
    };
    if (!fits(recordWidth, DtCustomPageSizeWidth::GetFeatureData()) ||
        !fits(recordHeight, DtCustomPageSizeHeight::GetFeatureData()))
        return false;
    platform.m_customPageSizeWidth.SetVal(recordWidth);
    platform.m_customPageSizeHeight.SetVal(recordHeight);
    platform.m_pageSize.SetVal(sc_customPageSize);
    return true;
}

}  // namespace

PdPlatformData PdMakeFilterPlatformData(const PdCoreData& record, int orientation)
{
    PdPlatformData platform;
    platform.m_pageSizeName.SetVal(record.Member<DtPageSizeName>().Val());
    platform.m_pageSize.SetVal(record.Member<DtPageSize>().Val());
    const bool custom = record.Member<DtPageSize>().Val() == sc_customPageSize;
    platform.m_customPageSizeWidth.SetVal(custom ? record.Member<DtCustomPageSizeWidth>().Val() : 0);
    platform.m_customPageSizeHeight.SetVal(custom ? record.Member<DtCustomPageSizeHeight>().Val() : 0);
    platform.m_orientation.SetVal(static_cast<unsigned char>(orientation));
    platform.m_inputSlot.SetVal(record.Member<DtInputSlot>().Val());
    platform.m_numCopies.SetVal(record.Member<DtNumCopies>().Val());
    return platform;
}

bool PdApplyMediaText(const std::string& media, PdPlatformData& platform)
{
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type comma = media.find(',', start);
        const std::string item = media.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (ApplyNamedPageSize(item, platform) || ApplyCustomPageSize(item, platform))
            return true;
        if (comma == std::string::npos)
            return false;
        start = comma + 1;
    }
}
