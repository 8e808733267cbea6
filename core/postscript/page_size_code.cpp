#include "core/postscript/page_size_code.h"

#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/string_conversions.h"

namespace {

// Indexed by the n-up choice; index 0 (one page per sheet) has no n-up mode.
constexpr const char* sc_nupDictValues[] = {"/None", "/2f", "/2r", "/4f",  "/4r",  "/6f",  "/6r",
                                            "/8f",   "/8r", "/9f", "/9r", "/16f", "/16r"};
static_assert(sizeof sc_nupDictValues / sizeof sc_nupDictValues[0] == PdNUpCount_16Reverse + 1,
              "one value per n-up choice");

std::string Pair(const std::string& first, const std::string& second)
{
    return "[" + first + " " + second + "]";
}

// Points with 16 decimals, always with a decimal point whatever the numeric locale.
std::string MicrometresToPoints(unsigned int micrometres)
{
    const double points = static_cast<double>(micrometres) * 72.0 / 25400.0;
    return TlConvertToString(points, 16, ConvertFloatToString_CLocale);
}

}  // namespace

const char* PdGetNupDictValue(unsigned int nUpCount)
{
    const unsigned int count = sizeof sc_nupDictValues / sizeof sc_nupDictValues[0];
    return nUpCount < count ? sc_nupDictValues[nUpCount] : sc_nupDictValues[0];
}

std::string GetPageSizeCode(PostScriptGuard& guard, const PdCoreData& record)
{
    const auto& widthDefinition = DtCustomPageSizeWidth::GetFeatureData();
    const auto& heightDefinition = DtCustomPageSizeHeight::GetFeatureData();
    const unsigned int width = record.Member<DtCustomPageSizeWidth>().Val();
    const unsigned int height = record.Member<DtCustomPageSizeHeight>().Val();
    const bool custom = record.Member<DtPageSize>().Val() == static_cast<unsigned char>(sc_noPageSize);

    TlDimension micrometres;
    std::string points;
    if (custom) {
        micrometres = TlDimension(TlConvertFactor(width, widthDefinition.unitValue, widthDefinition.factors.ps),
                                  TlConvertFactor(height, heightDefinition.unitValue, heightDefinition.factors.ps));
        points = Pair(MicrometresToPoints(TlConvertFactor(width, widthDefinition.unitValue, 1000)),
                      MicrometresToPoints(TlConvertFactor(height, heightDefinition.unitValue, 1000)));
    } else {
        micrometres = PdGetPaperSizeExtensions(static_cast<PdPageSize_e>(record.Member<DtPageSize>().Val()),
                                               widthDefinition.factors.ps, PdGetPaperSizeAccuracy_Micrometres);
    }

    const bool landscape = record.Member<DtOrientation>().Val() == PdOrientation_Land;
    std::string code;
    code += guard.AddDict("HiResPageSize",
                          Pair(TlConvertToString(micrometres.width), TlConvertToString(micrometres.height)));
    code += guard.AddDict("HiResPageSizePpdPt", points);
    code += guard.AddDict("TLOVTolerance", "0");
    code += guard.AddDict("PageOrient", landscape ? "(Land)" : "(Port)");
    code += guard.AddDict("TLOVPdNup", PdGetNupDictValue(record.Member<DtNUpCount>().Val()));
    code += guard.ExecuteFunction("Talmo_NupP5", std::string());
    return code;
}
