// The model's paper calls over its paper lists (app_model/papers/papers.h): the lists read at their
// first use, in the current language, as a reported step of the start; the groups a paper sets,
// and the features that show the papers told when the lists are dropped.

#include "app_model/app_model.h"
#include "app_model/device_data/app_model_seams.h"
#include "app_model/set/set_operation.h"
#include "core/engine/value_set_catalogue.h"

void PdAppModel::GetBuiltInPapers(std::list<PdPageSizeData>& papers) const
{
    PdGetBuiltInPapers(m_Language.Enum(), papers);
}

// Unlike GetBuiltInPapers, this also passes the printer name. Both callers store the result as the
// built-in flag of the list they filled, so flag and list have to be set together.
bool PdAppModel::ReadPapers(std::list<PdPageSizeData>& papers) const
{
    return PdReadPapers(m_realPrinterName, m_Language.Enum(), papers);
}

void PdAppModel::ReadNormalPapers()
{
    PdReportAppSeamCall("ReadNormalPapers");
    m_papers.normalBuiltIn = ReadPapers(m_papers.normal);
}

void PdAppModel::ReadTrimLinePapers()
{
    PdReportAppSeamCall("ReadTrimLinePapers");
    m_papers.trimLineBuiltIn = ReadPapers(m_papers.trimLine);
}

const std::list<PdPageSizeData>& PdAppModel::GetPapers()
{
    // An empty list stands for "not read yet", so a read that yields no papers is repeated at the
    // next call.
    if (m_papers.normal.empty())
        ReadNormalPapers();
    return m_papers.normal;
}

// Filled by the same ReadPapers as the normal list but kept apart with its own flag, so reading
// one leaves the other unread.
const std::list<PdPageSizeData>& PdAppModel::GetTrimLinePapers()
{
    if (m_papers.trimLine.empty())
        ReadTrimLinePapers();
    return m_papers.trimLine;
}

void PdAppModel::UpdatePapers()
{
    // The lists are emptied before the listeners are told, so a listener that calls GetPapers
    // during the pass gets a fresh read. References to papers in the old lists end here.
    m_papers.normal.clear();
    m_papers.trimLine.clear();
    m_papers.normalBuiltIn = false;
    m_papers.trimLineBuiltIn = false;
    const std::list<PdDataTraitReference> paperFeatures = {
        m_coreData.Member<DtPageSize>(), m_coreData.Member<DtTargetPaperSize>(),
        m_coreData.Member<DtPerfectBindPaperSize>(), m_coreData.Member<DtTrimLineSize>()};
    // As this isn't a full refresh, UpdateBoundListeners keeps the record of the current change.
    UpdateBoundListeners(paperFeatures, CoreDataExternalRefresh);
}

void PdAppModel::SetPageSizeData(const PdPageSizeData* paper)
{
    if (paper == nullptr)
        return;
    // The paper is converted into a copy, so m_platformData itself stays untouched until the
    // setter is given the result.
    PdPlatformData platform = m_platformData;
    platform.ConvertFrom(paper);
    SetPlatformDataAndCoreData(&platform, nullptr, SetPlatCoreDataFlags_t());
    const PdPaperSizeValues values = PdPageSizeValuesOf(*paper);
    Set(AutoUndoRecord, values.Group<PdPageSizeMultiVals_t>());
}

void PdAppModel::SetTargetPaperSize(PdTargetPaperSize_e value, const PdPageSizeData* paper)
{
    const std::optional<PdPaperSizeValues> values = PdTargetPaperSizeValuesOf(value, paper);
    // Without values for this choice nothing is set.
    if (values)
        Set(AutoUndoRecord, values->Group<PdTargetPaperSizeMultiVals_t>());
}

// Another record replaces only the model's record: language, unit and papers still come from the
// model. The papers go in as a callback, so a description that doesn't ask for them causes no
// read.
wxString PdAppModel::GetPreviewPageSizeDescription(const PdCoreData* record, PageSizeDescriptionFormat_e format)
{
    return PdPreviewPageSizeDescription(record != nullptr ? *record : m_coreData, format, m_Language.Enum(),
                                        m_MeasureUnit.Val(),
                                        [this]() -> const std::list<PdPageSizeData>& { return GetPapers(); });
}

void PdAppModel::GetPreviewPageSizeDescriptionUsage(const PdCoreData* record,
                                                     std::list<PdDataTraitReference>& traits) const
{
    PdPreviewPageSizeDescriptionUsage(record != nullptr ? *record : m_coreData, traits);
}

wxString PdGetPreviewTrimLineSizeDescription(PdAppModel* app, PdAppModel::PageSizeDescriptionFormat_e format)
{
    if (app == nullptr)
        return wxString();
    // The papers offered here are the normal ones from GetPapers, not the trim line list.
    return PdTrimLineSizeDescription(app->GetCoreData(), format, app->GetCurrentLanguage().Enum(),
                                     app->GetCurrentMeasureUnit().Val(),
                                     [app]() -> const std::list<PdPageSizeData>& { return app->GetPapers(); });
}

wxString PdGetFormattedPerfectBindingCoverSize(PdAppModel* app, PdAppModel::PageSizeDescriptionFormat_e format)
{
    if (app == nullptr)
        return wxString();
    return PdPerfectBindingCoverSizeDescription(app->GetCoreData(), format, app->GetCurrentLanguage().Enum(),
                                                app->GetCurrentMeasureUnit().Val());
}
