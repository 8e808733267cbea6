#include "print_panel/page_setup_reader.h"

#include "core/definitions/page_size_search.h"
#include "core/definitions/page_size_table.h"
#include "core/localization/localization.h"
#include "core/record/feature_traits.h"
#include "util/base/unit_scaling.h"
#include "util/text/utf8_converter.h"
#include "util/text/utf8_text.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr unsigned int sc_micrometres = 1000;
constexpr double sc_micrometresPerPoint = 25400.0 / 72.0;

unsigned int ChoiceCount(const PdEnumFeature& definition)
{
    return definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount
                                                                 : PdEnumFeature::sc_maxOptions;
}

void SetPageSizeName(PdPlatformData& data, const std::string& name)
{
    char stored[DtPageSizeName::sc_count] = {};
    TlUtf8Copy(stored, name.c_str(), sizeof stored);
    data.m_pageSizeName.SetVal(stored);
}

std::string PageSizeText(PdPageSize_e pageSize, PdLanguage_e language)
{
    const PdEnumFeature& definition = DtPageSize::GetFeatureData();
    if (static_cast<unsigned int>(pageSize) >= ChoiceCount(definition))
        return std::string();
    return LocalizeFeature(language, static_cast<unsigned long>(definition.options[pageSize].textId));
}

// The standard size the PPD's paper name and the extents stand for; sc_customPageSize for none.
PdPageSize_e FindPageSize(const PmPaper& paper, PdLanguage_e language)
{
    std::string searchName;
    bool named = false;
    const PdEnumFeature& definition = DtPageSize::GetFeatureData();
    const unsigned int standardSizes = static_cast<unsigned int>(sc_customPageSize);
    for (unsigned int choice = 0; choice < standardSizes && choice < ChoiceCount(definition); ++choice) {
        const char* code = definition.options[choice].languages.ppdCode;
        if (code != nullptr && paper.ppdPaperName == code) {
            searchName = PageSizeText(static_cast<PdPageSize_e>(choice), language);
            named = true;
        }
    }
    const TlUtf8Converter name(searchName);
    return PdFindPageSizeForPaperExtensions(paper.widthPoints, paper.heightPoints, named ? name.wc_str() : nullptr);
}

// Whole micrometres, half away from zero; a size the record cannot hold gives 0.
unsigned int PointsToMicrometres(double points)
{
    const double micrometres = std::round(points * sc_micrometresPerPoint);
    if (!(micrometres >= 0.0) || micrometres > 4294967295.0)
        return 0;
    return static_cast<unsigned int>(micrometres);
}

void SetPaper(const PmPageFormat& pageFormat, PdLanguage_e language, PdPlatformData& data)
{
    const PmPaper& paper = pageFormat.paper;
    PdPageSize_e pageSize = sc_customPageSize;
    SetPageSizeName(data, std::string());
    if (pageFormat.customPaper) {
        SetPageSizeName(data, paper.name);
    } else {
        pageSize = FindPageSize(paper, language);
        if (pageSize != sc_customPageSize)
            SetPageSizeName(data, PageSizeText(pageSize, language));
    }
    data.m_pageSize.Set(pageSize);

    const unsigned int widthUnit = DtCustomPageSizeWidth::GetFeatureData().unitValue;
    const unsigned int heightUnit = DtCustomPageSizeHeight::GetFeatureData().unitValue;
    const unsigned int unit = widthUnit > heightUnit ? widthUnit : heightUnit;
    const TlDimension nominal = PdGetPaperSizeExtensions(pageSize, unit, PdGetPaperSizeAccuracy_Micrometres);
    if (nominal.IsZero()) {
        data.m_customPageSizeWidth.SetVal(
            TlConvertFactor(PointsToMicrometres(paper.widthPoints), sc_micrometres, widthUnit));
        data.m_customPageSizeHeight.SetVal(
            TlConvertFactor(PointsToMicrometres(paper.heightPoints), sc_micrometres, heightUnit));
    } else {
        data.m_customPageSizeWidth.SetVal(TlConvertFactor(nominal.width, unit, widthUnit));
        data.m_customPageSizeHeight.SetVal(TlConvertFactor(nominal.height, unit, heightUnit));
    }
}

}  // namespace

unsigned char PdGetPanelInputSlot(const PmPrintSettings* settings)
{
    PmValue_t value;
    if (settings == nullptr || !settings->GetValue("InputSlot", value))
        return 0;
    const std::string* name = std::get_if<std::string>(&value);
    if (name == nullptr)
        return 0;
    const PdEnumFeature& definition = DtInputSlot::GetFeatureData();
    for (unsigned int choice = 0; choice < ChoiceCount(definition); ++choice) {
        const char* code = definition.options[choice].languages.ppdCode;
        if (code != nullptr && *name == code)
            return static_cast<unsigned char>(choice);
    }
    return PdPlatformData::sc_keepInputSlot;
}

unsigned char PdGetPanelOrientation(const PmPageFormat* pageFormat)
{
    if (pageFormat == nullptr)
        return 0;
    return pageFormat->orientation == PmOrientation_Landscape ||
                   pageFormat->orientation == PmOrientation_ReverseLandscape
               ? 1
               : 0;
}

unsigned short PdGetPanelCopies(const PmPrintSettings* settings)
{
    unsigned long long copies = DtNumCopies::GetFeatureData().defaultValue;
    if (settings != nullptr)
        static_cast<void>(PMGetCopies(*settings, copies));
    return static_cast<unsigned short>(copies & 0xFFFFu);
}

void PdReadPanelPlatformData(const PmPrintDialogCallback& callback, PdLanguage_e language, PdPlatformData& data)
{
    data.Init();
    data.m_inputSlot.SetVal(PdGetPanelInputSlot(callback.printSettings));
    data.m_orientation.SetVal(PdGetPanelOrientation(callback.pageFormat));
    data.m_numCopies.SetVal(PdGetPanelCopies(callback.printSettings));
    if (callback.pageFormat != nullptr)
        SetPaper(*callback.pageFormat, language, data);
}
