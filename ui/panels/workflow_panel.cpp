#include "ui/panels/workflow_panel.h"

#include <cstring>
#include <iterator>

#include "app_model/app_model.h"
#include "ui/controls/keychain_button.h"
#include "ui/panels/bound_rows.h"
#include "ui/panels/general_panel_offers.h"

wxIMPLEMENT_DYNAMIC_CLASS(WorkflowPanel, Base4Panels);

namespace {

// The PDF/VT path on the general panel: the page's characters and length, at most a row's width.
constexpr unsigned long sc_pdfVtPathMaxLength = 193;
constexpr TlExtendedValidators_e sc_pdfVtPathValidator = TlExtValExcludeFileNameSpecials;

// In the order of the offers table.
const PdBoundRow sc_rows[] = {
    PD_BOUND_ROW(SendEMail, ChoiceOrRadioPanel, sc_rowIconLeft),
    PD_BOUND_TEXT_ROW(SendEMailAddress, Text, sc_rowIconLeft, 0, 250, TlExtValAsciiNoSpaceNoQuote, 0),
    PD_BOUND_ROW(OutputMethod, Choice, sc_rowIconLeft),
    PD_BOUND_TEXT_ROW(OutputMethodFolderName, Text, sc_rowIconLeft, 1, 64, TlExtValExcludeQuote, 0),
    PD_BOUND_TEXT_ROW(OutputMethodFolderNamePassword, Password, sc_rowIconLeft, 0, 64, TlExtValLatin1NoQuote, 817),
    PD_BOUND_TEXT_ROW(OutputMethodUserBoxName, Text, sc_rowIconLeft, 0, 20, TlExtValExcludeQuote, 0),
    PD_BOUND_TEXT_ROW(WaitModeSecurePrintId, Text, sc_rowIconLeft, 1, 8, TlExtValAlphaNumericSpace, 0),
    PD_BOUND_TEXT_ROW(WaitModePassword, Password, sc_rowIconLeft, 1, 8, TlExtValAlphaNumericSpace, 817),
    PD_BOUND_TEXT_ROW(FileName, Text, sc_rowIconLeft, 0, 63, TlExtValExcludeQuote, 0),
    PD_BOUND_ROW(UsePdfVt2FilePath, CheckBox, sc_rowIconRight),
    PD_BOUND_TEXT_ROW(PdfVt2FilePath, Text, sc_rowIconLeft, 0, sc_pdfVtPathMaxLength, sc_pdfVtPathValidator, 0),
    PD_BOUND_ROW(EncryptPdf, CheckBox, sc_rowIconRight),
    PD_BOUND_TEXT_ROW(PdfPassword, Password, sc_rowIconLeft, 1, 32, TlExtValAscii, 822),
    PD_BOUND_ROW(AddShowpage, CheckBox, sc_rowIconRight),
    PD_BOUND_ROW(AutoDuplexAdjustment, CheckBox, sc_rowIconRight),
};
static_assert(std::size(sc_rows) == 15, "the workflow page has 15 rows");

// On the general panel the check box labels the row and the path text is its control; the icon
// stays on the check box.
void AddPdfVtPath(const WorkflowPanel& panel, wxWindow* parent, PrepareControlData& data)
{
    if (data.GetControl() == nullptr)
        return;
    PdUiContext* app = panel.GetUiContext();
    auto* path = Base4Panels::CreateControl<PdCcTextCtrl>(parent);
    if (path == nullptr)
        return;
    path->SetMaxSize(wxSize(sc_preparedControlMaxWidth, -1));
    path->BindCoreDataListener(app->GetCoreData().Member<DtPdfVt2FilePath>(), app, nullptr, 0, sc_pdfVtPathMaxLength,
                               TlGetExtendedValidator(sc_pdfVtPathValidator));
    PrepareControlData rebuilt(path, path, data.GetControl(),
                               PrepareControlData::GetDefaultFlags(PdCcTextCtrl::GetControlBaseName()));
    for (wxWindow* icon : data.GetIcons())
        rebuilt.AddIcon(icon);
    data = rebuilt;
}

// The keychain buttons are shown while the keychain is in use, and usable while the output method
// needs their password; a hidden button keeps whether it is usable.
template <PdOutputMethod_e... Methods>
class KeyChainFunctor final : public Base4Panels::UiFunctor {
public:
    CoreDataUpdateFlags_t GetTargetState(const PdCoreData& record, const PdInstallableOptions& /*options*/,
                                         const PdUiContext* app, CoreDataUpdateFlags_t /*flags*/) const override
    {
        if (app == nullptr || app->GetModel().GetKeyChain().Val() != 1)
            return CoreDataHidden;
        const auto method = record.Member<DtOutputMethod>().Val();
        const bool needed = ((method == Methods) || ...);
        return CoreDataUpdateFlags_t(CoreDataShown) | (needed ? CoreDataEnabled : CoreDataDisabled);
    }
};
using KeyChainWaitModeFunctor = KeyChainFunctor<PdOutputMethod_Secure>;
using KeyChainFolderNameFunctor = KeyChainFunctor<PdOutputMethod_SaveInUB, PdOutputMethod_SaveInUBAndP>;

// The keychain buttons' rows of the button table.
const PdKeyChainButtonRow& KeyChainRow(const char* button)
{
    for (const PdKeyChainButtonRow& row : sc_keyChainButtons)
        if (std::strcmp(row.button, button) == 0)
            return row;
    return sc_keyChainButtons[0];
}

}  // namespace

WorkflowPanel::WorkflowPanel() = default;

WorkflowPanel::~WorkflowPanel() = default;

wxString WorkflowPanel::GetPanelBaseName() const
{
    static const wxString s_baseName("WORKFLOW");
    return s_baseName;
}

void WorkflowPanel::GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const
{
    if (const PdUiContext* app = GetUiContext())
        PdAppendPanelOffers(GetClassInfo()->GetClassName(), flags, app->GetModel(), true, entries);
}

PrepareControlData WorkflowPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                                 const CustomGeneralPanelControlDatas_t& /*entries*/)
{
    const PdBoundRow* row = PdFindBoundRow(sc_rows, std::size(sc_rows), id);
    if (row == nullptr)
        return PrepareControlData();
    PrepareControlData data = PdPrepareBoundRow(*this, *row, parent);
    if (parent != nullptr && id == GeneralPanelFeature_UsePdfVt2FilePath)
        AddPdfVtPath(*this, parent, data);
    return data;
}

void WorkflowPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    app->AutoLocalize(FindInPanel<wxWindow>("WORKFLOW_GRP_WORKFLOW"), 643);
    const PdCoreData& record = app->GetCoreData();
    const std::list<PdDataTraitReference> decisive = {record.Member<DtOutputMethod>(), app->GetModel().GetKeyChain()};
    const struct {
        const char* button;
        TlSharedPointer<UiFunctor> functor;
    } keyChainButtons[] = {
        {"WORKFLOW_KCBTN_WAITMODE", TlSharedPointer<UiFunctor>(new KeyChainWaitModeFunctor)},
        {"WORKFLOW_KCBTN_OUTPUTMETHOD", TlSharedPointer<UiFunctor>(new KeyChainFolderNameFunctor)},
    };
    for (const auto& entry : keyChainButtons) {
        if (PdCcKeyChainButton* button = PdBindKeyChainButton(this, app, KeyChainRow(entry.button)))
            BindUiFunctor(decisive, button, entry.functor);
    }
    app->AutoLocalize(FindInPanel<wxWindow>("WORKFLOW_GRP_SENDEMAIL"), 922);
    app->AutoLocalize(FindInPanel<wxWindow>("WORKFLOW_GRP_OUTPUTMETHOD"), 896);
}
