#pragma once
// The custom sizes dialog: a width and a height for one of three purposes, each a page of the
// dialog's layout: a new custom paper, stored among the user's custom papers and made the target
// paper size (from the layout panel); the perfect-binding cover size; the custom trim-line size.
// Each page shows two spin controls, four unit buttons (mm, cm, inch, pt), the allowed range in the
// chosen unit and the entered size in all four units at once. Lengths are kept in 1/9000 mm, which
// every one of the four units is a whole multiple of, so no unit switch changes a value.

#include "util/base/dimension.h"

#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/string.h>

#include <array>
#include <cstdint>

class PdCcNotebook;
class PdCcRadioButton;
class PdCcSpinCtrl;
class PdCcTextCtrl;
class PdDialogHost;
class PdUiContext;
class wxBookCtrlEvent;
class wxButton;
class wxStaticText;

enum ShowCustomSizeDialogKind_e : int {
    ShowCustomSizeDialog_AddCustomPaper = 2,  // a new custom paper, made the target paper size
    ShowCustomSizeDialog_PerfectBindCover = 3,
    ShowCustomSizeDialog_TrimLine = 4,
};

// The dialog's length unit: 1/9000 mm.
constexpr unsigned int sc_customSizeDenominator = 9000;

enum UnitMode_e : int { UnitMode_None = 0, UnitMode_Mm = 1, UnitMode_Cm = 2, UnitMode_Inch = 3, UnitMode_Pt = 4 };

// How a length shows in one unit, and the page windows and texts of the unit.
struct UiModeData {
    UnitMode_e mode;
    const char* suffix;          // of the unit's radio button and current-size label names
    const wchar_t* unitTextKey;  // the unit in the range labels
    std::uint64_t fewestDecimals;
    std::uint64_t mostDecimals;
    std::uint32_t unitLength;   // one unit in 1/9000 mm
    std::uint32_t stepDivisor;  // steps of the spin controls per unit
};
constexpr std::size_t sc_unitModeCount = 4;
// The units in the order of their modes 1 to 4.
const std::array<UiModeData, sc_unitModeCount>& GetUiModeTable();
// The row of the mode; millimetres for any other value.
const UiModeData& GetUiModeData(UnitMode_e mode);

struct UiModeDataFormatter {
    // The length (in 1/denominator mm) in the unit: its fewest decimals, and more up to its most
    // while they are not zero.
    static wxString FormatValue(unsigned int length, unsigned int denominator, const UiModeData& data);
    // "(width x height)".
    static wxString GetFormatedString(unsigned int width, unsigned int height, unsigned int denominator,
                                      const UiModeData& data);
    // The label shows the size in the unit; only when it differs.
    void operator()(wxStaticText* label, unsigned int width, unsigned int height, unsigned int denominator,
                    const UiModeData& data) const;
};

// A page of the dialog. Its windows are found by the page's base name and a suffix.
class CustomSizePanel : public wxPanel {
public:
    CustomSizePanel() = default;
    CustomSizePanel(const CustomSizePanel&) = delete;
    CustomSizePanel& operator=(const CustomSizePanel&) = delete;

    using wxPanel::Create;
    // Finds the page's windows and sets the spin controls' ranges, formats and values; the unit
    // mode is the page's own once chosen, else the one given. False without application, OK button
    // or either spin control.
    bool Create(PdUiContext* app, wxButton* ok, UnitMode_e unitMode, ShowCustomSizeDialogKind_e kind);

    // 0 add, 1 PostScript, 2 perfect binding, 3 trim line.
    virtual int GetKind() const = 0;
    virtual wxString GetBaseName() const = 0;
    // In 1/9000 mm.
    virtual unsigned int GetDefaultWidth() const = 0;
    virtual unsigned int GetDefaultHeight() const = 0;
    // Kept per page class for the whole process: a page reopens in the unit last chosen on it.
    virtual UnitMode_e GetUnitMode() const = 0;
    virtual void SetUnitMode(UnitMode_e mode) = 0;
    virtual void SetSelected(bool selected);
    virtual TlDimension PdGetMinimumSize() const;
    virtual TlDimension PdGetMaximumSize() const;
    // Applies the page's result when the result is wxID_OK.
    virtual void AboutToClose(int result);

    // A unit change shows the unit everywhere; OK follows the page's state; the current sizes are
    // written in all four units.
    void UpdateUi(bool unitChanged);
    // "mm [100.0…330.2]" beside each spin control.
    void UpdateMinMaxUnitText();
    void UpdateValuesToUnitMode(wxCommandEvent& event);
    // Commits what was typed into the spin controls.
    void TakeOverPendingEdits();

    bool IsSelected() const { return m_selected; }
    PdCcSpinCtrl* GetWidthSpin() const { return m_width; }
    PdCcSpinCtrl* GetHeightSpin() const { return m_height; }
    PdCcTextCtrl* GetNameField() const { return m_name; }
    PdCcRadioButton* GetUnitButton(UnitMode_e mode) const;
    wxStaticText* GetCurrentSizeLabel(UnitMode_e mode) const;
    wxStaticText* GetWidthUnitLabel() const { return m_widthUnit; }
    wxStaticText* GetHeightUnitLabel() const { return m_heightUnit; }

protected:
    // The normal best width, less the wider unit label, plus the widest unit button with its
    // current-size label.
    wxSize DoGetBestSize() const override;

    PdUiContext* GetApp() const { return m_app; }
    ShowCustomSizeDialogKind_e GetDialogKind() const { return m_kind; }

private:
    static std::size_t Row(UnitMode_e mode);
    void CalculateMinLabelWidth(const TlDimension& minimum, const TlDimension& maximum);
    // The size a trim-line dialog starts with: the record's custom trim-line size, or the size of
    // its standard trim-line size.
    TlDimension TrimLineStartingSize() const;
    void UpdateOkButton();

    PdUiContext* m_app = nullptr;
    ShowCustomSizeDialogKind_e m_kind = ShowCustomSizeDialog_AddCustomPaper;
    wxButton* m_ok = nullptr;
    bool m_selected = false;
    wxStaticText* m_widthUnit = nullptr;
    wxStaticText* m_heightUnit = nullptr;
    std::array<PdCcRadioButton*, sc_unitModeCount> m_unitButtons{};
    std::array<wxStaticText*, sc_unitModeCount> m_currentSizes{};
    PdCcSpinCtrl* m_width = nullptr;
    PdCcSpinCtrl* m_height = nullptr;
    PdCcTextCtrl* m_name = nullptr;
    struct MinRequiredLabelWidth {
        std::array<int, sc_unitModeCount> widths{};
        bool computed = false;
    } m_minLabelWidth;

    wxDECLARE_ABSTRACT_CLASS(CustomSizePanel);
};

// A new custom paper with its name; OK stores it among the user's custom papers and, from the
// layout panel, makes it the target paper size. The last size entered is kept for the next opening.
class AddCustomSizePanel : public CustomSizePanel {
public:
    int GetKind() const override { return 0; }
    wxString GetBaseName() const override { return "ADDCUSTOMSIZE"; }
    unsigned int GetDefaultWidth() const override;
    unsigned int GetDefaultHeight() const override;
    UnitMode_e GetUnitMode() const override { return ms_unitMode; }
    void SetUnitMode(UnitMode_e mode) override { ms_unitMode = mode; }
    void AboutToClose(int result) override;

    // The size entered last in this process, in 1/9000 mm; zero before the first.
    static TlDimension GetLastDimension() { return ms_nLastDimension; }
    // The process's page state, for tests: unit mode not yet chosen, no size entered.
    static void ResetForTests();

private:
    static UnitMode_e ms_unitMode;
    static TlDimension ms_nLastDimension;

    wxDECLARE_DYNAMIC_CLASS(AddCustomSizePanel);
};

// The other platform's custom page size; never shown here.
class PostScriptPanel : public CustomSizePanel {
public:
    int GetKind() const override { return 1; }
    wxString GetBaseName() const override { return "POSTSCRIPT"; }
    unsigned int GetDefaultWidth() const override { return 0; }
    unsigned int GetDefaultHeight() const override { return 0; }
    UnitMode_e GetUnitMode() const override { return ms_unitMode; }
    void SetUnitMode(UnitMode_e mode) override { ms_unitMode = mode; }

private:
    static UnitMode_e ms_unitMode;

    wxDECLARE_DYNAMIC_CLASS(PostScriptPanel);
};

// The perfect-binding cover size, within the cover limits; OK sets it as the custom cover size.
class PerfectBindCustomSizePanel : public CustomSizePanel {
public:
    int GetKind() const override { return 2; }
    wxString GetBaseName() const override { return "PERFECT"; }
    unsigned int GetDefaultWidth() const override;
    unsigned int GetDefaultHeight() const override;
    UnitMode_e GetUnitMode() const override { return ms_unitMode; }
    void SetUnitMode(UnitMode_e mode) override { ms_unitMode = mode; }
    TlDimension PdGetMinimumSize() const override;
    TlDimension PdGetMaximumSize() const override;
    void AboutToClose(int result) override;

    static void ResetForTests() { ms_unitMode = UnitMode_None; }

private:
    static UnitMode_e ms_unitMode;

    wxDECLARE_DYNAMIC_CLASS(PerfectBindCustomSizePanel);
};

// The custom trim-line size; OK sets it as the custom trim-line size without a name.
class TrimLineCustomSizePanel : public CustomSizePanel {
public:
    int GetKind() const override { return 3; }
    wxString GetBaseName() const override { return "TRIMLINE"; }
    unsigned int GetDefaultWidth() const override;
    unsigned int GetDefaultHeight() const override;
    UnitMode_e GetUnitMode() const override { return ms_unitMode; }
    void SetUnitMode(UnitMode_e mode) override { ms_unitMode = mode; }
    void AboutToClose(int result) override;

    static void ResetForTests() { ms_unitMode = UnitMode_None; }

private:
    static UnitMode_e ms_unitMode;

    wxDECLARE_DYNAMIC_CLASS(TrimLineCustomSizePanel);
};

class PaperExtensionsDialog : public wxDialog {
public:
    // The class runtime makes it without application.
    PaperExtensionsDialog() = default;
    PaperExtensionsDialog(wxWindow* parent, PdDialogHost* app, ShowCustomSizeDialogKind_e kind);
    PaperExtensionsDialog(const PaperExtensionsDialog&) = delete;
    PaperExtensionsDialog& operator=(const PaperExtensionsDialog&) = delete;

    // The layout's dialog with the one page of the kind (with another kind, the pages it keeps in
    // the notebook); false, leaving the dialog invalid, when a required window is missing.
    bool Create(wxWindow* parent, PdDialogHost* app, ShowCustomSizeDialogKind_e kind);
    bool IsValid() const { return m_valid; }

    // Every remaining page learns whether it is this one; OK reads "Add" on the add page.
    void UpdateBasedOnSelectedPage(wxWindow* page);
    // Takes the keyboard focus from a focused text field, and every page's pending edit over.
    void EnableMainWindow();

    // The pages, null once removed.
    PostScriptPanel* GetPostScriptPage() const { return m_postScript; }
    AddCustomSizePanel* GetAddPage() const { return m_add; }
    PerfectBindCustomSizePanel* GetPerfectBindPage() const { return m_perfectBind; }
    TrimLineCustomSizePanel* GetTrimLinePage() const { return m_trimLine; }
    PdCcNotebook* GetNotebook() const { return m_notebook; }

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);

private:
    // The pages that remain, in the notebook's order.
    std::array<CustomSizePanel*, 4> Pages() const;
    void Close(int result);
    // Return in a spin control acts as OK, once the typed value is taken.
    void OnSpinChar(wxKeyEvent& event);

    PdDialogHost* m_host = nullptr;
    PdUiContext* m_app = nullptr;
    PdCcNotebook* m_notebook = nullptr;
    PostScriptPanel* m_postScript = nullptr;
    AddCustomSizePanel* m_add = nullptr;
    PerfectBindCustomSizePanel* m_perfectBind = nullptr;
    TrimLineCustomSizePanel* m_trimLine = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    bool m_valid = false;

    wxDECLARE_DYNAMIC_CLASS(PaperExtensionsDialog);
};

// Shows the dialog of the kind modally over the main dialog; nothing for a null application or
// while the dialog is shown already.
void ShowCustomSizeDialog(PdDialogHost* app, ShowCustomSizeDialogKind_e kind);
