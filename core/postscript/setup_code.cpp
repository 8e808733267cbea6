#include "core/postscript/setup_code.h"

#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "core/postscript/page_size_code.h"
#include "core/postscript/postscript_guard.h"
#include "core/postscript/tray_configuration_code.h"
#include "core/postscript/version_string.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/string_conversions.h"

#include <algorithm>

// Peers run these bytes as they stand; they are emitted exactly.
const char* const sc_holdWithoutRipCopyCountCode[4] = {
    "<2F43505349202F50726F63536574207265736F75726365737461747573207B706F7020706F70202F736574706167656465766963652",
    "07B647570202F4E756D436F70696573206B6E6F776E207B647570202F4E756D436F7069657320756E6465667D2069660D0A736574706",
    "167656465766963657D2062696E64203131383336313538363920696E7465726E616C6469637420626567696E207B73797374656D646",
    "963742033203120726F6C6C206D616B656F70657261746F72207075747D2073757065726578656320656E647D2069660D0A> exec"};

namespace {

// Indexed by the perfect-binding mode; "None" has no mode of its own.
constexpr const char* sc_perfectBindModeValues[] = {"/None", "/Blank", "/1in1P", "/1in1L", "/2in1", "/3in1"};
static_assert(sizeof sc_perfectBindModeValues / sizeof sc_perfectBindModeValues[0] == PdPerfectBindMode_3In1 + 1,
              "one value per perfect-binding mode");

// Tenths of a millimetre.
constexpr unsigned int sc_targetSizeDenominator = 10;

const char* TrueFalse(bool value)
{
    return value ? "true" : "false";
}

template <class Dt>
unsigned int ToTenthsOfMillimetre(const PdCoreData& record)
{
    return TlConvertFactor(record.Member<Dt>().Val(), Dt::GetFeatureData().unitValue, sc_targetSizeDenominator);
}

// One row of the setup code; rows that are not for plug-in job files are written by the filter only.
struct SetupRow {
    bool filterOnly;
    std::string (*write)(PostScriptGuard& guard, const PdCoreData& record);
};

std::string VersionRow(PostScriptGuard& guard, const PdCoreData&)
{
    return guard.AddDict("PDVersion", "(" + PdGetCoreDataVersionString() + ")");
}

std::string OperatingSystemRow(PostScriptGuard& guard, const PdCoreData&)
{
    return guard.AddDict("TALMOPDOS", "(MacX)");
}

std::string PerfectBindModeRow(PostScriptGuard& guard, const PdCoreData& record)
{
    return guard.AddDict("TLOVPBMode", PdGetPerfectBindModeDictValue(record.Member<DtPerfectBindMode>().Val()));
}

std::string PageSizeRow(PostScriptGuard& guard, const PdCoreData& record)
{
    return GetPageSizeCode(guard, record);
}

std::string ZoomRow(PostScriptGuard& guard, const PdCoreData& record)
{
    const auto& definition = DtZoom::GetFeatureData();
    const unsigned int zoom =
        TlConvertFactor(record.Member<DtZoom>().Val(), definition.unitValue, definition.factors.ps);
    return guard.AddDict("Zoom", TlConvertToString(zoom));
}

std::string MixedOriginalRow(PostScriptGuard& guard, const PdCoreData& record)
{
    return guard.AddDict("TLOVMixedOriginalMode", TrueFalse(record.Member<DtMixedSize>().Val() == PdMixedSize_True));
}

std::string PostcardFullBleedRow(PostScriptGuard& guard, const PdCoreData& record)
{
    return guard.AddDict("TLOVPostcardFullbleed",
                         TrueFalse(record.Member<DtPostcardFullBleed>().Val() == PdPostcardFullBleed_True));
}

std::string OrientationRow(PostScriptGuard& guard, const PdCoreData& record)
{
    return guard.AddDict("Orient", record.Member<DtOrientation>().Val() == PdOrientation_Land ? "(Land)" : "(Port)");
}

std::string CustomTargetSizeRow(PostScriptGuard& guard, const PdCoreData& record)
{
    const std::string value = PdGetCustomTargetSizeValue(record);
    return value.empty() ? std::string() : guard.AddDict("TPCS", value);
}

bool IsHeldWithoutRip(const PdCoreData& record)
{
    return record.Member<DtOutputMethod>().Val() == PdOutputMethod_HoldNoRip;
}

std::string HoldWithoutRipRow(PostScriptGuard& guard, const PdCoreData& record)
{
    return guard.AddDict("HoldWithoutRIP", TrueFalse(IsHeldWithoutRip(record)));
}

std::string CopyCountSnippetRow(PostScriptGuard&, const PdCoreData& record)
{
    std::string code;
    if (IsHeldWithoutRip(record)) {
        for (const char* line : sc_holdWithoutRipCopyCountCode) {
            code += line;
            code += "\r\n";
        }
    }
    return code;
}

std::string TrayConfigurationRow(PostScriptGuard& guard, const PdCoreData& record)
{
    return guard.AddDict("TrayConfiguration", PdGetTrayConfigurationValue(record));
}

constexpr SetupRow sc_setupRows[] = {
    {true, VersionRow},
    {true, OperatingSystemRow},
    {true, PerfectBindModeRow},
    {true, PageSizeRow},
    {false, ZoomRow},
    {true, MixedOriginalRow},
    {false, PostcardFullBleedRow},
    {true, OrientationRow},
    {true, CustomTargetSizeRow},
    {false, HoldWithoutRipRow},
    {false, CopyCountSnippetRow},
    {false, TrayConfigurationRow},
};
static_assert(sizeof sc_setupRows / sizeof sc_setupRows[0] == 12, "twelve rows of setup code");

}  // namespace

const char* PdGetPerfectBindModeDictValue(unsigned int perfectBindMode)
{
    const unsigned int count = sizeof sc_perfectBindModeValues / sizeof sc_perfectBindModeValues[0];
    return perfectBindMode < count ? sc_perfectBindModeValues[perfectBindMode] : sc_perfectBindModeValues[0];
}

std::string PdGetCustomTargetSizeValue(const PdCoreData& record)
{
    unsigned int target = record.Member<DtTargetPaperSize>().Val();
    unsigned int width = ToTenthsOfMillimetre<DtCustomTargetPaperSizeWidth>(record);
    unsigned int height = ToTenthsOfMillimetre<DtCustomTargetPaperSizeHeight>(record);
    if (target == PdTargetPaperSize_PaperProfile) {
        if (record.Member<DtMainPaperProfileIndex>().Val() == 0)
            return std::string();
        target = PdPageSizeToTargetPaperSize(static_cast<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val()));
        width = ToTenthsOfMillimetre<DtMainPaperProfileWidth>(record);
        height = ToTenthsOfMillimetre<DtMainPaperProfileHeight>(record);
    }
    if (target != static_cast<unsigned int>(sc_customTargetPaperSize))
        return std::string();
    return "[" + TlConvertToString(std::min(width, height)) + " " + TlConvertToString(std::max(width, height)) + "]";
}

std::string PdGetBeginSetupCode(const PdCoreData& record, PdSetupCodeMode_e mode)
{
    PostScriptGuard guard;
    std::string code;
    for (const SetupRow& row : sc_setupRows) {
        if (!row.filterOnly || mode == PdSetupCodeMode_Filter)
            code += row.write(guard, record);
    }
    return code;
}
