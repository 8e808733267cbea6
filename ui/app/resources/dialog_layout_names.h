#pragma once
// The dialog document's interface: the classes its object kinds stand for and the names the code
// looks up below each top-level object. Object names are PREFIX_KIND_NAME; the kind picks the
// class a lookup expects unless the name's entry gives another. The layout documents, their tests
// and the later panel layouts all read these tables.

#include <cstddef>
#include <cstring>
#include <iterator>

struct PdLayoutKind {
    const char* kind;
    const char* xrcClass;    // the class written in the document on this build
    const char* lookupClass; // the class a lookup by name expects (the subclass where there is one)
};

// BTN and KCBTN buttons are drawn by the control library, so the document names its bitmap button.
constexpr PdLayoutKind sc_layoutKinds[] = {
    {"BTN", "TlCcBitmapButton", "PdCcBitmapButton"},
    {"CB", "wxComboBox", "PdCcFavoritesComboBox"},
    {"CH", "wxChoice", "PdCcChoice"},
    {"CHK", "wxCheckBox", "PdCcCheckBox"},
    {"GRP", "wxStaticBoxSizer", "wxStaticBox"},
    {"IMG", "wxPanel", "PdCcParentDrawnPanel"},
    {"KCBTN", "TlCcBitmapButton", "PdCcKeyChainButton"},
    {"LBL", "wxStaticText", "PdCcStaticText"},
    {"LINE", "wxStaticLine", "wxStaticLine"},
    {"LIST", "TlCcListCtrl", "PdCcListCtrl"},
    {"NTB", "wxNotebook", "PdCcNotebook"},
    {"PNL", "wxPanel", "wxPanel"},
    {"PW", "TlCcPasswordCtrl", "PdCcPasswordCtrl"},
    {"RB", "wxRadioButton", "PdCcRadioButton"},
    {"SCROLL", "wxScrolledWindow", "wxScrolledWindow"},
    {"SLID", "wxSlider", "PdCcSlider"},
    {"SPIN", "TlCcSpinCtrl", "PdCcSpinCtrl"},
    {"ST", "wxStaticText", "PdCcStaticText"},
    {"TXT", "wxTextCtrl", "PdCcTextCtrl"},
};

// The kind of a PREFIX_KIND_NAME name (the part between the first two underscores); null when the
// name has no known kind.
inline const PdLayoutKind* PdFindLayoutKind(const char* name)
{
    const char* first = std::strchr(name, '_');
    if (first == nullptr)
        return nullptr;
    const char* second = std::strchr(first + 1, '_');
    const std::size_t length = second != nullptr ? static_cast<std::size_t>(second - first - 1) : std::strlen(first + 1);
    for (const PdLayoutKind& kind : sc_layoutKinds)
        if (std::strlen(kind.kind) == length && std::strncmp(kind.kind, first + 1, length) == 0)
            return &kind;
    return nullptr;
}

// Every subclass the dialog documents name; each is registered for creation by name before loading.
constexpr const char* sc_layoutSubclasses[] = {
    "AddCustomSizePanel", "PdCcBitmapButton", "PdCcCheckBox", "PdCcChoice", "PdCcColorChoice",
    "PdCcColorProfileChoice", "PdCcCreaseSpinCtrl", "PdCcCreepSpin", "PdCcFavoritesComboBox", "PdCcFormChoice",
    "PdCcKeyChainButton", "PdCcLanguageChoice", "PdCcListCtrl", "PdCcMismatchPanel", "PdCcNotebook",
    "PdCcPageSizeChoice", "PdCcPageSizeStaticText", "PdCcPaperProfileChoice", "PdCcParentDrawnPanel",
    "PdCcPasswordCtrl", "PdCcPerfectBindPaperSizeChoice", "PdCcRadioButton", "PdCcRadioPanel",
    "PdCcSecurePrintMandatoryCheckBox", "PdCcSlider", "PdCcSpinCtrl", "PdCcSplitButton", "PdCcStaticText",
    "PdCcSuccessFailurePanel", "PdCcTargetPaperSizeChoice", "PdCcTargetSettingsChoice", "PdCcTextCtrl",
    "PdCcToolsScroller", "PdCcTrimLineSizeChoice", "PdCcTrimmingProfileChoice", "PerfectBindCustomSizePanel",
    "PostScriptPanel", "TlCcMinHeightLikeComboBoxPanel", "TrimLineCustomSizePanel",
};

// A name the code looks up below a top-level object; lookupClass overrides the kind's class.
struct PdLayoutName {
    const char* name;
    const char* lookupClass = nullptr;
};

struct PdLayoutTopLevel {
    const char* object;
    const char* xrcClass;
    const PdLayoutName* names;
    std::size_t nameCount;
};

namespace pd_layout_detail {

// The tool bar's panel buttons, in the main dialog's panel order.
#define PD_MAIN_DIALOG_NAMES                                                                                           \
    {"MAIN_BTN_PREV"}, {"MAIN_PNL_TOOLSSCROLLER", "PdCcToolsScroller"}, {"MAIN_BTN_GENERIC"}, {"MAIN_BTN_LAYOUT"},     \
        {"MAIN_BTN_FINISHING"}, {"MAIN_BTN_FOLD"}, {"MAIN_BTN_PAPER"}, {"MAIN_BTN_COVER"},                             \
        {"MAIN_BTN_PERFECTBINDING"}, {"MAIN_BTN_TRAYSPPS"}, {"MAIN_BTN_TABSPPS"}, {"MAIN_BTN_TABSETTINGS"},            \
        {"MAIN_BTN_COLOR"}, {"MAIN_BTN_COLORMANAGEMENT"}, {"MAIN_BTN_ZEKT"}, {"MAIN_BTN_SCREEN"}, {"MAIN_BTN_FORMS"},  \
        {"MAIN_BTN_SHIFTING"}, {"MAIN_BTN_MARKS"}, {"MAIN_BTN_POSTPROCESSING"}, {"MAIN_BTN_WORKFLOW"},                 \
        {"MAIN_BTN_AUTHENTICATION"}, {"MAIN_BTN_OPTIONS"}, {"MAIN_BTN_ABOUT"}, {"MAIN_BTN_NEXT"},                      \
        {"MAIN_PNL_CLIENT4OTHERS"}, {"MAIN_CB_DEVMODELIST"}, {"MAIN_BTN_LOAD", "PdCcSplitButton"},                     \
        {"MAIN_BTN_SAVE", "PdCcSplitButton"}

constexpr PdLayoutName sc_mainDialog[] = {PD_MAIN_DIALOG_NAMES,
                                          {"MAIN_LINE", "wxStaticLine"},
                                          {"wxID_CANCEL", "wxButton"},
                                          {"wxID_OK", "wxButton"},
                                          {"wxID_HELP", "wxButton"}};
constexpr PdLayoutName sc_mainPanel[] = {PD_MAIN_DIALOG_NAMES,
                                         {"MAIN_LBL_SETTINGS"},
                                         {"MAIN_LINE", "wxStaticLine"},
                                         {"wxID_CANCEL", "wxButton"},
                                         {"wxID_OK", "wxButton"},
                                         {"wxID_HELP", "wxButton"}};
#undef PD_MAIN_DIALOG_NAMES

constexpr PdLayoutName sc_generic[] = {{"GENERIC_GRP_GENERIC"},
                                       {"GENERIC_PNL_CUSTOMCONTROLS"},
                                       {"GENERIC_LBL_ENVELOPEONLY", "wxStaticText"},
                                       {"GENERIC_GRP_QUICKPRINTBUTTONS"},
                                       {"GENERIC_BTN_SIMPLEX"},
                                       {"GENERIC_BTN_DUPLEX"},
                                       {"GENERIC_BTN_BOOKLET"},
                                       {"GENERIC_PNL_SINK"}};
constexpr PdLayoutName sc_about[] = {{"ABOUT_IMG_ABOUT"},
                                     {"ABOUT_LBL_COPYRIGHT"},
                                     {"ABOUT_LBL_COPYRIGHT2"},
                                     {"ABOUT_LBL_HTTPENGINE"},
                                     {"ABOUT_LBL_VERSION"}};

// The custom paper size content's four pages share one structure under their own prefixes.
#define PD_CUSTOM_SIZE_PAGE(page, prefix, panelClass)                                                                 \
    {"CUSTOMSIZE_PNL_" page, panelClass}, {prefix "_LBL_WIDTH"}, {prefix "_LBL_HEIGHT"}, {prefix "_SPIN_WIDTH"},         \
        {prefix "_SPIN_HEIGHT"}, {prefix "_PNL_SPINLABELS"}, {prefix "_LBL_WIDTHUNIT"}, {prefix "_LBL_HEIGHTUNIT"},    \
        {prefix "_PNL_RADIOBUTTONS"}, {prefix "_STATICLINE", "wxStaticLine"}, {prefix "_RB_MM"}, {prefix "_RB_CM"},   \
        {prefix "_RB_INCH"}, {prefix "_RB_PT"}, {prefix "_PNL_DETAILS"}, {prefix "_LBL_CURRENTINMM"},                  \
        {prefix "_LBL_CURRENTINCM"}, {prefix "_LBL_CURRENTININCH"}, {prefix "_LBL_CURRENTINPT"}

constexpr PdLayoutName sc_paperExtensions[] = {
    {"CUSTOMSIZE_NTB_CUSTOMSIZES"},
    PD_CUSTOM_SIZE_PAGE("POSTSCRIPT", "POSTSCRIPT", "PostScriptPanel"),
    {"ADDCUSTOMSIZE_LBL_PAPERNAME"},
    {"ADDCUSTOMSIZE_TXT_PAPERNAME"},
    PD_CUSTOM_SIZE_PAGE("ADDCUSTOMSIZE", "ADDCUSTOMSIZE", "AddCustomSizePanel"),
    PD_CUSTOM_SIZE_PAGE("PERFECT", "PERFECT", "PerfectBindCustomSizePanel"),
    PD_CUSTOM_SIZE_PAGE("TRIMLINE", "TRIMLINE", "TrimLineCustomSizePanel"),
    {"wxID_OK", "wxButton"},
    {"wxID_CANCEL", "wxButton"}};
#undef PD_CUSTOM_SIZE_PAGE

constexpr PdLayoutName sc_customizeGeneralPanel[] = {{"CUSTOMIZEGENERALPANEL_LBL_INFO"},
                                                     {"CUSTOMIZEGENERALPANEL_GRP_FEATURES"},
                                                     {"CUSTOMIZEGENERALPANEL_LIST_FEATURES"},
                                                     {"CUSTOMIZEGENERALPANEL_BTN_UP", "wxButton"},
                                                     {"CUSTOMIZEGENERALPANEL_BTN_DOWN", "wxButton"},
                                                     {"CUSTOMIZEGENERALPANEL_BTN_CLEAR", "wxButton"},
                                                     {"CUSTOMIZEGENERALPANEL_LBL_GENERALPANEL"},
                                                     {"CUSTOMIZEGENERALPANEL_BTN_GENERALPANELSHOW", "PdCcRadioButton"},
                                                     {"CUSTOMIZEGENERALPANEL_BTN_GENERALPANELHIDE", "PdCcRadioButton"},
                                                     {"wxID_OK", "wxButton"},
                                                     {"wxID_CANCEL", "wxButton"}};
constexpr PdLayoutName sc_customizePanelOrder[] = {{"CUSTOMIZEPANELORDER_LBL_INFO"},
                                                   {"CUSTOMIZEPANELORDER_GRP_PANELS"},
                                                   {"CUSTOMIZEPANELORDER_LIST_PANELS"},
                                                   {"CUSTOMIZEPANELORDER_BTN_UP", "wxButton"},
                                                   {"CUSTOMIZEPANELORDER_BTN_DOWN", "wxButton"},
                                                   {"CUSTOMIZEPANELORDER_BTN_SHOWALL", "wxButton"},
                                                   {"CUSTOMIZEPANELORDER_BTN_DEFAULT", "wxButton"},
                                                   {"wxID_OK", "wxButton"},
                                                   {"wxID_CANCEL", "wxButton"}};
constexpr PdLayoutName sc_password[] = {{"PASSWORDPANEL_LBL_INFO"},     {"PASSWORDPANEL_LBL_USERID"},
                                        {"PASSWORDPANEL_TXT_USERID"},   {"PASSWORDPANEL_LBL_PASSWORD"},
                                        {"PASSWORDPANEL_PW_PASSWORD"}, {"wxID_OK", "wxButton"},
                                        {"wxID_CANCEL", "wxButton"}};

}  // namespace pd_layout_detail

#define PD_LAYOUT_TOP_LEVEL(object, xrcClass, names) {object, xrcClass, names, std::size(names)}
#define PD_LAYOUT_EMPTY_PANEL(object) {object, "wxPanel", nullptr, 0}

// The document's top-level objects in document order. Panels whose layout is still to come have no
// names yet.
constexpr PdLayoutTopLevel sc_layoutTopLevels[] = {
    PD_LAYOUT_TOP_LEVEL("MainDialogAsDialog", "wxDialog", pd_layout_detail::sc_mainDialog),
    PD_LAYOUT_TOP_LEVEL("MainDialogAsPanel", "wxPanel", pd_layout_detail::sc_mainPanel),
    PD_LAYOUT_TOP_LEVEL("GenericPanel", "wxPanel", pd_layout_detail::sc_generic),
    PD_LAYOUT_EMPTY_PANEL("LayoutPanel"),
    PD_LAYOUT_EMPTY_PANEL("FinishingPanel"),
    PD_LAYOUT_EMPTY_PANEL("FoldPanel"),
    PD_LAYOUT_EMPTY_PANEL("PaperPanel"),
    PD_LAYOUT_EMPTY_PANEL("CoverPanel"),
    PD_LAYOUT_EMPTY_PANEL("PerfectBindingPanel"),
    PD_LAYOUT_EMPTY_PANEL("TraysPpsPanel"),
    PD_LAYOUT_EMPTY_PANEL("TabsPpsPanel"),
    PD_LAYOUT_EMPTY_PANEL("TabSettingsPanel"),
    PD_LAYOUT_EMPTY_PANEL("ColorPanel"),
    PD_LAYOUT_EMPTY_PANEL("ColorManagementPanel"),
    PD_LAYOUT_EMPTY_PANEL("ZektPanel"),
    PD_LAYOUT_EMPTY_PANEL("ScreenPanel"),
    PD_LAYOUT_EMPTY_PANEL("FormsPanel"),
    PD_LAYOUT_EMPTY_PANEL("ShiftingPanel"),
    PD_LAYOUT_EMPTY_PANEL("MarksPanel"),
    PD_LAYOUT_EMPTY_PANEL("PostProcessingPanel"),
    PD_LAYOUT_EMPTY_PANEL("WorkflowPanel"),
    PD_LAYOUT_EMPTY_PANEL("AuthenticationPanel"),
    PD_LAYOUT_EMPTY_PANEL("OptionsPanel"),
    PD_LAYOUT_TOP_LEVEL("AboutPanel", "wxPanel", pd_layout_detail::sc_about),
    PD_LAYOUT_TOP_LEVEL("PaperExtensionsDialog", "wxPanel", pd_layout_detail::sc_paperExtensions),
    PD_LAYOUT_TOP_LEVEL("CustomizeGeneralPanelDialog", "wxPanel", pd_layout_detail::sc_customizeGeneralPanel),
    PD_LAYOUT_TOP_LEVEL("CustomizePanelOrderDialog", "wxPanel", pd_layout_detail::sc_customizePanelOrder),
    PD_LAYOUT_TOP_LEVEL("PasswordDialog", "wxPanel", pd_layout_detail::sc_password),
};

#undef PD_LAYOUT_TOP_LEVEL
#undef PD_LAYOUT_EMPTY_PANEL
