#include "ui/panels/general_panel.h"

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app_model/app_model.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/page_size_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/general_panel_store.h"
#include "ui/previews/preview_manager.h"
#include "ui/widgets/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(GenericPanel, Base4Panels);

namespace {

constexpr std::uint64_t sc_generalBoxTextId = 1690;
constexpr std::uint64_t sc_quickPrintTextId = 677;
constexpr std::uint64_t sc_envelopeOnlyTextId = 1765;

// The envelope notice stands out: three times its size, bold, in orange.
constexpr int sc_envelopeNoticeFontPercent = 300;
constexpr unsigned char sc_envelopeNoticeRgb[3] = {255, 128, 0};

// A button's description names its page's paper, at its bottom right (wxALIGN_BOTTOM | wxALIGN_RIGHT)
// as under the page preview.
constexpr int sc_buttonDescriptionAlignment = 0x600;
constexpr int sc_buttonPictureMargin = 10;

// The rows made alike; the orientation row is made apart.
using GeneralRows = PdFeatureRows<PD_FEATURE_READ_ONLY_TEXT_ROW(PageSize, PdCcPageSizeStaticText),
                                  PD_FEATURE_ROW(InputSlot, Choice, Choice), PD_FEATURE_ROW(Staple, Choice, Choice),
                                  PD_FEATURE_ROW(Punch, Choice, Choice), PD_FEATURE_ROW(ColorMode, Choice, Choice),
                                  PD_FEATURE_ROW(NumCopies, Spin, Spin)>;

// The quick print buttons by preset: their names on the page, labels and click handlers.
struct QuickPrintButtonRow {
    const char* name;
    std::uint64_t labelTextId;
    void (GenericPanel::*onClick)(wxCommandEvent&);
};
const QuickPrintButtonRow sc_quickPrintButtonRows[sc_quickPrintPresetCount] = {
    {"GENERIC_BTN_SIMPLEX", 678, &GenericPanel::OnPrintSimplex},
    {"GENERIC_BTN_DUPLEX", 679, &GenericPanel::OnPrintDuplex},
    {"GENERIC_BTN_BOOKLET", 680, &GenericPanel::OnPrintBooklet},
};

bool IsUsable(const wxWindow* button)
{
    return button != nullptr && !button->IsBeingDeleted();
}

// A static box sizer that gives every item at least its minimum size before the proportions share
// out what is left: when the page is too small for the rows, the row area keeps the rows' height
// and the groups below it move down instead of squeezing the rows into each other.
class MinSizeFirstStaticBoxSizer : public wxStaticBoxSizer {
public:
    MinSizeFirstStaticBoxSizer(wxStaticBox* box, int orient) : wxStaticBoxSizer(box, orient) {}

    void PriorizeMinSizeOverProportion(bool priorize) { m_minSizeFirst = priorize; }

    void RepositionChildren(const wxSize& minSize) override
    {
        const bool vertical = GetOrientation() == wxVERTICAL;
        const int have = vertical ? m_size.GetHeight() : m_size.GetWidth();
        const int need = vertical ? minSize.GetHeight() : minSize.GetWidth();
        if (!m_minSizeFirst || have >= need) {
            wxStaticBoxSizer::RepositionChildren(minSize);
            return;
        }
        const wxSize given = m_size;
        (vertical ? m_size.y : m_size.x) = need;
        wxStaticBoxSizer::RepositionChildren(minSize);
        m_size = given;
    }

private:
    bool m_minSizeFirst = false;
};

// Puts the sizer above in place of the layout's static box sizer of `box`, with the box and every
// item moved over in order; the layout's sizer goes, the box stays. Null when the box is in no
// static box sizer of the page's top sizer.
MinSizeFirstStaticBoxSizer* ReplaceStaticBoxSizer(wxWindow* page, wxStaticBox* box)
{
    auto* old = dynamic_cast<wxStaticBoxSizer*>(box != nullptr ? box->GetContainingSizer() : nullptr);
    wxSizer* top = page->GetSizer();
    if (old == nullptr || top == nullptr || old == top)
        return nullptr;
    if (auto* already = dynamic_cast<MinSizeFirstStaticBoxSizer*>(old))
        return already;
    struct Moved {
        wxWindow* window;
        wxSizer* sizer;
        wxSize spacer;
        int proportion;
        int flag;
        int border;
    };
    std::vector<Moved> items;
    for (wxSizerItem* item : old->GetChildren())
        items.push_back({item->GetWindow(), item->GetSizer(), item->IsSpacer() ? item->GetSpacer() : wxSize(),
                         item->GetProportion(), item->GetFlag(), item->GetBorder()});
    // Detaching the box keeps the old sizer from destroying it with itself.
    old->Detach(box);
    box->SetContainingSizer(nullptr);
    for (const Moved& item : items) {
        if (item.window != nullptr)
            old->Detach(item.window);
        else if (item.sizer != nullptr)
            old->Detach(item.sizer);
    }
    auto* made = new MinSizeFirstStaticBoxSizer(box, old->GetOrientation());
    for (const Moved& item : items) {
        if (item.window != nullptr)
            made->Add(item.window, item.proportion, item.flag, item.border);
        else if (item.sizer != nullptr)
            made->Add(item.sizer, item.proportion, item.flag, item.border);
        else
            made->Add(item.spacer.GetWidth(), item.spacer.GetHeight(), item.proportion, item.flag, item.border);
    }
    if (!top->Replace(old, made, true)) {
        // Not below the page's sizer after all: the layout stays as it was loaded.
        made->Detach(box);
        for (const Moved& item : items) {
            if (item.window != nullptr)
                made->Detach(item.window);
            else if (item.sizer != nullptr)
                made->Detach(item.sizer);
        }
        delete made;
        return nullptr;
    }
    return made;
}

constexpr Base4Panels::Description sc_description{"GENERIC", Base4Panels::Offers_e::AndConditional};

}  // namespace

GenericPanel::GenericPanel() : Base4Panels(sc_description) {}

GenericPanel::~GenericPanel() = default;

PrepareControlData GenericPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                                const CustomGeneralPanelControlDatas_t& entries)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return PrepareControlData();
    PrepareControlData row = Base4Panels::PrepareControl(id, parent, entries);
    if (id == GeneralPanelFeature_PageSize || id == GeneralPanelFeature_Orientation) {
        const bool made = id == GeneralPanelFeature_Orientation ? PdPrepareOrientationRow(*this, parent, row)
                                                                : GeneralRows::Prepare(*this, id, parent, row);
        // A read-only text sends no events: the listener waits for the radio panel of PLIX mode.
        if (made)
            BindAllEvents(row.GetBindable(),
                          PdCcBindable::NewEventListener(this, &GenericPanel::UpdateBindingDefaults));
        return row;
    }
    if (GeneralRows::Prepare(*this, id, parent, row))
        return row;
    if (id == GeneralPanelFeature_QuickPrintButtons) {
        if (m_quickPrintBox == nullptr) {
            m_quickPrintBox = FindInPanel<wxStaticBox>("GENERIC_GRP_QUICKPRINTBUTTONS");
            app->AutoLocalize(m_quickPrintBox, sc_quickPrintTextId);
        }
        return PrepareControlData(m_quickPrintBox, nullptr, nullptr, wxSizerFlags(0));
    }
    if (id == GeneralPanelFeature_EnvelopeOnly) {
        if (m_envelopeNotice == nullptr) {
            m_envelopeNotice = FindInPanel<wxStaticText>("GENERIC_LBL_ENVELOPEONLY");
            app->AutoLocalize(m_envelopeNotice, sc_envelopeOnlyTextId);
        }
        if (m_envelopeNotice == nullptr)
            return PrepareControlData();
        return PrepareControlData(m_envelopeNotice, nullptr, nullptr, wxSizerFlags(0));
    }
    return PrepareControlData();
}

void GenericPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    m_generalBox = FindInPanel<wxStaticBox>("GENERIC_GRP_GENERIC");
    app->AutoLocalize(m_generalBox, sc_generalBoxTextId);
    if (MinSizeFirstStaticBoxSizer* sizer = ReplaceStaticBoxSizer(this, m_generalBox))
        sizer->PriorizeMinSizeOverProportion(true);
    std::list<PdDataTraitReference> pictureFeatures;
    PreviewManager::GetPrintPreviewUsage(app->GetCoreData(), pictureFeatures);
    app->GetModel().GetPreviewPageSizeDescriptionUsage(&app->GetCoreData(), pictureFeatures);
    app->GetModel().BindSecondary(
        pictureFeatures,
        PdNewMemberListener<SecondaryCoreDataListener>(this, &GenericPanel::OnUpdateButtonImagesFromExtern));
    Bind(wxEVT_SIZE, &GenericPanel::OnSize, this);
    m_rowArea = FindInPanel<wxPanel>("GENERIC_PNL_CUSTOMCONTROLS");
    // The rows are fitted to the row area, not the area to the rows: the page stays free to shrink
    // with the dialog, and the next size fits the rows again.
    if (m_rowArea != nullptr)
        m_rowArea->SetMinSize(wxSize(wxDefaultCoord, 1));
    for (std::size_t i = 0; i < sc_quickPrintPresetCount; ++i) {
        const QuickPrintButtonRow& row = sc_quickPrintButtonRows[i];
        PdCcBitmapButton* button = FindInPanel<PdCcBitmapButton>(row.name);
        m_quickPrintButtons[i] = button;
        if (button == nullptr)
            continue;
        app->AutoLocalize(button, row.labelTextId);
        button->Bind(wxEVT_ERASE_BACKGROUND, &GenericPanel::EatEvent, this);
        button->Bind(wxEVT_SIZE, &GenericPanel::OnUpdateButtonSize, this);
        button->Bind(wxEVT_BUTTON, row.onClick, this);
    }
    AdaptReadOnlyMode();
    m_defaultList.clear();
    GetShownFeatures(m_defaultList, PrepareFeatureFlag_GeneralPanel);
    LoadUserdefinedControls();
    app->GetModel().BindSecondary(
        BindSecondaryOptionChange,
        PdNewMemberListener<SecondaryCoreDataListener>(this, &GenericPanel::ApplyInstallableOptionsUpdateToUi), nullptr);
}

void GenericPanel::ShowEnvelopeNotice(bool show)
{
    if (m_envelopeNotice == nullptr)
        return;
    // Its look is given when it is first shown: finding the font three times the size measures the
    // text in several sizes, and most printers have no envelope unit, so the notice never shows.
    // Once: the scale is relative to the font the notice has.
    if (show && !m_envelopeNoticeStyled) {
        m_envelopeNoticeStyled = true;
        TlFactorizeWindowFontSize(m_envelopeNotice, sc_envelopeNoticeFontPercent);
        TlMakeWindowFontBold(m_envelopeNotice, true);
        const unsigned char* rgb = sc_envelopeNoticeRgb;
        m_envelopeNotice->SetForegroundColour(wxColour(rgb[0], rgb[1], rgb[2], wxALPHA_OPAQUE));
    }
    TlVerifiedShow(m_envelopeNotice, show);
}

void GenericPanel::Activate(bool firstActivation)
{
    Base4Panels::Activate(firstActivation);
    if (firstActivation)
        SetCustomizedFeatureList(m_customizedList, false, nullptr);
    AdaptReadOnlyMode();
    m_active = true;
    OnUpdateButtonImagesFromExtern(CoreDataUpdateFlags_t(CoreDataValueChanged));
}

void GenericPanel::Deactivate()
{
    m_active = false;
    Base4Panels::Deactivate();
}

void GenericPanel::UpdateBindingDefaults(wxEvent& event)
{
    PdApplyBindingDefault(*this, event);
}

void GenericPanel::GetCustomizedFeatureList(CustomGeneralPanelControlDatas_t& entries) const
{
    entries = m_customizedList;
}

void GenericPanel::UndoCustomizedFeatureList()
{
    SetCustomizedFeatureList(m_customizedList, false, nullptr);
}

void GenericPanel::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_rebuilding || event.GetSize() == m_lastPanelSize)
        return;
    m_lastPanelSize = event.GetSize();
    if (m_rebuildPending)
        return;
    // Once the size event is through: the rebuild binds listeners to this panel, and wxWidgets
    // 3.2.2 trips over a handler bound to the window whose event table is being searched.
    m_rebuildPending = true;
    CallAfter([this] {
        m_rebuildPending = false;
        m_rebuilding = true;
        SetCustomizedFeatureList(m_customizedList, false, nullptr);
        m_rebuilding = false;
    });
}

void GenericPanel::LoadUserdefinedControls()
{
    m_customizedList = m_defaultList;
    const PdUiContext* app = GetUiContext();
    const TlSharedPointer<TlConfig> store =
        app != nullptr ? app->GetModel().GetConfig(PdConfigBase::ConfigPrinter) : TlSharedPointer<TlConfig>();
    if (!store)
        return;
    PdPanelHost* host = GetMainDialog();
    const CustomGeneralPanelControlDatas_t stored = PdReadGeneralPanelRows(
        *store, [host](const wxString& name) { return host != nullptr && host->FindPanel(name) != nullptr; });
    if (!stored.empty())
        m_customizedList = stored;
}

void GenericPanel::SaveUserdefinedControls() const
{
    const PdUiContext* app = GetUiContext();
    const TlSharedPointer<TlConfig> store =
        app != nullptr ? app->GetModel().GetConfig(PdConfigBase::ConfigPrinter) : TlSharedPointer<TlConfig>();
    if (store)
        PdWriteGeneralPanelRows(*store, m_customizedList, m_defaultList);
}

// ---- Quick print buttons ----

void GenericPanel::OnPrintSimplex(wxCommandEvent& /*event*/)
{
    PrintWithPreset(QuickPrint_Simplex);
}

void GenericPanel::OnPrintDuplex(wxCommandEvent& /*event*/)
{
    PrintWithPreset(QuickPrint_Duplex);
}

void GenericPanel::OnPrintBooklet(wxCommandEvent& /*event*/)
{
    PrintWithPreset(QuickPrint_Booklet);
}

void GenericPanel::PrintWithPreset(PdQuickPrintPreset_e preset)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    PdSetQuickPrintPreset(preset, app->GetModel());
    // A quick print is an OK: a secure job still asks for its password, and a refusal keeps the
    // dialog open with the preset set.
    PdPanelHost* host = GetMainDialog();
    if (host != nullptr && host->AboutToClose(PdPanelHost::eCloseOk, true))
        host->AskForClose(false);
}

bool GenericPanel::FindMatchingQuickPrintPreset(PdQuickPrintPreset_e& found) const
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return false;
    for (PdQuickPrintPreset_e preset : sc_quickPrintMatchOrder) {
        if (IsUsable(m_quickPrintButtons[preset]) &&
            PdMatchesQuickPrintPreset(preset, app->GetCoreData(), app->GetModel().GetInstallableOptions())) {
            found = preset;
            return true;
        }
    }
    return false;
}

void GenericPanel::OnUpdateButtonImagesFromExtern(CoreDataUpdateFlags_t flags)
{
    // Hidden behind another panel, the buttons would compose three pictures for every change of a
    // feature they show: the activation draws them as the record is then.
    if (!m_active)
        return;
    RedrawQuickPrintButtons(flags, nullptr);
}

void GenericPanel::RedrawQuickPrintButtons(CoreDataUpdateFlags_t flags, const wxWindow* only)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr || !flags.IsSet(CoreDataValueChanged))
        return;
    PdAppModel& model = app->GetModel();
    const TlSharedPointer<VexaPrinterData> printerData = model.MakeConstraintData();
    for (std::size_t i = 0; i < sc_quickPrintPresetCount; ++i) {
        PdCcBitmapButton* button = m_quickPrintButtons[i];
        if (!IsUsable(button) || (only != nullptr && button != only))
            continue;
        // The whole record (27.7 kB) on the heap, not on the stack of a notification pass.
        const auto copy = std::make_unique<PdCoreData>(app->GetCoreData());
        PdApplyQuickPrintPreset(static_cast<PdQuickPrintPreset_e>(i), *copy, model.GetInstallableOptions(),
                                printerData.get());
        button->SetDescriptionText(sc_buttonDescriptionAlignment,
                                   model.IsPlixMode() ? wxString()
                                                      : model.GetPreviewPageSizeDescription(
                                                            copy.get(), PdAppModel::PageSizeDescription_Name));
        const wxSize client = button->GetClientSize();
        wxSize room(client.GetWidth(), client.GetHeight() - button->GetLabelSize().GetHeight() - sc_buttonPictureMargin);
        // A button not laid out yet has no room for a picture: it keeps the one it has.
        if (room.GetWidth() < 1 || room.GetHeight() < 1)
            continue;
        wxImage picture = PreviewManager::GetPrintPreview(*copy, room);
        const wxSize description = button->GetDescriptionLabelSize();
        if ((client.GetWidth() - picture.GetWidth()) / 2 < description.GetWidth() &&
            room.GetHeight() - description.GetHeight() >= 1) {
            room.SetHeight(room.GetHeight() - description.GetHeight());
            picture = PreviewManager::GetPrintPreview(*copy, room);
        }
        if (picture.IsOk())
            button->SetBitmapLabel(wxBitmap(picture));
        // Each button shows a preset of its own: what its picture was composed from would only add
        // to the next button's composition, the largest images of the dialog's start.
        PreviewManager::ReleasePrintPreviewWork();
    }
    PdQuickPrintPreset_e matching = QuickPrint_Simplex;
    const bool matches = FindMatchingQuickPrintPreset(matching);
    for (std::size_t i = 0; i < sc_quickPrintPresetCount; ++i)
        if (IsUsable(m_quickPrintButtons[i]))
            m_quickPrintButtons[i]->SetSelected(matches && i == static_cast<std::size_t>(matching));
}

void GenericPanel::OnUpdateButtonSize(wxSizeEvent& event)
{
    event.Skip();
    const auto* button = dynamic_cast<const wxWindow*>(event.GetEventObject());
    if (button == nullptr)
        return;
    const auto known = m_buttonSizes.find(button);
    const wxSize last = known != m_buttonSizes.end() ? known->second : wxSize(0, 0);
    if (event.GetSize() == last)
        return;
    m_buttonSizes[button] = event.GetSize();
    // The activation's layout passes size the three buttons one after the other, several times
    // before the first paint, and a composition is far larger than the picture drawn from it: the
    // pictures wait for the activation, which draws each once at the size the layout settled on.
    if (!m_active)
        return;
    // A button's picture depends on its own size alone: the others keep theirs.
    RedrawQuickPrintButtons(CoreDataUpdateFlags_t(CoreDataValueChanged), button);
}

void GenericPanel::SetFocusToQuickButton()
{
    PdQuickPrintPreset_e matching = QuickPrint_Simplex;
    if (FindMatchingQuickPrintPreset(matching))
        m_quickPrintButtons[matching]->SetFocus();
}

void GenericPanel::AdaptReadOnlyMode()
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const bool readOnly = app->GetModel().IsReadOnlyMode();
    for (PdCcBitmapButton* button : m_quickPrintButtons)
        if (IsUsable(button))
            TlVerifiedEnable(button, !readOnly);
}
