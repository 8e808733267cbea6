#include "ui/panels/workflow_panel.h"

#include <cstring>

#include "app_model/app_model.h"
#include "ui/controls/keychain_button.h"
#include "ui/panels/feature_rows.h"

wxIMPLEMENT_DYNAMIC_CLASS(WorkflowPanel, Base4Panels);

namespace {

// The PDF/VT path on the general panel: the page's characters and length, at most a row's width.
constexpr unsigned long sc_pdfVtPathMaxLength = 193;
constexpr TlExtendedValidators_e sc_pdfVtPathValidator = TlExtValExcludeFileNameSpecials;

// In the order of the offers table.
using WorkflowRows = PdFeatureRows<
    PD_FEATURE_ROW(SendEMail, RadioPanel, Choice),
    PD_FEATURE_TEXT_ROW(SendEMailAddress, Text, 0, 250, TlExtValAsciiNoSpaceNoQuote),
    PD_FEATURE_ROW(OutputMethod, Choice, Choice),
    PD_FEATURE_TEXT_ROW(OutputMethodFolderName, Text, 1, 64, TlExtValExcludeQuote),
    PD_FEATURE_TEXT_ROW(OutputMethodFolderNamePassword, Password, 0, 64, TlExtValLatin1NoQuote, 817),
    PD_FEATURE_TEXT_ROW(OutputMethodUserBoxName, Text, 0, 20, TlExtValExcludeQuote),
    PD_FEATURE_TEXT_ROW(WaitModeSecurePrintId, Text, 1, 8, TlExtValAlphaNumericSpace),
    PD_FEATURE_TEXT_ROW(WaitModePassword, Password, 1, 8, TlExtValAlphaNumericSpace, 817),
    PD_FEATURE_TEXT_ROW(FileName, Text, 0, 63, TlExtValExcludeQuote),
    PD_FEATURE_ROW(UsePdfVt2FilePath, CheckBox, CheckBox),
    PD_FEATURE_TEXT_ROW(PdfVt2FilePath, Text, 0, sc_pdfVtPathMaxLength, sc_pdfVtPathValidator),
    PD_FEATURE_ROW(EncryptPdf, CheckBox, CheckBox),
    PD_FEATURE_TEXT_ROW(PdfPassword, Password, 1, 32, TlExtValAscii, 822),
    PD_FEATURE_ROW(AddShowpage, CheckBox, CheckBox), PD_FEATURE_ROW(AutoDuplexAdjustment, CheckBox, CheckBox)>;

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

constexpr Base4Panels::Description sc_description{"WORKFLOW", Base4Panels::Offers_e::Unconditional,
                                                    &WorkflowRows::Prepare};

}  // namespace

WorkflowPanel::WorkflowPanel() : Base4Panels(sc_description) {}

WorkflowPanel::~WorkflowPanel() = default;

void WorkflowPanel::CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row)
{
    if (parent != nullptr && id == GeneralPanelFeature_UsePdfVt2FilePath)
        AddPdfVtPath(*this, parent, row);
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
