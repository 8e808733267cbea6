/*
 * Shows the paper of the page setup as a read-only text and registers the two custom-size spin
 * controls for creation by name. Setting up the feature, updating it, and a change of unit or
 * language all end in UpdateText. That method reads the page setup afresh each time, so the
 * control holds no copy of the size that could go stale.
 */
#include "ui/controls/page_size_controls.h"

#include "core/definitions/page_size_table.h"
#include "core/paper/page_size_text.h"
#include "core/record/definition_records.h"
#include "core/record/feature_traits.h"

#include <cstring>
#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(PdCcPageSizeStaticText, PdCcStaticText);
// PdCcCustomPageSizeControl declares no class information of its own, so the two spin controls
// name PdCcSpinCtrl as their base.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCustomPageSizeWidth, PdCcSpinCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCustomPageSizeHeight, PdCcSpinCtrl);

namespace {

constexpr std::uint64_t sc_textCustom = 889;  // L10N_OPT_PAGESIZE_CUSTOM

}  // namespace

void PdCcPageSizeStaticText::InitFeature(const PdEnumFeature& /*definition*/, PdUiContext* app, unsigned long /*value*/)
{
    if (app != nullptr) {
        PdAppModel& model = app->GetModel();
        model.BindSecondary({model.GetCurrentMeasureUnit(), model.GetCurrentLanguage()},
                            PdNewMemberListener<SecondaryCoreDataListener>(
                                this, &PdCcPageSizeStaticText::OnMeasureUnitOrLanguageChange, app));
    }
    // The first text is set here and does not depend on the registration above reporting a value.
    UpdateText(app);
}

void PdCcPageSizeStaticText::UpdateFeature(const PdEnumFeature& /*definition*/, PdUiContext* app,
                                           unsigned long /*value*/)
{
    UpdateText(app);
}

void PdCcPageSizeStaticText::OnMeasureUnitOrLanguageChange(CoreDataUpdateFlags_t flags, PdUiContext*& app)
{
    if (app != nullptr && flags.IsSet(CoreDataValueChanged))
        UpdateText(app);
}

void PdCcPageSizeStaticText::UpdateText(PdUiContext* app)
{
    if (app == nullptr)
        return;
    const PdAppModel& model = app->GetModel();
    PdPageSizeData paper;
    model.GetPlatformData().ConvertTo(&paper);
    // A name may fill its array without a terminating null, so the array's size bounds the length.
    const std::string name(paper.name, strnlen(paper.name, sizeof(paper.name)));
    if (paper.pageSize == sc_customPageSize && name.empty()) {
        const std::string size =
            FormatPageSize(&paper, model.GetCurrentLanguage().Enum(), model.GetCurrentMeasureUnit().Val());
        SetLabel(app->Localize(sc_textCustom) + " (" + wxString::FromUTF8(size.c_str()) + ")");
    } else if (name.empty() && paper.pageSize < sc_customPageSize) {
        // A page setup that names no paper still has its standard size: the row shows that size's
        // name rather than nothing.
        const PdEnumFeature& definition = DtPageSize::GetFeatureData();
        const unsigned int choices =
            definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount : PdEnumFeature::sc_maxOptions;
        // The page size serves as an index into the options; one past the last option gives an
        // empty label.
        const auto choice = static_cast<unsigned int>(paper.pageSize);
        SetLabel(choice < choices ? app->Localize(definition.options[choice].textId) : wxString());
    } else {
        SetLabel(wxString::FromUTF8(name.c_str()));
    }
}
