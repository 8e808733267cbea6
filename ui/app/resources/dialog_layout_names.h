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

// Where an object of the outlines exists. This build writes the macOS variant of a dialog built for
// macOS and leaves Windows-only objects out.
enum class PdLayoutPlatform : unsigned char { Every, MacOs, Windows };

// A name the code looks up below a top-level object, with its place in the outline.
struct PdLayoutName {
    const char* name;
    const char* lookupClass = nullptr;  // overrides the kind's class
    // The nearest enclosing named group, notebook, page panel, panel or scrolled window; null when
    // the object sits directly in the top-level object (or, in the outlines of the main and the
    // secondary dialogs, where its place is not recorded).
    const char* within = nullptr;
    // The outline row (a row panel) holding it, numbered from 1 in each top-level object; 0: none.
    unsigned char row = 0;
    // The size the document gives besides the conventions' (choices 200 and spin controls 80 wide,
    // keychain buttons 64 x 40, indicator panels 20 x 20); -1: left to the sizers.
    short width = -1;
    short height = -1;
    PdLayoutPlatform platform = PdLayoutPlatform::Every;
};

struct PdLayoutTopLevel {
    const char* object;
    const char* xrcClass;
    const PdLayoutName* names;
    std::size_t nameCount;
};

namespace pd_layout_detail {

// The tool bar's panel buttons, in the main dialog's panel order.
#define PD_TOOL(panel) {"MAIN_BTN_" panel, nullptr, "MAIN_PNL_TOOLSSCROLLER"}
#define PD_MAIN_DIALOG_NAMES                                                                                           \
    {"MAIN_BTN_PREV"}, {"MAIN_PNL_TOOLSSCROLLER", "PdCcToolsScroller"}, PD_TOOL("GENERIC"), PD_TOOL("LAYOUT"),         \
        PD_TOOL("FINISHING"), PD_TOOL("FOLD"), PD_TOOL("PAPER"), PD_TOOL("COVER"), PD_TOOL("PERFECTBINDING"),          \
        PD_TOOL("TRAYSPPS"), PD_TOOL("TABSPPS"), PD_TOOL("TABSETTINGS"), PD_TOOL("COLOR"), PD_TOOL("COLORMANAGEMENT"), \
        PD_TOOL("ZEKT"), PD_TOOL("SCREEN"), PD_TOOL("FORMS"), PD_TOOL("SHIFTING"), PD_TOOL("MARKS"),                   \
        PD_TOOL("POSTPROCESSING"), PD_TOOL("WORKFLOW"), PD_TOOL("AUTHENTICATION"), PD_TOOL("OPTIONS"),                 \
        PD_TOOL("ABOUT"), {"MAIN_BTN_NEXT"},                                                                           \
        {"MAIN_PNL_CLIENT4OTHERS", "wxScrolledWindow"}, {"MAIN_CB_DEVMODELIST"},                                       \
        {"MAIN_BTN_LOAD", "PdCcSplitButton"}, {"MAIN_BTN_SAVE", "PdCcSplitButton"}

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
#undef PD_TOOL

constexpr PdLayoutName sc_generic[] = {
    {"GENERIC_GRP_GENERIC"},
    {"GENERIC_PNL_CUSTOMCONTROLS", nullptr, "GENERIC_GRP_GENERIC"},
    {"GENERIC_LBL_ENVELOPEONLY", "wxStaticText", "GENERIC_GRP_GENERIC"},
    {"GENERIC_GRP_QUICKPRINTBUTTONS", nullptr, "GENERIC_GRP_GENERIC"},
    {"GENERIC_BTN_SIMPLEX", nullptr, "GENERIC_GRP_QUICKPRINTBUTTONS", 0, -1, 150},
    {"GENERIC_BTN_DUPLEX", nullptr, "GENERIC_GRP_QUICKPRINTBUTTONS", 0, -1, 150},
    {"GENERIC_BTN_BOOKLET", nullptr, "GENERIC_GRP_QUICKPRINTBUTTONS", 0, -1, 150},
    {"GENERIC_PNL_SINK", nullptr, "GENERIC_GRP_GENERIC"},
};
// The settings panels' outlines, each object once in document order. The Windows-only objects stay in
// the outlines (this build writes none of them); LAYOUT_BTN_CUSTOMTARGETPAPERSIZE has one object per
// platform, so the table has its macOS one.
constexpr PdLayoutName sc_layout[] = {
    {"LAYOUT_GRP_LAYOUT"},
    {"LAYOUT_CHK_DUPLEX", nullptr, "LAYOUT_GRP_LAYOUT", 1},
    {"LAYOUT_LBL_LAYOUT", nullptr, "LAYOUT_GRP_LAYOUT", 2},
    {"LAYOUT_CH_LAYOUT", nullptr, "LAYOUT_GRP_LAYOUT", 2, 290},
    {"LAYOUT_LBL_BINDING", nullptr, "LAYOUT_GRP_LAYOUT", 3},
    {"LAYOUT_CH_BINDING", nullptr, "LAYOUT_GRP_LAYOUT", 3},
    {"LAYOUT_LBL_IMPOSQUALITY", nullptr, "LAYOUT_GRP_LAYOUT", 4},
    {"LAYOUT_PNL_IMPOSQUALITY", "PdCcRadioPanel", "LAYOUT_GRP_LAYOUT", 4},
    {"LAYOUT_LBL_GUTTER", nullptr, "LAYOUT_GRP_LAYOUT", 5},
    {"LAYOUT_SPIN_GUTTER", nullptr, "LAYOUT_GRP_LAYOUT", 5},
    {"LAYOUT_LBL_GUTTERUNIT", nullptr, "LAYOUT_GRP_LAYOUT", 5},
    {"LAYOUT_LBL_CREEPINPUTUNIT", nullptr, "LAYOUT_GRP_LAYOUT", 6},
    {"LAYOUT_PNL_CREEPINPUTUNIT", "PdCcRadioPanel", "LAYOUT_GRP_LAYOUT", 6},
    {"LAYOUT_LBL_CREEP", nullptr, "LAYOUT_GRP_LAYOUT", 7},
    {"LAYOUT_SPIN_CREEP", "PdCcCreepSpin", "LAYOUT_GRP_LAYOUT", 7},
    {"LAYOUT_LBL_CREEPUNIT", nullptr, "LAYOUT_GRP_LAYOUT", 7},
    {"LAYOUT_CHK_BOOKLETBLANKINSERTION", nullptr, "LAYOUT_GRP_LAYOUT", 8},
    {"LAYOUT_CHK_BOOKLETSPLITTING", nullptr, "LAYOUT_GRP_LAYOUT", 9},
    {"LAYOUT_SPIN_BOOKLETSPLITTINGPAGES", nullptr, "LAYOUT_GRP_LAYOUT", 9},
    {"LAYOUT_LBL_BOOKLETSPLITTINGPAGESUNIT", nullptr, "LAYOUT_GRP_LAYOUT", 9},
    {"LAYOUT_CHK_MIXEDSIZE", nullptr, "LAYOUT_GRP_LAYOUT", 10},
    {"LAYOUT_LBL_NUPCOUNT", nullptr, "LAYOUT_GRP_LAYOUT", 11},
    {"LAYOUT_CH_NUPCOUNT", nullptr, "LAYOUT_GRP_LAYOUT", 11},
    {"LAYOUT_LBL_POSTERPRINT", nullptr, "LAYOUT_GRP_LAYOUT", 12},
    {"LAYOUT_CH_POSTERPRINT", nullptr, "LAYOUT_GRP_LAYOUT", 12},
    {"LAYOUT_LBL_POSTERPRINTORDER", nullptr, "LAYOUT_GRP_LAYOUT", 13},
    {"LAYOUT_CH_POSTERPRINTORDER", nullptr, "LAYOUT_GRP_LAYOUT", 13},
    {"LAYOUT_PNL_DUMMYFORHORIZONTALOVERLAP", nullptr, "LAYOUT_GRP_LAYOUT", 14},
    {"LAYOUT_LBL_HORIZONTALOVERLAP", nullptr, "LAYOUT_GRP_LAYOUT", 14},
    {"LAYOUT_SPIN_HORIZONTALOVERLAP", nullptr, "LAYOUT_GRP_LAYOUT", 14},
    {"LAYOUT_LBL_HORIZONTALOVERLAPUNIT", nullptr, "LAYOUT_GRP_LAYOUT", 14},
    {"LAYOUT_PNL_DUMMYFORVERTICALOVERLAP", nullptr, "LAYOUT_GRP_LAYOUT", 15},
    {"LAYOUT_LBL_VERTICALOVERLAP", nullptr, "LAYOUT_GRP_LAYOUT", 15},
    {"LAYOUT_SPIN_VERTICALOVERLAP", nullptr, "LAYOUT_GRP_LAYOUT", 15},
    {"LAYOUT_LBL_VERTICALOVERLAPUNIT", nullptr, "LAYOUT_GRP_LAYOUT", 15},
    {"LAYOUT_LBL_PAGESIZE", nullptr, "LAYOUT_GRP_LAYOUT", 16},
    {"LAYOUT_CH_PAGESIZE", "PdCcPageSizeChoice", "LAYOUT_GRP_LAYOUT", 16, 120, -1, PdLayoutPlatform::Windows},
    {"LAYOUT_ST_PAGESIZE", "PdCcPageSizeStaticText", "LAYOUT_GRP_LAYOUT", 16, -1, -1, PdLayoutPlatform::MacOs},
    {"LAYOUT_BTN_CUSTOMPAGESIZE", "wxButton", "LAYOUT_GRP_LAYOUT", 16, 112, -1, PdLayoutPlatform::Windows},
    {"LAYOUT_LBL_ORIENTATION", nullptr, "LAYOUT_GRP_LAYOUT", 17},
    {"LAYOUT_PNL_ORIENTATION", "PdCcRadioPanel", "LAYOUT_GRP_LAYOUT", 17},
    {"LAYOUT_ST_ORIENTATION", nullptr, "LAYOUT_GRP_LAYOUT", 17},
    {"LAYOUT_LBL_TARGETPAPERSIZE", nullptr, "LAYOUT_GRP_LAYOUT", 18},
    {"LAYOUT_CH_TARGETPAPERSIZE", "PdCcTargetPaperSizeChoice", "LAYOUT_GRP_LAYOUT", 18, 270},
    {"LAYOUT_BTN_CUSTOMTARGETPAPERSIZE", "wxButton", "LAYOUT_GRP_LAYOUT", 18, 130, -1, PdLayoutPlatform::MacOs},
    {"LAYOUT_CHK_SCALETOFIT", nullptr, "LAYOUT_GRP_LAYOUT", 19},
    {"LAYOUT_LBL_ZOOM", nullptr, "LAYOUT_GRP_LAYOUT", 20},
    {"LAYOUT_SPIN_ZOOM", nullptr, "LAYOUT_GRP_LAYOUT", 20},
    {"LAYOUT_LBL_ZOOMUNIT", nullptr, "LAYOUT_GRP_LAYOUT", 20},
    {"LAYOUT_CHK_FULLBLEED", nullptr, "LAYOUT_GRP_LAYOUT", 21},
    {"LAYOUT_CHK_POSTCARDFULLBLEED", nullptr, "LAYOUT_GRP_LAYOUT", 21},
    {"LAYOUT_CHK_ROTATE180", nullptr, "LAYOUT_GRP_LAYOUT", 22},
    {"LAYOUT_GRP_PREVIEW"},
    {"LAYOUT_LBL_IMPOSITIONANDFINISHING", nullptr, "LAYOUT_GRP_PREVIEW"},
    {"LAYOUT_IMG_PREVIEW", nullptr, "LAYOUT_GRP_PREVIEW", 0, -1, 231},
    {"LAYOUT_LBL_PRVFOLD", nullptr, "LAYOUT_GRP_PREVIEW"},
    {"LAYOUT_IMG_FOLD", nullptr, "LAYOUT_GRP_PREVIEW", 0, -1, 86},
    {"LAYOUT_LBL_PRVPOSTERPRINT", nullptr, "LAYOUT_GRP_PREVIEW"},
    {"LAYOUT_IMG_POSTERPRINT", nullptr, "LAYOUT_GRP_PREVIEW", 0, -1, 86},
};

constexpr PdLayoutName sc_finishing[] = {
    {"FINISHING_GRP_FINISHING"},
    {"FINISHING_LBL_BINDING", nullptr, "FINISHING_GRP_FINISHING", 1},
    {"FINISHING_CH_BINDING", nullptr, "FINISHING_GRP_FINISHING", 1},
    {"FINISHING_LBL_STAPLE", nullptr, "FINISHING_GRP_FINISHING", 2},
    {"FINISHING_CH_STAPLE", nullptr, "FINISHING_GRP_FINISHING", 2},
    {"FINISHING_CHK_DIVIDEOUTPUT", nullptr, "FINISHING_GRP_FINISHING", 3},
    {"FINISHING_SPIN_DIVIDEOUTPUTPAGES", nullptr, "FINISHING_GRP_FINISHING", 3},
    {"FINISHING_LBL_DIVIDEOUTPUTPAGESUNIT", nullptr, "FINISHING_GRP_FINISHING", 3},
    {"FINISHING_LBL_PUNCH", nullptr, "FINISHING_GRP_FINISHING", 4},
    {"FINISHING_CH_PUNCH", nullptr, "FINISHING_GRP_FINISHING", 4, 220},
    {"FINISHING_PNL_FOLDING", nullptr, "FINISHING_GRP_FINISHING"},
    {"FINISHING_GRP_FOLD", nullptr, "FINISHING_PNL_FOLDING"},
    {"FINISHING_LBL_FOLD", nullptr, "FINISHING_GRP_FOLD", 5},
    {"FINISHING_CH_FOLD", nullptr, "FINISHING_GRP_FOLD", 5},
    {"FINISHING_LBL_FOLDDIRECTION", nullptr, "FINISHING_GRP_FOLD", 6},
    {"FINISHING_PNL_FOLDDIRECTION", "PdCcRadioPanel", "FINISHING_GRP_FOLD", 6},
    {"FINISHING_LBL_STITCH", nullptr, "FINISHING_GRP_FOLD", 7},
    {"FINISHING_CH_STITCH", nullptr, "FINISHING_GRP_FOLD", 7, 120},
    {"FINISHING_CHK_TRIM", nullptr, "FINISHING_GRP_FOLD", 7},
    {"FINISHING_LBL_TRIMUNITPROFILEID", nullptr, "FINISHING_GRP_FINISHING", 8},
    {"FINISHING_CH_TRIMUNITPROFILEID", "PdCcTrimmingProfileChoice", "FINISHING_GRP_FINISHING", 8},
    {"FINISHING_BTN_TRIMMINGPROFILEUPDATE", nullptr, "FINISHING_GRP_FINISHING", 8},
    {"FINISHING_LBL_TRIMUNITCOVERPROFILEID", nullptr, "FINISHING_GRP_FINISHING", 9},
    {"FINISHING_CH_TRIMUNITCOVERPROFILEID", "PdCcTrimmingProfileChoice", "FINISHING_GRP_FINISHING", 9},
    {"FINISHING_BTN_COVERTRIMMINGPROFILEUPDATE", nullptr, "FINISHING_GRP_FINISHING", 9},
    {"FINISHING_LBL_OUTPUTBIN", nullptr, "FINISHING_GRP_FINISHING", 10},
    {"FINISHING_CH_OUTPUTBIN", nullptr, "FINISHING_GRP_FINISHING", 10, 290},
    {"FINISHING_LBL_FEEDDIR", nullptr, "FINISHING_GRP_FINISHING", 11},
    {"FINISHING_CH_FEEDDIR", nullptr, "FINISHING_GRP_FINISHING", 11},
    {"FINISHING_LBL_OUTPUTORDER", nullptr, "FINISHING_GRP_FINISHING", 12},
    {"FINISHING_CHK_FACEUP", nullptr, "FINISHING_GRP_FINISHING", 12},
    {"FINISHING_CHK_NTO1", nullptr, "FINISHING_GRP_FINISHING", 12},
    {"FINISHING_LBL_NUMCOPIES", nullptr, "FINISHING_GRP_FINISHING", 13},
    {"FINISHING_SPIN_NUMCOPIES", nullptr, "FINISHING_GRP_FINISHING", 13},
    {"FINISHING_LBL_NUMCOPIESUNIT", nullptr, "FINISHING_GRP_FINISHING", 13},
    {"FINISHING_LBL_COLLATE", nullptr, "FINISHING_GRP_FINISHING", 14},
    {"FINISHING_PNL_COLLATE", "PdCcRadioPanel", "FINISHING_GRP_FINISHING", 14},
    {"FINISHING_CHK_OFFSETCOPIES", nullptr, "FINISHING_GRP_FINISHING", 15},
    {"FINISHING_SPIN_OFFSETCOPIESCOUNT", nullptr, "FINISHING_GRP_FINISHING", 15},
    {"FINISHING_LBL_OFFSETCOPIESCOUNTUNIT", nullptr, "FINISHING_GRP_FINISHING", 15},
    {"FINISHING_CHK_OFFSETPAGES", nullptr, "FINISHING_GRP_FINISHING", 16},
    {"FINISHING_SPIN_OFFSETPAGESCOUNT", nullptr, "FINISHING_GRP_FINISHING", 16},
    {"FINISHING_LBL_OFFSETPAGESCOUNTUNIT", nullptr, "FINISHING_GRP_FINISHING", 16},
    {"FINISHING_LBL_PILESETTING", nullptr, "FINISHING_GRP_FINISHING", 17},
    {"FINISHING_CH_PILESETTING", nullptr, "FINISHING_GRP_FINISHING", 17, 220},
    {"FINISHING_CHK_THIRDPARTYFINISHERMODE", nullptr, "FINISHING_GRP_FINISHING", 18},
    {"FINISHING_CHK_THIRDPARTYFINISHERMIDDLEMODE", nullptr, "FINISHING_GRP_FINISHING", 19},
    {"FINISHING_LINE_PAGERANGE", nullptr, "FINISHING_GRP_FINISHING"},
    {"FINISHING_CHK_PAGERANGE", nullptr, "FINISHING_GRP_FINISHING", 20},
    {"FINISHING_LBL_PAGERANGEFROM", nullptr, "FINISHING_GRP_FINISHING", 20},
    {"FINISHING_SPIN_PAGERANGEFROM", nullptr, "FINISHING_GRP_FINISHING", 20, 60},
    {"FINISHING_LBL_PAGERANGETO", nullptr, "FINISHING_GRP_FINISHING", 20},
    {"FINISHING_SPIN_PAGERANGETO", nullptr, "FINISHING_GRP_FINISHING", 20, 60},
    {"FINISHING_GRP_PREVIEW"},
    {"FINISHING_LBL_IMPOSITIONANDFINISHING", nullptr, "FINISHING_GRP_PREVIEW"},
    {"FINISHING_IMG_PREVIEW", nullptr, "FINISHING_GRP_PREVIEW", 0, -1, 231},
    {"FINISHING_LBL_PRVFOLD", nullptr, "FINISHING_GRP_PREVIEW"},
    {"FINISHING_IMG_FOLD", nullptr, "FINISHING_GRP_PREVIEW", 0, -1, 86},
    {"FINISHING_LBL_PRVCOLLATE", nullptr, "FINISHING_GRP_PREVIEW"},
    {"FINISHING_IMG_COLLATE", nullptr, "FINISHING_GRP_PREVIEW", 0, -1, 45},
};

constexpr PdLayoutName sc_fold[] = {
    {"FOLD_GRP_FOLD"},
    {"FOLD_LBL_FOLD", nullptr, "FOLD_GRP_FOLD", 1},
    {"FOLD_CH_FOLD", nullptr, "FOLD_GRP_FOLD", 1},
    {"FOLD_PNL_MISMATCH_FOLD", "PdCcMismatchPanel", "FOLD_GRP_FOLD", 1},
    {"FOLD_LBL_FOLDDIRECTION", nullptr, "FOLD_GRP_FOLD", 2},
    {"FOLD_PNL_FOLDDIRECTION", "PdCcRadioPanel", "FOLD_GRP_FOLD", 2},
    {"FOLD_GRP_HALFFOLDEXTRA", nullptr, "FOLD_GRP_FOLD"},
    {"FOLD_LBL_STITCH", nullptr, "FOLD_GRP_HALFFOLDEXTRA", 3},
    {"FOLD_CH_STITCH", nullptr, "FOLD_GRP_HALFFOLDEXTRA", 3, 120},
    {"FOLD_CHK_TRIM", nullptr, "FOLD_GRP_HALFFOLDEXTRA", 3},
    {"FOLD_CHK_SQUAREFOLD", nullptr, "FOLD_GRP_HALFFOLDEXTRA", 4},
    {"FOLD_LBL_SQUAREFOLDSTRENGTH", nullptr, "FOLD_GRP_HALFFOLDEXTRA", 5},
    {"FOLD_CH_SQUAREFOLDSTRENGTH", nullptr, "FOLD_GRP_HALFFOLDEXTRA", 5},
    {"FOLD_GRP_CREASE", nullptr, "FOLD_GRP_FOLD"},
    {"FOLD_LBL_CREASE", nullptr, "FOLD_GRP_CREASE", 6},
    {"FOLD_CH_CREASE", nullptr, "FOLD_GRP_CREASE", 6},
    {"FOLD_LBL_CREASESIDE", nullptr, "FOLD_GRP_CREASE", 7},
    {"FOLD_PNL_CREASESIDE", "PdCcRadioPanel", "FOLD_GRP_CREASE", 7},
    {"FOLD_GRP_CREASEPOSITION", nullptr, "FOLD_GRP_CREASE"},
    {"FOLD_LBL_CREASEPOSITION1VALUE", nullptr, "FOLD_GRP_CREASEPOSITION", 8},
    {"FOLD_SPIN_CREASEPOSITION1VALUE", "PdCcCreaseSpinCtrl", "FOLD_GRP_CREASEPOSITION", 8, 60},
    {"FOLD_LBL_CREASEPOSITION1VALUEUNIT", nullptr, "FOLD_GRP_CREASEPOSITION", 8},
    {"FOLD_LBL_CREASEPOSITION2VALUE", nullptr, "FOLD_GRP_CREASEPOSITION", 9},
    {"FOLD_SPIN_CREASEPOSITION2VALUE", "PdCcCreaseSpinCtrl", "FOLD_GRP_CREASEPOSITION", 9, 60},
    {"FOLD_LBL_CREASEPOSITION2VALUEUNIT", nullptr, "FOLD_GRP_CREASEPOSITION", 9},
    {"FOLD_LBL_CREASEPOSITION3VALUE", nullptr, "FOLD_GRP_CREASEPOSITION", 10},
    {"FOLD_SPIN_CREASEPOSITION3VALUE", "PdCcCreaseSpinCtrl", "FOLD_GRP_CREASEPOSITION", 10, 60},
    {"FOLD_LBL_CREASEPOSITION3VALUEUNIT", nullptr, "FOLD_GRP_CREASEPOSITION", 10},
    {"FOLD_LBL_CREASEPOSITION4VALUE", nullptr, "FOLD_GRP_CREASEPOSITION", 11},
    {"FOLD_SPIN_CREASEPOSITION4VALUE", "PdCcCreaseSpinCtrl", "FOLD_GRP_CREASEPOSITION", 11, 60},
    {"FOLD_LBL_CREASEPOSITION4VALUEUNIT", nullptr, "FOLD_GRP_CREASEPOSITION", 11},
    {"FOLD_GRP_SLIT", nullptr, "FOLD_GRP_FOLD"},
    {"FOLD_LBL_SLIT", nullptr, "FOLD_GRP_SLIT", 12},
    {"FOLD_CH_SLIT", nullptr, "FOLD_GRP_SLIT", 12},
    {"FOLD_LBL_SLITPOSITIONTOP", nullptr, "FOLD_GRP_SLIT", 13},
    {"FOLD_SPIN_SLITPOSITIONTOP", nullptr, "FOLD_GRP_SLIT", 13},
    {"FOLD_LBL_SLITPOSITIONTOPUNIT", nullptr, "FOLD_GRP_SLIT", 13},
    {"FOLD_LBL_SLITPOSITIONBOTTOM", nullptr, "FOLD_GRP_SLIT", 14},
    {"FOLD_SPIN_SLITPOSITIONBOTTOM", nullptr, "FOLD_GRP_SLIT", 14},
    {"FOLD_LBL_SLITPOSITIONBOTTOMUNIT", nullptr, "FOLD_GRP_SLIT", 14},
    {"FOLD_LBL_SLITMARGIN", nullptr, "FOLD_GRP_SLIT", 15},
    {"FOLD_SPIN_SLITMARGIN", nullptr, "FOLD_GRP_SLIT", 15},
    {"FOLD_LBL_SLITMARGINUNIT", nullptr, "FOLD_GRP_SLIT", 15},
    {"FOLD_GRP_PREVIEW"},
    {"FOLD_LBL_IMPOSITIONANDFINISHING", nullptr, "FOLD_GRP_PREVIEW"},
    {"FOLD_IMG_PREVIEW", nullptr, "FOLD_GRP_PREVIEW", 0, -1, 231},
    {"FOLD_LBL_PRVFOLD", nullptr, "FOLD_GRP_PREVIEW"},
    {"FOLD_IMG_FOLD", nullptr, "FOLD_GRP_PREVIEW", 0, -1, 86},
};

constexpr PdLayoutName sc_paper[] = {
    {"PAPER_GRP_PAPER"},
    {"PAPER_BTN_GATHER", "wxButton", "PAPER_GRP_PAPER", 1},
    {"PAPER_PNL_RESULT", "PdCcSuccessFailurePanel", "PAPER_GRP_PAPER", 1},
    {"PAPER_GRP_TRAYSETTINGS", nullptr, "PAPER_GRP_PAPER"},
    {"PAPER_LBL_INPUTSLOT", nullptr, "PAPER_GRP_TRAYSETTINGS", 2},
    {"PAPER_CH_INPUTSLOT", nullptr, "PAPER_GRP_TRAYSETTINGS", 2},
    {"PAPER_LIST_TRAYSETTINGS", nullptr, "PAPER_GRP_TRAYSETTINGS", 0, -1, 50},
    {"PAPER_GRP_PAPERPROFILES", nullptr, "PAPER_GRP_PAPER"},
    {"PAPER_LBL_MAINPAPERPROFILEINDEX", nullptr, "PAPER_GRP_PAPERPROFILES", 3},
    {"PAPER_CH_MAINPAPERPROFILEINDEX", "PdCcPaperProfileChoice", "PAPER_GRP_PAPERPROFILES", 3},
    {"PAPER_BTN_ALL", nullptr, "PAPER_GRP_PAPERPROFILES", 3},
    {"PAPER_BTN_FAVORITE", nullptr, "PAPER_GRP_PAPERPROFILES", 3},
    {"PAPER_BTN_SPECIAL", nullptr, "PAPER_GRP_PAPERPROFILES", 3},
    {"PAPER_LIST_PAPERPROFILES", nullptr, "PAPER_GRP_PAPERPROFILES"},
    {"PAPER_BTN_SELECT", "wxButton", "PAPER_GRP_PAPERPROFILES", 4},
    {"PAPER_BTN_REGISTERASCUSTOM", "wxButton", "PAPER_GRP_PAPERPROFILES", 4},
};

constexpr PdLayoutName sc_cover[] = {
    {"COVER_GRP_COVER"},
    {"COVER_LBL_HEADERPAGE", nullptr, "COVER_GRP_COVER", 1},
    {"COVER_CH_HEADERPAGE", nullptr, "COVER_GRP_COVER", 1},
    {"COVER_GRP_PIFRONTCOVER", nullptr, "COVER_GRP_COVER"},
    {"COVER_LBL_PIFRONTCOVERTRAY", nullptr, "COVER_GRP_PIFRONTCOVER", 2},
    {"COVER_CH_PIFRONTCOVERTRAY", nullptr, "COVER_GRP_PIFRONTCOVER", 2, 125},
    {"COVER_SPIN_PIFRONTSHEETS", nullptr, "COVER_GRP_PIFRONTCOVER", 2, 50},
    {"COVER_LBL_PIFRONTSHEETSUNIT", nullptr, "COVER_GRP_PIFRONTCOVER", 2},
    {"COVER_LBL_PIFRONTCOVERPAPERPROFILEINDEX", nullptr, "COVER_GRP_PIFRONTCOVER", 3},
    {"COVER_CH_PIFRONTCOVERPAPERPROFILEINDEX", "PdCcPaperProfileChoice", "COVER_GRP_PIFRONTCOVER", 3},
    {"COVER_GRP_FRONTCOVER", nullptr, "COVER_GRP_COVER"},
    {"COVER_LBL_FRONTCOVERTRAY", nullptr, "COVER_GRP_FRONTCOVER", 4},
    {"COVER_CH_FRONTCOVERTRAY", nullptr, "COVER_GRP_FRONTCOVER", 4, 145},
    {"COVER_SPIN_FRONTSHEETS", nullptr, "COVER_GRP_FRONTCOVER", 4, 50},
    {"COVER_LBL_FRONTSHEETSUNIT", nullptr, "COVER_GRP_FRONTCOVER", 4},
    {"COVER_LBL_FRONTCOVERPAPERPROFILEINDEX", nullptr, "COVER_GRP_FRONTCOVER", 5},
    {"COVER_CH_FRONTCOVERPAPERPROFILEINDEX", "PdCcPaperProfileChoice", "COVER_GRP_FRONTCOVER", 5},
    {"COVER_CHK_FRONTCOVERPRINTED", nullptr, "COVER_GRP_FRONTCOVER", 6},
    {"COVER_CHK_FRONTCOVERGLOSSY", nullptr, "COVER_GRP_FRONTCOVER", 6},
    {"COVER_GRP_BACKCOVER", nullptr, "COVER_GRP_COVER"},
    {"COVER_LBL_BACKCOVERTRAY", nullptr, "COVER_GRP_BACKCOVER", 7},
    {"COVER_CH_BACKCOVERTRAY", nullptr, "COVER_GRP_BACKCOVER", 7, 145},
    {"COVER_SPIN_BACKSHEETS", nullptr, "COVER_GRP_BACKCOVER", 7, 50},
    {"COVER_LBL_BACKSHEETSUNIT", nullptr, "COVER_GRP_BACKCOVER", 7},
    {"COVER_LBL_BACKCOVERPAPERPROFILEINDEX", nullptr, "COVER_GRP_BACKCOVER", 8},
    {"COVER_CH_BACKCOVERPAPERPROFILEINDEX", "PdCcPaperProfileChoice", "COVER_GRP_BACKCOVER", 8},
    {"COVER_CHK_BACKCOVERPRINTED", nullptr, "COVER_GRP_BACKCOVER", 9},
    {"COVER_CHK_BACKCOVERGLOSSY", nullptr, "COVER_GRP_BACKCOVER", 9},
    {"COVER_GRP_PIBACKCOVER", nullptr, "COVER_GRP_COVER"},
    {"COVER_LBL_PIBACKCOVERTRAY", nullptr, "COVER_GRP_PIBACKCOVER", 10},
    {"COVER_CH_PIBACKCOVERTRAY", nullptr, "COVER_GRP_PIBACKCOVER", 10, 125},
    {"COVER_SPIN_PIBACKSHEETS", nullptr, "COVER_GRP_PIBACKCOVER", 10, 50},
    {"COVER_LBL_PIBACKSHEETSUNIT", nullptr, "COVER_GRP_PIBACKCOVER", 10},
    {"COVER_LBL_PIBACKCOVERPAPERPROFILEINDEX", nullptr, "COVER_GRP_PIBACKCOVER", 11},
    {"COVER_CH_PIBACKCOVERPAPERPROFILEINDEX", "PdCcPaperProfileChoice", "COVER_GRP_PIBACKCOVER", 11},
    {"COVER_GRP_PREVIEW"},
    {"COVER_LBL_COVERPREVIEW", nullptr, "COVER_GRP_PREVIEW"},
    {"COVER_IMG_COVERPREVIEW", nullptr, "COVER_GRP_PREVIEW", 0, -1, 241},
};

constexpr PdLayoutName sc_perfectBinding[] = {
    {"PERFECTBINDING_GRP_PERFECTBINDING"},
    {"PERFECTBINDING_LBL_PERFECTBINDMODE", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 1},
    {"PERFECTBINDING_CH_PERFECTBINDMODE", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 1, 375},
    {"PERFECTBINDING_CHK_PERFECTBINDGLOSSY", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 1},
    {"PERFECTBINDING_CHK_PERFECTBINDTRIM", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 2},
    {"PERFECTBINDING_LBL_PERFECTBINDTRIMSPINE", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 2},
    {"PERFECTBINDING_SPIN_PERFECTBINDTRIMSPINE", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 2},
    {"PERFECTBINDING_LBL_PERFECTBINDTRIMSPINEUNIT", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 2},
    {"PERFECTBINDING_CHK_PERFECTBINDDUPLEX", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 3},
    {"PERFECTBINDING_LBL_PERFECTBINDTRAY", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 4},
    {"PERFECTBINDING_CH_PERFECTBINDTRAY", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 4, 230},
    {"PERFECTBINDING_LBL_PERFECTBINDPAPERSIZE", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING"},
    {"PERFECTBINDING_CH_PERFECTBINDPAPERSIZE", "PdCcPerfectBindPaperSizeChoice", "PERFECTBINDING_GRP_PERFECTBINDING", 0, 272},
    {"PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE", "wxButton", "PERFECTBINDING_GRP_PERFECTBINDING"},
    {"PERFECTBINDING_LBL_PERFECTBINDPAPERPROFILEINDEX", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 5},
    {"PERFECTBINDING_CH_PERFECTBINDPAPERPROFILEINDEX", "PdCcPaperProfileChoice", "PERFECTBINDING_GRP_PERFECTBINDING", 5},
    {"PERFECTBINDING_LBL_PERFECTBINDCREASE", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 6},
    {"PERFECTBINDING_CH_PERFECTBINDCREASE", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 6},
    {"PERFECTBINDING_CHK_PERFECTBINDSLIT", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 7},
    {"PERFECTBINDING_LBL_PERFECTBINDSLITPOSITIONTOP", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 8},
    {"PERFECTBINDING_SPIN_PERFECTBINDSLITPOSITIONTOP", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 8},
    {"PERFECTBINDING_LBL_PERFECTBINDSLITPOSITIONTOPUNIT", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 8},
    {"PERFECTBINDING_LBL_PERFECTBINDSLITPOSITIONBOTTOM", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 9},
    {"PERFECTBINDING_SPIN_PERFECTBINDSLITPOSITIONBOTTOM", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 9},
    {"PERFECTBINDING_LBL_PERFECTBINDSLITPOSITIONBOTTOMUNIT", nullptr, "PERFECTBINDING_GRP_PERFECTBINDING", 9},
    {"PERFECTBINDING_GRP_PREVIEW"},
    {"PERFECTBINDING_LBL_PERFECTBINDINGPREVIEW", nullptr, "PERFECTBINDING_GRP_PREVIEW"},
    {"PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW", nullptr, "PERFECTBINDING_GRP_PREVIEW", 0, -1, 241},
};

constexpr PdLayoutName sc_traysPps[] = {
    {"TRAYSPPS_GRP_PAGESPECIFICOPTIONS"},
    {"TRAYSPPS_CHK_CHAPTERMODE", nullptr, "TRAYSPPS_GRP_PAGESPECIFICOPTIONS", 1},
    {"TRAYSPPS_TXT_CHAPTERPAGES", nullptr, "TRAYSPPS_GRP_PAGESPECIFICOPTIONS", 1},
    {"TRAYSPPS_LBL_PAGESPECIFICREPEATMODE", nullptr, "TRAYSPPS_GRP_PAGESPECIFICOPTIONS", 2},
    {"TRAYSPPS_RB_PAGESPECIFICREPEATMODE_OFF", nullptr, "TRAYSPPS_GRP_PAGESPECIFICOPTIONS", 2},
    {"TRAYSPPS_RB_PAGESPECIFICREPEATMODE_ON", nullptr, "TRAYSPPS_GRP_PAGESPECIFICOPTIONS", 2},
    {"TRAYSPPS_SPIN_PAGESPECIFICREPEATTOPAGE", nullptr, "TRAYSPPS_GRP_PAGESPECIFICOPTIONS", 2},
    {"TRAYSPPS_LIST_PAGES", nullptr, "TRAYSPPS_GRP_PAGESPECIFICOPTIONS"},
    {"TRAYSPPS_BTN_DELETESELECTEDPPS", "wxButton", "TRAYSPPS_GRP_PAGESPECIFICOPTIONS", 3},
    {"TRAYSPPS_BTN_DELETEALLPPS", "wxButton", "TRAYSPPS_GRP_PAGESPECIFICOPTIONS", 3},
};

constexpr PdLayoutName sc_tabsPps[] = {
    {"TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_SECTIONS", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_TXT_SECTIONS", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_BTN_UPDATE", "wxButton", "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_PAGE", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_TAB1", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_TAB2", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LIST_TABTREE", "PdCcTabListBox", "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_CURRENTPAGE", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_PAGEMODE", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_INSERT", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_INSERTIONS", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_TABTYPE", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_TABPOSITION", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_TABTEXTCOLOR", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_LBL_TABTEXT", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_SPIN_CURRENTPAGE", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_CH_PAGEMODE", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS", 0, 190},
    {"TABSPPS_CH_INSERT", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS", 0, 190},
    {"TABSPPS_SPIN_INSERTIONS", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS"},
    {"TABSPPS_CH_TABTYPE", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS", 0, 190},
    {"TABSPPS_CH_TABPOSITION", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS", 0, 190},
    {"TABSPPS_BC_TABTEXTCOLOR", "PdCcColorChoice", "TABSPPS_GRP_TABSPERPAGESETTINGS", 0, 120, -1, PdLayoutPlatform::Windows},
    {"TABSPPS_CH_TABTEXTCOLOR", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS", 0, 190, -1, PdLayoutPlatform::MacOs},
    {"TABSPPS_IMG_TABPREVIEW", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS", 0, 120},
    {"TABSPPS_TXT_TABTEXT", nullptr, "TABSPPS_GRP_TABSPERPAGESETTINGS", 0, -1, 50},
    {"TABSPPS_BTN_DELETE", "wxButton", "TABSPPS_GRP_TABSPERPAGESETTINGS"},
};

// The tab settings' two pages share one structure; rows are numbered on from the given one.
#define PD_TAB_SETTINGS_PAGE(n, row)                                                                                   \
    {"TABSETTINGS_PNL_TAB" n "PANEL", nullptr, "TABSETTINGS_NTB_TABSETTING"},                                          \
        {"TABSETTINGS_LBL_TAB" n "TRAY", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row)},                             \
        {"TABSETTINGS_CH_TAB" n "TRAY", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row)},                              \
        {"TABSETTINGS_LBL_TAB" n "PAGESIZE", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 1},                     \
        {"TABSETTINGS_CH_TAB" n "PAGESIZE", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 1, 270},                 \
        {"TABSETTINGS_LBL_TAB" n "NUMOFTABS", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 2},                    \
        {"TABSETTINGS_SPIN_TAB" n "NUMOFTABS", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 2},                   \
        {"TABSETTINGS_LBL_TAB" n "SPACEABOVE", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 3},                   \
        {"TABSETTINGS_SPIN_TAB" n "SPACEABOVE", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 3},                  \
        {"TABSETTINGS_LBL_TAB" n "SPACEABOVEUNIT", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 3},               \
        {"TABSETTINGS_LBL_TAB" n "HEIGHT", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 4},                       \
        {"TABSETTINGS_SPIN_TAB" n "HEIGHT", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 4},                      \
        {"TABSETTINGS_LBL_TAB" n "HEIGHTUNIT", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 4},                   \
        {"TABSETTINGS_LBL_TAB" n "SPACEBELOW", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 5},                   \
        {"TABSETTINGS_SPIN_TAB" n "SPACEBELOW", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 5},                  \
        {"TABSETTINGS_LBL_TAB" n "SPACEBELOWUNIT", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 5},               \
        {"TABSETTINGS_LBL_TAB" n "FONTNAME", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 6},                     \
        {"TABSETTINGS_CH_TAB" n "FONTNAME", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 6, 230},                 \
        {"TABSETTINGS_LBL_TAB" n "FONTSTYLE", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 7},                    \
        {"TABSETTINGS_CHK_TAB" n "FONTBOLD", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 7},                     \
        {"TABSETTINGS_CHK_TAB" n "FONTITALIC", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 7},                   \
        {"TABSETTINGS_SPIN_TAB" n "FONTSIZE", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 7, 60},                \
        {"TABSETTINGS_LBL_TAB" n "FONTSIZEUNIT", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 7},                 \
        {"TABSETTINGS_LBL_TAB" n "LINESPACING", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 8},                  \
        {"TABSETTINGS_SPIN_TAB" n "LINESPACING", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 8},                 \
        {"TABSETTINGS_LBL_TAB" n "ORIENTATION", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 9},                  \
        {"TABSETTINGS_CH_TAB" n "ORIENTATION", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 9, 120},              \
        {"TABSETTINGS_LBL_TAB" n "POSITION", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 10},                    \
        {"TABSETTINGS_CH_TAB" n "POSITION", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 10, 120},                \
        {"TABSETTINGS_LBL_TAB" n "TEXTPOSITION", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 11},                \
        {"TABSETTINGS_SPIN_TAB" n "TEXTPOSITION", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 11},               \
        {"TABSETTINGS_LBL_TAB" n "TEXTPOSITIONUNIT", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL", (row) + 11},            \
        {"TABSETTINGS_GRP_TAB" n "PREVIEW", nullptr, "TABSETTINGS_PNL_TAB" n "PANEL"},                                 \
        {"TABSETTINGS_IMG_TAB" n "PREVIEWGENERIC", nullptr, "TABSETTINGS_GRP_TAB" n "PREVIEW"},                        \
        {"TABSETTINGS_IMG_TAB" n "PREVIEWORIENTATIONANDPOSITION", nullptr, "TABSETTINGS_GRP_TAB" n "PREVIEW"},         \
        {"TABSETTINGS_LBL_TAB" n "TAB2SHOW", nullptr, "TABSETTINGS_GRP_TAB" n "PREVIEW", (row) + 12},                  \
        {"TABSETTINGS_LBL_TAB" n "CURRENTSET", nullptr, "TABSETTINGS_GRP_TAB" n "PREVIEW", (row) + 13},                \
        {"TABSETTINGS_CH_TAB" n "CURRENTSET", nullptr, "TABSETTINGS_GRP_TAB" n "PREVIEW", (row) + 13},                 \
        {"TABSETTINGS_LBL_TAB" n "CURRENTTAB", nullptr, "TABSETTINGS_GRP_TAB" n "PREVIEW", (row) + 14},                \
        {"TABSETTINGS_CH_TAB" n "CURRENTTAB", nullptr, "TABSETTINGS_GRP_TAB" n "PREVIEW", (row) + 14}

constexpr PdLayoutName sc_tabSettings[] = {
    {"TABSETTINGS_GRP_TABSETTINGS"},
    {"TABSETTINGS_CHK_TABIMAGESHIFT", nullptr, "TABSETTINGS_GRP_TABSETTINGS", 1},
    {"TABSETTINGS_SPIN_TABIMAGESHIFTRANGE", nullptr, "TABSETTINGS_GRP_TABSETTINGS", 1},
    {"TABSETTINGS_LBL_TABIMAGESHIFTRANGEUNIT", nullptr, "TABSETTINGS_GRP_TABSETTINGS", 1},
    {"TABSETTINGS_CHK_TABEJECT", nullptr, "TABSETTINGS_GRP_TABSETTINGS", 1},
    {"TABSETTINGS_NTB_TABSETTING", nullptr, "TABSETTINGS_GRP_TABSETTINGS"},
    PD_TAB_SETTINGS_PAGE("1", 2),
    PD_TAB_SETTINGS_PAGE("2", 17),
};
#undef PD_TAB_SETTINGS_PAGE

constexpr PdLayoutName sc_color[] = {
    {"COLOR_GRP_COLOR"},
    {"COLOR_LBL_COLORMODE", nullptr, "COLOR_GRP_COLOR", 1},
    {"COLOR_PNL_COLORMODE", "PdCcRadioPanel", "COLOR_GRP_COLOR", 1},
    {"COLOR_GRP_COLORMAPPING", nullptr, "COLOR_GRP_COLOR"},
    {"COLOR_CHK_CYANMAPPING", nullptr, "COLOR_GRP_COLORMAPPING", 2},
    {"COLOR_TXT_CYANMAPPINGCOLOR", nullptr, "COLOR_GRP_COLORMAPPING", 2},
    {"COLOR_CHK_YELLOWMAPPING", nullptr, "COLOR_GRP_COLORMAPPING", 2},
    {"COLOR_TXT_YELLOWMAPPINGCOLOR", nullptr, "COLOR_GRP_COLORMAPPING", 2},
    {"COLOR_CHK_MAGENTAMAPPING", nullptr, "COLOR_GRP_COLORMAPPING", 3},
    {"COLOR_TXT_MAGENTAMAPPINGCOLOR", nullptr, "COLOR_GRP_COLORMAPPING", 3},
    {"COLOR_CHK_BLACKMAPPING", nullptr, "COLOR_GRP_COLORMAPPING", 3},
    {"COLOR_TXT_BLACKMAPPINGCOLOR", nullptr, "COLOR_GRP_COLORMAPPING", 3},
    {"COLOR_CHK_SEPARATION", nullptr, "COLOR_GRP_COLOR", 4},
    {"COLOR_GRP_CONTROLBAR", nullptr, "COLOR_GRP_COLOR"},
    {"COLOR_LBL_COLORPATCH", nullptr, "COLOR_GRP_CONTROLBAR", 5},
    {"COLOR_CH_COLORPATCH", nullptr, "COLOR_GRP_CONTROLBAR", 6},
    {"COLOR_LBL_JOBINFO", nullptr, "COLOR_GRP_CONTROLBAR", 7},
    {"COLOR_CH_JOBINFO", nullptr, "COLOR_GRP_CONTROLBAR", 8},
    {"COLOR_CHK_BACKGROUNDTRANSPARENCY", nullptr, "COLOR_GRP_CONTROLBAR", 9},
    {"COLOR_LBL_NUMLINES", nullptr, "COLOR_GRP_CONTROLBAR", 10, 54},
    {"COLOR_SPIN_NUMLINES", nullptr, "COLOR_GRP_CONTROLBAR", 10},
    {"COLOR_LBL_NUMLINESUNIT", nullptr, "COLOR_GRP_CONTROLBAR", 10},
    {"COLOR_LBL_JOBCHARSIZE", nullptr, "COLOR_GRP_CONTROLBAR", 11, 54},
    {"COLOR_SPIN_JOBCHARSIZE", nullptr, "COLOR_GRP_CONTROLBAR", 11},
    {"COLOR_LBL_JOBCHARSIZEUNIT", nullptr, "COLOR_GRP_CONTROLBAR", 11},
    {"COLOR_GRP_PRINTEDITEMS", nullptr, "COLOR_GRP_CONTROLBAR"},
    {"COLOR_CHK_PIDATETIME", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PILASTCALDATE", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIBLACKOVERPRINT", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIJOBNAME", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIRGBPROCESS", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PISPOTCOLOR", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIUSERNAME", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PICMYKPROCESS", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIALTCOLOR", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIPRINTERANDDEVICENAME", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PITONECURVE", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PISCREEN", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIROMVERSION", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIPUREBLACK", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIDOCUMENTID", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_CHK_PIPDFCREATIONDATE", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_LBL_PICOMMENT", nullptr, "COLOR_GRP_PRINTEDITEMS"},
    {"COLOR_TXT_PICOMMENT", nullptr, "COLOR_GRP_PRINTEDITEMS", 0, -1, 50},
};

constexpr PdLayoutName sc_colorManagement[] = {
    {"COLORMANAGEMENT_GRP_COLORMANAGEMENT"},
    {"COLORMANAGEMENT_BTN_GATHER", "wxButton", "COLORMANAGEMENT_GRP_COLORMANAGEMENT", 1},
    {"COLORMANAGEMENT_PNL_RESULT", "PdCcSuccessFailurePanel", "COLORMANAGEMENT_GRP_COLORMANAGEMENT", 1},
    {"COLORMANAGEMENT_LBL_RESULT", nullptr, "COLORMANAGEMENT_GRP_COLORMANAGEMENT", 1, -1, 50},
    {"COLORMANAGEMENT_PNL_COLORMANAGEMENT", "PdCcRadioPanel", "COLORMANAGEMENT_GRP_COLORMANAGEMENT", 2},
    {"COLORMANAGEMENT_NTB_COLORMANAGEMENT", nullptr, "COLORMANAGEMENT_GRP_COLORMANAGEMENT"},
    {"COLORMANAGEMENT_PNL_RGBPANEL", "wxScrolledWindow", "COLORMANAGEMENT_NTB_COLORMANAGEMENT"},
    {"COLORMANAGEMENT_GRP_RGBCONVERSION", nullptr, "COLORMANAGEMENT_PNL_RGBPANEL"},
    {"COLORMANAGEMENT_RB_RGBCONVERSION_OFF", nullptr, "COLORMANAGEMENT_GRP_RGBCONVERSION"},
    {"COLORMANAGEMENT_RB_RGBCONVERSION_DEVICELINK", nullptr, "COLORMANAGEMENT_GRP_RGBCONVERSION"},
    {"COLORMANAGEMENT_LBL_RGBDEVICELINKPROFILEIMAGE", nullptr, "COLORMANAGEMENT_GRP_RGBCONVERSION", 3},
    {"COLORMANAGEMENT_CH_RGBDEVICELINKPROFILEIMAGE", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_RGBCONVERSION", 3},
    {"COLORMANAGEMENT_LBL_RGBDEVICELINKPROFILEGRAPHICS", nullptr, "COLORMANAGEMENT_GRP_RGBCONVERSION", 4},
    {"COLORMANAGEMENT_CH_RGBDEVICELINKPROFILEGRAPHICS", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_RGBCONVERSION", 4},
    {"COLORMANAGEMENT_BTN_RGBDEVICELINKPROFILELINKED", nullptr, "COLORMANAGEMENT_GRP_RGBCONVERSION", 4},
    {"COLORMANAGEMENT_LBL_RGBDEVICELINKPROFILETEXT", nullptr, "COLORMANAGEMENT_GRP_RGBCONVERSION", 5},
    {"COLORMANAGEMENT_CH_RGBDEVICELINKPROFILETEXT", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_RGBCONVERSION", 5},
    {"COLORMANAGEMENT_RB_RGBCONVERSION_SOURCE", nullptr, "COLORMANAGEMENT_GRP_RGBCONVERSION"},
    {"COLORMANAGEMENT_LBL_RGBSOURCEPROFILE", nullptr, "COLORMANAGEMENT_GRP_RGBCONVERSION"},
    {"COLORMANAGEMENT_CH_RGBSOURCEPROFILE", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_RGBCONVERSION"},
    {"COLORMANAGEMENT_GRP_RENDERINGINTENT", nullptr, "COLORMANAGEMENT_GRP_RGBCONVERSION"},
    {"COLORMANAGEMENT_LBL_RGBRENDERINGINTENTIMAGE", nullptr, "COLORMANAGEMENT_GRP_RENDERINGINTENT", 6},
    {"COLORMANAGEMENT_CH_RGBRENDERINGINTENTIMAGE", nullptr, "COLORMANAGEMENT_GRP_RENDERINGINTENT", 6},
    {"COLORMANAGEMENT_LBL_RGBRENDERINGINTENTGRAPHICS", nullptr, "COLORMANAGEMENT_GRP_RENDERINGINTENT", 7},
    {"COLORMANAGEMENT_CH_RGBRENDERINGINTENTGRAPHICS", nullptr, "COLORMANAGEMENT_GRP_RENDERINGINTENT", 7},
    {"COLORMANAGEMENT_LBL_RGBRENDERINGINTENTTEXT", nullptr, "COLORMANAGEMENT_GRP_RENDERINGINTENT", 8},
    {"COLORMANAGEMENT_CH_RGBRENDERINGINTENTTEXT", nullptr, "COLORMANAGEMENT_GRP_RENDERINGINTENT", 8},
    {"COLORMANAGEMENT_PNL_CMYKPANEL", "wxScrolledWindow", "COLORMANAGEMENT_NTB_COLORMANAGEMENT"},
    {"COLORMANAGEMENT_GRP_CMYKCONVERSION", nullptr, "COLORMANAGEMENT_PNL_CMYKPANEL"},
    {"COLORMANAGEMENT_RB_CMYKCONVERSION_OFF", nullptr, "COLORMANAGEMENT_GRP_CMYKCONVERSION"},
    {"COLORMANAGEMENT_RB_CMYKCONVERSION_DEVICELINK", nullptr, "COLORMANAGEMENT_GRP_CMYKCONVERSION"},
    {"COLORMANAGEMENT_LBL_CMYKDEVICELINKPROFILEIMAGE", nullptr, "COLORMANAGEMENT_GRP_CMYKCONVERSION", 9},
    {"COLORMANAGEMENT_CH_CMYKDEVICELINKPROFILEIMAGE", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_CMYKCONVERSION", 9},
    {"COLORMANAGEMENT_LBL_CMYKDEVICELINKPROFILEGRAPHICS", nullptr, "COLORMANAGEMENT_GRP_CMYKCONVERSION", 10},
    {"COLORMANAGEMENT_CH_CMYKDEVICELINKPROFILEGRAPHICS", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_CMYKCONVERSION", 10},
    {"COLORMANAGEMENT_BTN_CMYKDEVICELINKPROFILELINKED", nullptr, "COLORMANAGEMENT_GRP_CMYKCONVERSION", 10},
    {"COLORMANAGEMENT_LBL_CMYKDEVICELINKPROFILETEXT", nullptr, "COLORMANAGEMENT_GRP_CMYKCONVERSION", 11},
    {"COLORMANAGEMENT_CH_CMYKDEVICELINKPROFILETEXT", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_CMYKCONVERSION", 11},
    {"COLORMANAGEMENT_RB_CMYKCONVERSION_SIMULATION", nullptr, "COLORMANAGEMENT_GRP_CMYKCONVERSION"},
    {"COLORMANAGEMENT_LBL_CMYKSIMULATIONPROFILE", nullptr, "COLORMANAGEMENT_GRP_CMYKCONVERSION", 12},
    {"COLORMANAGEMENT_CH_CMYKSIMULATIONPROFILE", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_CMYKCONVERSION", 12},
    {"COLORMANAGEMENT_CHK_PAPERSIMULATION", nullptr, "COLORMANAGEMENT_GRP_CMYKCONVERSION", 13},
    {"COLORMANAGEMENT_PNL_DESTINATIONPROFILEPANEL", "wxScrolledWindow", "COLORMANAGEMENT_NTB_COLORMANAGEMENT"},
    {"COLORMANAGEMENT_GRP_DESTINATIONPROFILE", nullptr, "COLORMANAGEMENT_PNL_DESTINATIONPROFILEPANEL"},
    {"COLORMANAGEMENT_LBL_DESTINATIONPROFILE", nullptr, "COLORMANAGEMENT_GRP_DESTINATIONPROFILE", 14},
    {"COLORMANAGEMENT_CH_DESTINATIONPROFILE", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_DESTINATIONPROFILE", 14},
    {"COLORMANAGEMENT_PNL_GENERALPANEL", "wxScrolledWindow", "COLORMANAGEMENT_NTB_COLORMANAGEMENT"},
    {"COLORMANAGEMENT_GRP_GENERAL", nullptr, "COLORMANAGEMENT_PNL_GENERALPANEL"},
    {"COLORMANAGEMENT_CHK_USECOLORDEFAULTOPTIONALSETTINGS", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 15},
    {"COLORMANAGEMENT_GRP_TONECURVE", nullptr, "COLORMANAGEMENT_GRP_GENERAL"},
    {"COLORMANAGEMENT_LBL_TONECURVEIMAGE", nullptr, "COLORMANAGEMENT_GRP_TONECURVE", 16},
    {"COLORMANAGEMENT_CH_TONECURVEIMAGE", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_TONECURVE", 16, 190},
    {"COLORMANAGEMENT_PNL_MISMATCH_TONECURVEIMAGE", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_TONECURVE", 16},
    {"COLORMANAGEMENT_LBL_TONECURVETEXTGRAPHICS", nullptr, "COLORMANAGEMENT_GRP_TONECURVE", 16},
    {"COLORMANAGEMENT_CH_TONECURVETEXTGRAPHICS", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_TONECURVE", 16, 230},
    {"COLORMANAGEMENT_PNL_MISMATCH_TONECURVETEXTGRAPHICS", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_TONECURVE", 16},
    {"COLORMANAGEMENT_LBL_PUREBLACK", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 17},
    {"COLORMANAGEMENT_CH_PUREBLACK", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 17, 190},
    {"COLORMANAGEMENT_PNL_MISMATCH_PUREBLACK", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GENERAL", 17},
    {"COLORMANAGEMENT_CHK_BLACKOVERPRINT", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 17},
    {"COLORMANAGEMENT_PNL_MISMATCH_BLACKOVERPRINT", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GENERAL", 17},
    {"COLORMANAGEMENT_GRP_GRAYREPLACEMENT", nullptr, "COLORMANAGEMENT_GRP_GENERAL"},
    {"COLORMANAGEMENT_LBL_GRAYREPLACEMENTRGB", nullptr, "COLORMANAGEMENT_GRP_GRAYREPLACEMENT", 18},
    {"COLORMANAGEMENT_CH_GRAYREPLACEMENTRGB", nullptr, "COLORMANAGEMENT_GRP_GRAYREPLACEMENT", 18, 200},
    {"COLORMANAGEMENT_PNL_MISMATCH_GRAYREPLACEMENTRGB", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GRAYREPLACEMENT", 18},
    {"COLORMANAGEMENT_LBL_GRAYREPLACEMENTCMYK", nullptr, "COLORMANAGEMENT_GRP_GRAYREPLACEMENT", 18},
    {"COLORMANAGEMENT_CH_GRAYREPLACEMENTCMYK", nullptr, "COLORMANAGEMENT_GRP_GRAYREPLACEMENT", 18, 230},
    {"COLORMANAGEMENT_PNL_MISMATCH_GRAYREPLACEMENTCMYK", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GRAYREPLACEMENT", 18},
    {"COLORMANAGEMENT_LBL_COMPOSITEOVERPRINT", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 19},
    {"COLORMANAGEMENT_CH_COMPOSITEOVERPRINT", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 19, 230},
    {"COLORMANAGEMENT_PNL_MISMATCH_COMPOSITEOVERPRINT", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GENERAL", 19},
    {"COLORMANAGEMENT_CHK_SPOTCOLOR", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 20},
    {"COLORMANAGEMENT_CH_SPOTCOLORTABLE", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_GENERAL", 20, 190},
    {"COLORMANAGEMENT_PNL_MISMATCH_SPOTCOLOR", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GENERAL", 20},
    {"COLORMANAGEMENT_LBL_ALTERNATIVECOLORTABLE", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 20, 115},
    {"COLORMANAGEMENT_CH_ALTERNATIVECOLORTABLE", "PdCcColorProfileChoice", "COLORMANAGEMENT_GRP_GENERAL", 20, 230},
    {"COLORMANAGEMENT_PNL_MISMATCH_ALTERNATIVECOLORTABLE", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GENERAL", 20},
    {"COLORMANAGEMENT_CHK_USEEMBEDDEDPROFILERGB", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 21},
    {"COLORMANAGEMENT_PNL_MISMATCH_USEEMBEDDEDPROFILERGB", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GENERAL", 21},
    {"COLORMANAGEMENT_CHK_USEEMBEDDEDPROFILECMYK", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 21},
    {"COLORMANAGEMENT_PNL_MISMATCH_USEEMBEDDEDPROFILECMYK", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GENERAL", 21},
    {"COLORMANAGEMENT_CHK_RGBSIMULATION", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 22},
    {"COLORMANAGEMENT_PNL_MISMATCH_RGBSIMULATION", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GENERAL", 22},
    {"COLORMANAGEMENT_CHK_PDFXOUTPUTINTENT", nullptr, "COLORMANAGEMENT_GRP_GENERAL", 22},
    {"COLORMANAGEMENT_PNL_MISMATCH_PDFXOUTPUTINTENT", "PdCcMismatchPanel", "COLORMANAGEMENT_GRP_GENERAL", 22},
};

constexpr PdLayoutName sc_zekt[] = {
    {"ZEKT_GRP_ZEKT"},
    {"ZEKT_GRP_COLORVALIDATION", nullptr, "ZEKT_GRP_ZEKT"},
    {"ZEKT_LBL_TARGETSETTINGS", nullptr, "ZEKT_GRP_COLORVALIDATION", 1},
    {"ZEKT_CH_TARGETSETTINGS", "PdCcTargetSettingsChoice", "ZEKT_GRP_COLORVALIDATION", 1},
    {"ZEKT_BTN_TARGETSETTINGSUPDATE", nullptr, "ZEKT_GRP_COLORVALIDATION", 1},
    {"ZEKT_LBL_AUTOIMAGEADJUSTMENT", nullptr, "ZEKT_GRP_COLORVALIDATION", 2},
    {"ZEKT_CH_AUTOIMAGEADJUSTMENT", nullptr, "ZEKT_GRP_COLORVALIDATION", 2},
    {"ZEKT_LBL_ZEKTCOLORPATCHPOSITION", nullptr, "ZEKT_GRP_COLORVALIDATION", 3},
    {"ZEKT_SPIN_ZEKTCOLORPATCHPOSITION", nullptr, "ZEKT_GRP_COLORVALIDATION", 3},
    {"ZEKT_LBL_ZEKTCOLORPATCHPOSITIONUNIT", nullptr, "ZEKT_GRP_COLORVALIDATION", 3},
};

constexpr PdLayoutName sc_screen[] = {
    {"SCREEN_GRP_SCREEN"},
    {"SCREEN_LBL_RESOLUTION", nullptr, "SCREEN_GRP_SCREEN", 1},
    {"SCREEN_PNL_RESOLUTION", "PdCcRadioPanel", "SCREEN_GRP_SCREEN", 1, 200},
    {"SCREEN_GRP_SCREENING", nullptr, "SCREEN_GRP_SCREEN"},
    {"SCREEN_RB_SCREENINGMODE_FIXED", nullptr, "SCREEN_GRP_SCREENING"},
    {"SCREEN_LBL_SCREENTYPEIMAGE", nullptr, "SCREEN_GRP_SCREENING", 2},
    {"SCREEN_CH_SCREENTYPEIMAGE", nullptr, "SCREEN_GRP_SCREENING", 2},
    {"SCREEN_LBL_SCREENTYPETEXTGRAPHICS", nullptr, "SCREEN_GRP_SCREENING", 3},
    {"SCREEN_CH_SCREENTYPETEXTGRAPHICS", nullptr, "SCREEN_GRP_SCREENING", 3},
    {"SCREEN_RB_SCREENINGMODE_CUSTOM", nullptr, "SCREEN_GRP_SCREENING"},
    {"SCREEN_LBL_SCREENDOT", nullptr, "SCREEN_GRP_SCREENING"},
    {"SCREEN_LBL_SCREENFREQ", nullptr, "SCREEN_GRP_SCREENING"},
    {"SCREEN_LBL_SCREENANGLE", nullptr, "SCREEN_GRP_SCREENING"},
    {"SCREEN_LBL_CYAN", nullptr, "SCREEN_GRP_SCREENING", 4},
    {"SCREEN_CH_SCREENDOTCYAN", nullptr, "SCREEN_GRP_SCREENING", 4, 210},
    {"SCREEN_CH_SCREENFREQCYAN", nullptr, "SCREEN_GRP_SCREENING", 4, 130},
    {"SCREEN_CH_SCREENANGLECYAN", nullptr, "SCREEN_GRP_SCREENING", 4, 130},
    {"SCREEN_LBL_MAGENTA", nullptr, "SCREEN_GRP_SCREENING", 5},
    {"SCREEN_CH_SCREENDOTMAGENTA", nullptr, "SCREEN_GRP_SCREENING", 5, 210},
    {"SCREEN_CH_SCREENFREQMAGENTA", nullptr, "SCREEN_GRP_SCREENING", 5, 130},
    {"SCREEN_CH_SCREENANGLEMAGENTA", nullptr, "SCREEN_GRP_SCREENING", 5, 130},
    {"SCREEN_LBL_YELLOW", nullptr, "SCREEN_GRP_SCREENING", 6},
    {"SCREEN_CH_SCREENDOTYELLOW", nullptr, "SCREEN_GRP_SCREENING", 6, 210},
    {"SCREEN_CH_SCREENFREQYELLOW", nullptr, "SCREEN_GRP_SCREENING", 6, 130},
    {"SCREEN_CH_SCREENANGLEYELLOW", nullptr, "SCREEN_GRP_SCREENING", 6, 130},
    {"SCREEN_LBL_BLACK", nullptr, "SCREEN_GRP_SCREENING", 7},
    {"SCREEN_CH_SCREENDOTBLACK", nullptr, "SCREEN_GRP_SCREENING", 7, 210},
    {"SCREEN_CH_SCREENFREQBLACK", nullptr, "SCREEN_GRP_SCREENING", 7, 130},
    {"SCREEN_CH_SCREENANGLEBLACK", nullptr, "SCREEN_GRP_SCREENING", 7, 130},
    {"SCREEN_GRP_OUTLINE", nullptr, "SCREEN_GRP_SCREEN"},
    {"SCREEN_CHK_THINNING", nullptr, "SCREEN_GRP_OUTLINE"},
    {"SCREEN_CHK_SMOOTHING", nullptr, "SCREEN_GRP_OUTLINE"},
    {"SCREEN_CHK_BLURPREVENTION", nullptr, "SCREEN_GRP_OUTLINE"},
    {"SCREEN_CHK_ENHANCEMENT", nullptr, "SCREEN_GRP_OUTLINE"},
    {"SCREEN_CHK_AUTOTRAPPING", nullptr, "SCREEN_GRP_OUTLINE"},
    {"SCREEN_LBL_OUTLINEMODE", nullptr, "SCREEN_GRP_OUTLINE", 8},
    {"SCREEN_PNL_OUTLINEMODE", "PdCcRadioPanel", "SCREEN_GRP_OUTLINE", 8},
    {"SCREEN_LBL_PDFRIP", nullptr, "SCREEN_GRP_SCREEN", 9},
    {"SCREEN_PNL_PDFRIP", "PdCcRadioPanel", "SCREEN_GRP_SCREEN", 9, 200},
    {"SCREEN_CHK_DOTLINEEMPHASIS", nullptr, "SCREEN_GRP_SCREEN"},
    {"SCREEN_CHK_USECIECOLOR", nullptr, "SCREEN_GRP_SCREEN"},
    {"SCREEN_CHK_GLOSSY", nullptr, "SCREEN_GRP_SCREEN"},
};

constexpr PdLayoutName sc_forms[] = {
    {"FORMS_GRP_FORMS"},
    {"FORMS_BTN_GATHER", "wxButton", "FORMS_GRP_FORMS", 1},
    {"FORMS_PNL_RESULT", "PdCcSuccessFailurePanel", "FORMS_GRP_FORMS", 1},
    {"FORMS_LBL_JOBFORM", nullptr, "FORMS_GRP_FORMS", 2},
    {"FORMS_CH_JOBFORM", "PdCcFormChoice", "FORMS_GRP_FORMS", 2},
    {"FORMS_LBL_FORMPRINTPATTERN", nullptr, "FORMS_GRP_FORMS", 3},
    {"FORMS_PNL_FORMPRINTPATTERN", "PdCcRadioPanel", "FORMS_GRP_FORMS", 3, 200},
    {"FORMS_IMG_PRINTPATTERNPREVIEW", nullptr, "FORMS_GRP_FORMS", 0, -1, 100},
    {"FORMS_GRP_FORMSPERPAGESETTINGS", nullptr, "FORMS_GRP_FORMS"},
    {"FORMS_LBL_FORMREPEATMODE", nullptr, "FORMS_GRP_FORMSPERPAGESETTINGS", 4},
    {"FORMS_RB_FORMREPEATMODE_OFF", nullptr, "FORMS_GRP_FORMSPERPAGESETTINGS", 4},
    {"FORMS_RB_FORMREPEATMODE_ON", nullptr, "FORMS_GRP_FORMSPERPAGESETTINGS", 4},
    {"FORMS_SPIN_FORMREPEATTOPAGE", nullptr, "FORMS_GRP_FORMSPERPAGESETTINGS", 4},
    {"FORMS_LIST_FORMSPERPAGESETTINGS", nullptr, "FORMS_GRP_FORMSPERPAGESETTINGS"},
    {"FORMS_LBL_PREPEND", nullptr, "FORMS_GRP_FORMS", 5},
    {"FORMS_CH_PREPEND", "PdCcFormChoice", "FORMS_GRP_FORMS", 5},
    {"FORMS_LBL_APPEND", nullptr, "FORMS_GRP_FORMS", 6},
    {"FORMS_CH_APPEND", "PdCcFormChoice", "FORMS_GRP_FORMS", 6},
    {"FORMS_GRP_PREVIEW"},
    {"FORMS_LBL_CURRENTFORMNAME", nullptr, "FORMS_GRP_PREVIEW"},
    {"FORMS_SCROLL_PREVIEW", nullptr, "FORMS_GRP_PREVIEW"},
    {"FORMS_IMG_PREVIEW", nullptr, "FORMS_SCROLL_PREVIEW"},
    {"FORMS_LBL_CURRENTPAGENUMBER", nullptr, "FORMS_GRP_PREVIEW", 7},
    {"FORMS_SLID_CURRENTPAGE", nullptr, "FORMS_GRP_PREVIEW", 7},
    {"FORMS_LBL_CURRENTPAGENUMBERVALUE", nullptr, "FORMS_GRP_PREVIEW", 7},
    {"FORMS_LBL_CURRENTPAGESIZE", nullptr, "FORMS_GRP_PREVIEW", 8},
    {"FORMS_LBL_CURRENTPAGESIZEVALUE", nullptr, "FORMS_GRP_PREVIEW", 8},
    {"FORMS_LBL_CURRENTRESOLUTION", nullptr, "FORMS_GRP_PREVIEW", 9},
    {"FORMS_LBL_CURRENTRESOLUTIONVALUE", nullptr, "FORMS_GRP_PREVIEW", 9},
    {"FORMS_LBL_CURRENTCOLORMODE", nullptr, "FORMS_GRP_PREVIEW", 10},
    {"FORMS_LBL_CURRENTCOLORMODEVALUE", nullptr, "FORMS_GRP_PREVIEW", 10},
    {"FORMS_LBL_CURRENTSCREENTYPE", nullptr, "FORMS_GRP_PREVIEW", 11},
    {"FORMS_LBL_CURRENTSCREENTYPEVALUE", nullptr, "FORMS_GRP_PREVIEW", 11},
    {"FORMS_BTN_COPYTOCLIPBOARD", "wxButton", "FORMS_GRP_PREVIEW", 12},
    {"FORMS_LBL_PASSWORD", nullptr, "FORMS_GRP_PREVIEW", 13},
    {"FORMS_TXT_PASSWORD", nullptr, "FORMS_GRP_PREVIEW", 13},
    {"FORMS_BTN_DELETEFORM", "wxButton", "FORMS_GRP_PREVIEW", 14},
};

constexpr PdLayoutName sc_shifting[] = {
    {"SHIFTING_GRP_IMAGESHIFT"},
    {"SHIFTING_CHK_IMAGESHIFT", nullptr, "SHIFTING_GRP_IMAGESHIFT", 1},
    {"SHIFTING_LBL_IMAGESHIFTTYPE", nullptr, "SHIFTING_GRP_IMAGESHIFT", 1},
    {"SHIFTING_PNL_IMAGESHIFTTYPE", "PdCcRadioPanel", "SHIFTING_GRP_IMAGESHIFT", 1},
    {"SHIFTING_LBL_HORIZONTALSHIFT", nullptr, "SHIFTING_GRP_IMAGESHIFT", 2},
    {"SHIFTING_SPIN_HORIZONTALSHIFT", nullptr, "SHIFTING_GRP_IMAGESHIFT", 2},
    {"SHIFTING_LBL_HORIZONTALSHIFTUNIT", nullptr, "SHIFTING_GRP_IMAGESHIFT", 2},
    {"SHIFTING_LBL_VERTICALSHIFT", nullptr, "SHIFTING_GRP_IMAGESHIFT", 3},
    {"SHIFTING_SPIN_VERTICALSHIFT", nullptr, "SHIFTING_GRP_IMAGESHIFT", 3},
    {"SHIFTING_LBL_VERTICALSHIFTUNIT", nullptr, "SHIFTING_GRP_IMAGESHIFT", 3},
    {"SHIFTING_LBL_HORIZONTALSHIFTBACK", nullptr, "SHIFTING_GRP_IMAGESHIFT", 4},
    {"SHIFTING_SPIN_HORIZONTALSHIFTBACK", nullptr, "SHIFTING_GRP_IMAGESHIFT", 4},
    {"SHIFTING_LBL_HORIZONTALSHIFTBACKUNIT", nullptr, "SHIFTING_GRP_IMAGESHIFT", 4},
    {"SHIFTING_LBL_VERTICALSHIFTBACK", nullptr, "SHIFTING_GRP_IMAGESHIFT", 5},
    {"SHIFTING_SPIN_VERTICALSHIFTBACK", nullptr, "SHIFTING_GRP_IMAGESHIFT", 5},
    {"SHIFTING_LBL_VERTICALSHIFTBACKUNIT", nullptr, "SHIFTING_GRP_IMAGESHIFT", 5},
    {"SHIFTING_LBL_PRINTPOSITION", nullptr, nullptr, 6},
    {"SHIFTING_PNL_PRINTPOSITION", "PdCcRadioPanel", nullptr, 6},
    {"SHIFTING_GRP_PREVIEW"},
    {"SHIFTING_LBL_PRVSHIFTING", nullptr, "SHIFTING_GRP_PREVIEW"},
    {"SHIFTING_IMG_PREVIEW", nullptr, "SHIFTING_GRP_PREVIEW"},
    {"SHIFTING_LBL_PRVPRINTPOSITION", nullptr, "SHIFTING_GRP_PREVIEW"},
    {"SHIFTING_IMG_PRINTPOSITION", nullptr, "SHIFTING_GRP_PREVIEW"},
};

constexpr PdLayoutName sc_marks[] = {
    {"MARKS_GRP_CUTMARKS"},
    {"MARKS_LBL_CUTMARKS", nullptr, "MARKS_GRP_CUTMARKS", 1},
    {"MARKS_CH_CUTMARKS", nullptr, "MARKS_GRP_CUTMARKS", 1},
    {"MARKS_LBL_CUTMARKSCOPE", nullptr, "MARKS_GRP_CUTMARKS", 2},
    {"MARKS_PNL_CUTMARKSCOPE", "PdCcRadioPanel", "MARKS_GRP_CUTMARKS", 2},
    {"MARKS_CHK_CUTMARKDUPLEX", nullptr, "MARKS_GRP_CUTMARKS", 3},
    {"MARKS_LBL_CUTMARKTYPE", nullptr, "MARKS_GRP_CUTMARKS", 4},
    {"MARKS_PNL_CUTMARKTYPE", "PdCcRadioPanel", "MARKS_GRP_CUTMARKS", 4},
    {"MARKS_LBL_CUTLENGTH", nullptr, "MARKS_GRP_CUTMARKS", 5},
    {"MARKS_SPIN_CUTLENGTH", nullptr, "MARKS_GRP_CUTMARKS", 5},
    {"MARKS_LBL_CUTLENGTHUNIT", nullptr, "MARKS_GRP_CUTMARKS", 5},
    {"MARKS_LBL_CUTMARKHORISHIFT", nullptr, "MARKS_GRP_CUTMARKS", 6},
    {"MARKS_SPIN_CUTMARKHORISHIFT", nullptr, "MARKS_GRP_CUTMARKS", 6},
    {"MARKS_LBL_CUTMARKHORISHIFTUNIT", nullptr, "MARKS_GRP_CUTMARKS", 6},
    {"MARKS_LBL_CUTMARKVERTSHIFT", nullptr, "MARKS_GRP_CUTMARKS", 7},
    {"MARKS_SPIN_CUTMARKVERTSHIFT", nullptr, "MARKS_GRP_CUTMARKS", 7},
    {"MARKS_LBL_CUTMARKVERTSHIFTUNIT", nullptr, "MARKS_GRP_CUTMARKS", 7},
    {"MARKS_GRP_TRIMLINE"},
    {"MARKS_LBL_TRIMLINE", nullptr, "MARKS_GRP_TRIMLINE", 8},
    {"MARKS_CH_TRIMLINE", nullptr, "MARKS_GRP_TRIMLINE", 8},
    {"MARKS_LBL_TRIMLINESIZE", nullptr, "MARKS_GRP_TRIMLINE", 9},
    {"MARKS_CH_TRIMLINESIZE", "PdCcTrimLineSizeChoice", "MARKS_GRP_TRIMLINE", 9, 310},
    {"MARKS_CHK_TRIMUSEPDFTRIMBOX", nullptr, "MARKS_GRP_TRIMLINE", 10},
    {"MARKS_BTN_TRIMLINECUSTOMSIZE", "wxButton", "MARKS_GRP_TRIMLINE", 10},
    {"MARKS_LBL_TRIMLINEMARGIN", nullptr, "MARKS_GRP_TRIMLINE", 11},
    {"MARKS_SPIN_TRIMLINEMARGIN", nullptr, "MARKS_GRP_TRIMLINE", 11},
    {"MARKS_LBL_TRIMLINEMARGINUNIT", nullptr, "MARKS_GRP_TRIMLINE", 11},
    {"MARKS_LBL_TRIMLINECOLOR", nullptr, "MARKS_GRP_TRIMLINE", 12},
    {"MARKS_BC_TRIMLINECOLOR", "PdCcColorChoice", "MARKS_GRP_TRIMLINE", 12, 200, -1, PdLayoutPlatform::Windows},
    {"MARKS_CH_TRIMLINECOLOR", nullptr, "MARKS_GRP_TRIMLINE", 12, -1, -1, PdLayoutPlatform::MacOs},
    {"MARKS_LBL_TRIMLINEWIDTH", nullptr, "MARKS_GRP_TRIMLINE", 13},
    {"MARKS_SPIN_TRIMLINEWIDTH", nullptr, "MARKS_GRP_TRIMLINE", 13},
    {"MARKS_LBL_TRIMLINEWIDTHUNIT", nullptr, "MARKS_GRP_TRIMLINE", 13},
    {"MARKS_GRP_PREVIEW"},
    {"MARKS_LBL_PRVCUTMARKS", nullptr, "MARKS_GRP_PREVIEW"},
    {"MARKS_IMG_CUTMARKS", nullptr, "MARKS_GRP_PREVIEW", 0, -1, 231},
};

constexpr PdLayoutName sc_postProcessing[] = {
    {"POSTPROCESSING_GRP_POSTPROCESSING"},
    {"POSTPROCESSING_LBL_DATESTAMP", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 1},
    {"POSTPROCESSING_CH_DATESTAMP", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 1, 180},
    {"POSTPROCESSING_LBL_DATESTYLE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 2, 68},
    {"POSTPROCESSING_CH_DATESTYLE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 2, 140},
    {"POSTPROCESSING_LBL_TIMESTYLE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 3, 68},
    {"POSTPROCESSING_CH_TIMESTYLE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 3, 140},
    {"POSTPROCESSING_LBL_DATEPOSITION", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 4, 68},
    {"POSTPROCESSING_CH_DATEPOSITION", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 4, 140},
    {"POSTPROCESSING_LBL_DATEFONT", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 5, 68},
    {"POSTPROCESSING_CH_DATEFONT", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 5, 140},
    {"POSTPROCESSING_LBL_DATECOLOR", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 6, 68},
    {"POSTPROCESSING_BC_DATECOLOR", "PdCcColorChoice", "POSTPROCESSING_GRP_POSTPROCESSING", 6, -1, -1, PdLayoutPlatform::Windows},
    {"POSTPROCESSING_CH_DATECOLOR", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 6, 140, -1, PdLayoutPlatform::MacOs},
    {"POSTPROCESSING_CHK_DATEPRINTONOUTSIDE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 7},
    {"POSTPROCESSING_LBL_PAGENUMBERINGMODE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 8},
    {"POSTPROCESSING_CH_PAGENUMBERINGMODE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 8, 204},
    {"POSTPROCESSING_LBL_PAGENUMBERINGSTARTPAGE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 9},
    {"POSTPROCESSING_SPIN_PAGENUMBERINGSTARTPAGE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 9},
    {"POSTPROCESSING_LBL_PAGENUMBERINGSTARTINGNUMBER", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 10},
    {"POSTPROCESSING_SPIN_PAGENUMBERINGSTARTINGNUMBER", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 10},
    {"POSTPROCESSING_LBL_PAGENUMBERINGSTYLE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 11, 60},
    {"POSTPROCESSING_CH_PAGENUMBERINGSTYLE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 11, 140},
    {"POSTPROCESSING_LBL_PAGENUMBERINGPOSITION", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 12, 60},
    {"POSTPROCESSING_CH_PAGENUMBERINGPOSITION", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 12, 140},
    {"POSTPROCESSING_LBL_PAGENUMBERINGFONT", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 13, 60},
    {"POSTPROCESSING_CH_PAGENUMBERINGFONT", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 13, 140},
    {"POSTPROCESSING_LBL_PAGENUMBERINGCOLOR", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 14, 60},
    {"POSTPROCESSING_BC_PAGENUMBERINGCOLOR", "PdCcColorChoice", "POSTPROCESSING_GRP_POSTPROCESSING", 14, -1, -1, PdLayoutPlatform::Windows},
    {"POSTPROCESSING_CH_PAGENUMBERINGCOLOR", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 14, 140, -1, PdLayoutPlatform::MacOs},
    {"POSTPROCESSING_CHK_PAGENUMBERINGPRINTONOUTSIDE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 15},
    {"POSTPROCESSING_LBL_SETNUMBERINGMODE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 16},
    {"POSTPROCESSING_CH_SETNUMBERINGMODE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 16, 180},
    {"POSTPROCESSING_LBL_SETNUMBERINGSTARTINGNUMBER", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 17, 60},
    {"POSTPROCESSING_SPIN_SETNUMBERINGSTARTINGNUMBER", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 17},
    {"POSTPROCESSING_LBL_SETNUMBERINGSTYLE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 18},
    {"POSTPROCESSING_CH_SETNUMBERINGSTYLE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 18, 280},
    {"POSTPROCESSING_LBL_SETNUMBERINGPOSITION", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 19, 82},
    {"POSTPROCESSING_CH_SETNUMBERINGPOSITION", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 19, 166},
    {"POSTPROCESSING_LBL_SETNUMBERINGFONTSIZE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 20, 82},
    {"POSTPROCESSING_CH_SETNUMBERINGFONTSIZE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 20, 166},
    {"POSTPROCESSING_LBL_SETNUMBERINGCOLOR", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 21, 82},
    {"POSTPROCESSING_BC_SETNUMBERINGCOLOR", "PdCcColorChoice", "POSTPROCESSING_GRP_POSTPROCESSING", 21, -1, -1, PdLayoutPlatform::Windows},
    {"POSTPROCESSING_CH_SETNUMBERINGCOLOR", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 21, 166, -1, PdLayoutPlatform::MacOs},
    {"POSTPROCESSING_CHK_SETNUMBERINGPRINTONOUTSIDE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 22},
    {"POSTPROCESSING_CHK_COPYPROTECTION", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 23},
    {"POSTPROCESSING_LBL_BACKPATTERN", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 24, 82},
    {"POSTPROCESSING_CH_BACKPATTERN", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 24, 166},
    {"POSTPROCESSING_LBL_PATTERNINDEX", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 25, 82},
    {"POSTPROCESSING_CH_PATTERNINDEX", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 25, 166},
    {"POSTPROCESSING_LBL_COPYPROTECTLANGUAGE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 26, 82},
    {"POSTPROCESSING_CH_COPYPROTECTLANGUAGE", nullptr, "POSTPROCESSING_GRP_POSTPROCESSING", 26, 166},
};

constexpr PdLayoutName sc_workflow[] = {
    {"WORKFLOW_GRP_WORKFLOW"},
    {"WORKFLOW_GRP_SENDEMAIL", nullptr, "WORKFLOW_GRP_WORKFLOW"},
    {"WORKFLOW_LBL_SENDEMAIL", nullptr, "WORKFLOW_GRP_SENDEMAIL"},
    {"WORKFLOW_PNL_SENDEMAIL", "PdCcRadioPanel", "WORKFLOW_GRP_SENDEMAIL", 1},
    {"WORKFLOW_LBL_SENDEMAILADDRESS", nullptr, "WORKFLOW_GRP_SENDEMAIL", 2},
    {"WORKFLOW_TXT_SENDEMAILADDRESS", nullptr, "WORKFLOW_GRP_SENDEMAIL", 2},
    {"WORKFLOW_GRP_OUTPUTMETHOD", nullptr, "WORKFLOW_GRP_WORKFLOW"},
    {"WORKFLOW_LBL_OUTPUTMETHOD", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 3},
    {"WORKFLOW_CH_OUTPUTMETHOD", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 3, 240},
    {"WORKFLOW_KCBTN_OUTPUTMETHOD", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 0, -1, -1, PdLayoutPlatform::MacOs},
    {"WORKFLOW_LBL_OUTPUTMETHODFOLDERNAME", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 4},
    {"WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 4},
    {"WORKFLOW_LBL_OUTPUTMETHODFOLDERNAMEPASSWORD", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 5},
    {"WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 5},
    {"WORKFLOW_LBL_OUTPUTMETHODUSERBOXNAME", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 6},
    {"WORKFLOW_TXT_OUTPUTMETHODUSERBOXNAME", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 6},
    {"WORKFLOW_KCBTN_WAITMODE", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 0, -1, -1, PdLayoutPlatform::MacOs},
    {"WORKFLOW_LBL_WAITMODESECUREPRINTID", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 7},
    {"WORKFLOW_TXT_WAITMODESECUREPRINTID", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 7},
    {"WORKFLOW_LBL_WAITMODEPASSWORD", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 8},
    {"WORKFLOW_PW_WAITMODEPASSWORD", nullptr, "WORKFLOW_GRP_OUTPUTMETHOD", 8},
    {"WORKFLOW_LBL_FILENAME", nullptr, "WORKFLOW_GRP_WORKFLOW", 9},
    {"WORKFLOW_TXT_FILENAME", nullptr, "WORKFLOW_GRP_WORKFLOW", 9},
    {"WORKFLOW_CHK_USEPDFVT2FILEPATH", nullptr, "WORKFLOW_GRP_WORKFLOW", 10},
    {"WORKFLOW_TXT_PDFVT2FILEPATH", nullptr, "WORKFLOW_GRP_WORKFLOW", 10},
    {"WORKFLOW_CHK_ENCRYPTPDF", nullptr, "WORKFLOW_GRP_WORKFLOW", 11},
    {"WORKFLOW_PW_PDFPASSWORD", nullptr, "WORKFLOW_GRP_WORKFLOW", 11},
    {"WORKFLOW_CHK_ADDSHOWPAGE", nullptr, "WORKFLOW_GRP_WORKFLOW", 12},
    {"WORKFLOW_CHK_AUTODUPLEXADJUSTMENT", nullptr, "WORKFLOW_GRP_WORKFLOW", 13},
};

constexpr PdLayoutName sc_authentication[] = {
    {"AUTHENTICATION_GRP_AUTHENTICATION"},
    {"AUTHENTICATION_BTN_GATHER", "wxButton", "AUTHENTICATION_GRP_AUTHENTICATION", 1},
    {"AUTHENTICATION_PNL_RESULT", "PdCcSuccessFailurePanel", "AUTHENTICATION_GRP_AUTHENTICATION", 1},
    {"AUTHENTICATION_BTN_VERIFY", "wxButton", "AUTHENTICATION_GRP_AUTHENTICATION", 1},
    {"AUTHENTICATION_PNL_VERIFYRESULT", "PdCcSuccessFailurePanel", "AUTHENTICATION_GRP_AUTHENTICATION", 1},
    {"AUTHENTICATION_GRP_USERAUTHENTICATION", nullptr, "AUTHENTICATION_GRP_AUTHENTICATION"},
    {"AUTHENTICATION_LBL_USERAUTHENTICATION", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 2},
    {"AUTHENTICATION_CH_USERAUTHENTICATION", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 2},
    {"AUTHENTICATION_LBL_USERAUTHENTICATIONSERVER", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 3},
    {"AUTHENTICATION_CH_USERAUTHENTICATIONSERVER", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 3},
    {"AUTHENTICATION_CHK_USERAUTHENTICATIONPUBLIC", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 4},
    {"AUTHENTICATION_KCBTN_USERAUTHENTICATION", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 0, -1, -1, PdLayoutPlatform::MacOs},
    {"AUTHENTICATION_LBL_USERAUTHENTICATIONUSERNAME", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 5},
    {"AUTHENTICATION_TXT_USERAUTHENTICATIONUSERNAME", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 5},
    {"AUTHENTICATION_LBL_USERAUTHENTICATIONPASSWORD", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 6},
    {"AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION", 6},
    {"AUTHENTICATION_PNL_DUMMYFORSOAP", nullptr, "AUTHENTICATION_GRP_USERAUTHENTICATION"},
    {"AUTHENTICATION_GRP_ACCOUNTTRACK", nullptr, "AUTHENTICATION_GRP_AUTHENTICATION"},
    {"AUTHENTICATION_CHK_ACCOUNTTRACK", nullptr, "AUTHENTICATION_GRP_ACCOUNTTRACK", 7},
    {"AUTHENTICATION_KCBTN_ACCOUNTTRACK", nullptr, "AUTHENTICATION_GRP_ACCOUNTTRACK", 0, -1, -1, PdLayoutPlatform::MacOs},
    {"AUTHENTICATION_LBL_ACCOUNTTRACKDEPARTMENTNAME", nullptr, "AUTHENTICATION_GRP_ACCOUNTTRACK", 8},
    {"AUTHENTICATION_TXT_ACCOUNTTRACKDEPARTMENTNAME", nullptr, "AUTHENTICATION_GRP_ACCOUNTTRACK", 8},
    {"AUTHENTICATION_LBL_ACCOUNTTRACKPASSWORD", nullptr, "AUTHENTICATION_GRP_ACCOUNTTRACK", 9},
    {"AUTHENTICATION_PW_ACCOUNTTRACKPASSWORD", nullptr, "AUTHENTICATION_GRP_ACCOUNTTRACK", 9, 60},
};

constexpr PdLayoutName sc_options[] = {
    {"OPTIONS_GRP_OPTIONS"},
    {"OPTIONS_NTB_OPTIONS", nullptr, "OPTIONS_GRP_OPTIONS"},
    {"OPTIONS_PNL_DEVICE", "wxScrolledWindow", "OPTIONS_NTB_OPTIONS"},
    {"OPTIONS_GRP_DEVICE", nullptr, "OPTIONS_PNL_DEVICE"},
    {"OPTIONS_BTN_GATHER", "wxButton", "OPTIONS_GRP_DEVICE", 1},
    {"OPTIONS_PNL_RESULT", "PdCcSuccessFailurePanel", "OPTIONS_GRP_DEVICE", 1},
    {"OPTIONS_LBL_MULTIFOLDER", nullptr, "OPTIONS_GRP_DEVICE", 2},
    {"OPTIONS_CH_MULTIFOLDER", nullptr, "OPTIONS_GRP_DEVICE", 2},
    {"OPTIONS_LBL_STACKER", nullptr, "OPTIONS_GRP_DEVICE", 2},
    {"OPTIONS_CH_STACKER", nullptr, "OPTIONS_GRP_DEVICE", 2},
    {"OPTIONS_GRP_STAPLER", nullptr, "OPTIONS_GRP_DEVICE"},
    {"OPTIONS_LBL_STAPLER", nullptr, "OPTIONS_GRP_STAPLER", 3},
    {"OPTIONS_CH_STAPLER", nullptr, "OPTIONS_GRP_STAPLER", 3},
    {"OPTIONS_LBL_PUNCHUNIT", nullptr, "OPTIONS_GRP_STAPLER", 3},
    {"OPTIONS_CH_PUNCHUNIT", nullptr, "OPTIONS_GRP_STAPLER", 3},
    {"OPTIONS_CHK_SADDLEUNIT", nullptr, "OPTIONS_GRP_STAPLER", 4},
    {"OPTIONS_CHK_POSTINSERTER", nullptr, "OPTIONS_GRP_STAPLER", 4},
    {"OPTIONS_GRP_SADDLESTITCHER", nullptr, "OPTIONS_GRP_DEVICE"},
    {"OPTIONS_LBL_SADDLESTITCHER", nullptr, "OPTIONS_GRP_SADDLESTITCHER", 5},
    {"OPTIONS_CH_SADDLESTITCHER", nullptr, "OPTIONS_GRP_SADDLESTITCHER", 5},
    {"OPTIONS_CHK_CREASINGUNIT", nullptr, "OPTIONS_GRP_SADDLESTITCHER", 6},
    {"OPTIONS_CHK_SQUAREFOLDUNIT", nullptr, "OPTIONS_GRP_SADDLESTITCHER", 6},
    {"OPTIONS_CHK_TRIMUNIT", nullptr, "OPTIONS_GRP_SADDLESTITCHER", 6},
    {"OPTIONS_STATICBOXSIZER", "wxStaticBox", "OPTIONS_GRP_DEVICE"},
    {"OPTIONS_CHK_TRIMMER", nullptr, "OPTIONS_STATICBOXSIZER", 7},
    {"OPTIONS_CHK_TRIMMERSUBUNIT", nullptr, "OPTIONS_STATICBOXSIZER", 7},
    {"OPTIONS_CHK_CREASERDEBOSS", nullptr, "OPTIONS_STATICBOXSIZER", 8},
    {"OPTIONS_CHK_CREASEREMBOSS", nullptr, "OPTIONS_STATICBOXSIZER", 8},
    {"OPTIONS_CHK_JOBSEPARATOR", nullptr, "OPTIONS_STATICBOXSIZER", 8},
    {"OPTIONS_CHK_LONGPAPERUNIT", nullptr, "OPTIONS_STATICBOXSIZER", 9},
    {"OPTIONS_CHK_FDPERFORATIONUNIT", nullptr, "OPTIONS_STATICBOXSIZER", 9},
    {"OPTIONS_CHK_CDPERFORATIONUNIT", nullptr, "OPTIONS_STATICBOXSIZER", 9},
    {"OPTIONS_CHK_BINDER", nullptr, "OPTIONS_GRP_DEVICE", 10},
    {"OPTIONS_CHK_ENVELOPEFUSINGUNIT", nullptr, "OPTIONS_GRP_DEVICE", 10},
    {"OPTIONS_LBL_MULTIHOLEPUNCHUNIT", nullptr, "OPTIONS_GRP_DEVICE", 11},
    {"OPTIONS_CH_MULTIHOLEPUNCHUNIT", nullptr, "OPTIONS_GRP_DEVICE", 11},
    {"OPTIONS_LBL_THIRDPARTYFINISHERDEGAS", nullptr, "OPTIONS_GRP_DEVICE", 11},
    {"OPTIONS_CH_THIRDPARTYFINISHERDEGAS", nullptr, "OPTIONS_GRP_DEVICE", 11},
    {"OPTIONS_LBL_RELAYUNIT", nullptr, "OPTIONS_GRP_DEVICE", 12},
    {"OPTIONS_CH_RELAYUNIT", nullptr, "OPTIONS_GRP_DEVICE", 12},
    {"OPTIONS_LBL_PAPERSOURCES", nullptr, "OPTIONS_GRP_DEVICE", 12},
    {"OPTIONS_CH_PAPERSOURCES", nullptr, "OPTIONS_GRP_DEVICE", 12},
    {"OPTIONS_PNL_DRIVER", "wxScrolledWindow", "OPTIONS_NTB_OPTIONS"},
    {"OPTIONS_GRP_DRIVER", nullptr, "OPTIONS_PNL_DRIVER"},
    {"OPTIONS_CHK_GATHERONSTARTUP", nullptr, "OPTIONS_GRP_DRIVER", 13},
    {"OPTIONS_LBL_TARGETRIPMODE", nullptr, "OPTIONS_GRP_DRIVER", 14},
    {"OPTIONS_PNL_TARGETRIPMODE", "PdCcRadioPanel", "OPTIONS_GRP_DRIVER", 14, 220},
    {"OPTIONS_TXT_MANUALPRINTERIP", nullptr, "OPTIONS_GRP_DRIVER", 15},
    {"OPTIONS_CHK_SECUREPRINTMANDATORY", "PdCcSecurePrintMandatoryCheckBox", "OPTIONS_GRP_DRIVER", 16},
    {"OPTIONS_CHK_SECUREPRINTPWDIALOG", nullptr, "OPTIONS_GRP_DRIVER", 17},
    {"OPTIONS_CHK_ALLOWCHANGEUSERNAME", nullptr, "OPTIONS_GRP_DRIVER", 18},
    {"OPTIONS_CHK_ALLOWCHANGEAUTHPW", nullptr, "OPTIONS_GRP_DRIVER", 19},
    {"OPTIONS_CHK_KEEPAUTHSETTINGS", nullptr, "OPTIONS_GRP_DRIVER", 20},
    {"OPTIONS_CHK_NORMALIZEPOSTSCRIPT", nullptr, "OPTIONS_GRP_DRIVER", 21},
    {"OPTIONS_CHK_KEYCHAIN", nullptr, "OPTIONS_GRP_DRIVER", 22},
    {"OPTIONS_LBL_MEASUREUNIT", nullptr, "OPTIONS_GRP_DRIVER", 23},
    {"OPTIONS_PNL_MEASUREUNIT", "PdCcRadioPanel", "OPTIONS_GRP_DRIVER", 23, 200},
    {"OPTIONS_LBL_LANGUAGE", nullptr, "OPTIONS_GRP_DRIVER", 24},
    {"OPTIONS_CH_LANGUAGE", "PdCcLanguageChoice", "OPTIONS_GRP_DRIVER", 24},
    {"OPTIONS_BTN_CUSTOMIZEGENERALPANEL", "wxButton", "OPTIONS_GRP_DRIVER", 25},
    {"OPTIONS_BTN_CUSTOMIZEPANELORDER", "wxButton", "OPTIONS_GRP_DRIVER", 25},
    {"OPTIONS_PNL_SNMP", "wxScrolledWindow", "OPTIONS_NTB_OPTIONS"},
    {"OPTIONS_GRP_SNMP", nullptr, "OPTIONS_PNL_SNMP"},
    {"OPTIONS_LBL_SNMPVERSION", nullptr, "OPTIONS_GRP_SNMP", 26},
    {"OPTIONS_PNL_SNMPVERSION", "PdCcRadioPanel", "OPTIONS_GRP_SNMP", 26, 200},
    {"OPTIONS_LBL_SNMPV12READCOMMUNITYNAME", nullptr, "OPTIONS_GRP_SNMP", 27},
    {"OPTIONS_PW_SNMPV12READCOMMUNITYNAME", nullptr, "OPTIONS_GRP_SNMP", 27},
    {"OPTIONS_LBL_SNMPV3ENCRYPTIONALGORITHM", nullptr, "OPTIONS_GRP_SNMP", 28},
    {"OPTIONS_CH_SNMPV3ENCRYPTIONALGORITHM", nullptr, "OPTIONS_GRP_SNMP", 28},
    {"OPTIONS_LBL_SNMPV3AUTHENTICATIONMETHOD", nullptr, "OPTIONS_GRP_SNMP", 29},
    {"OPTIONS_CH_SNMPV3AUTHENTICATIONMETHOD", nullptr, "OPTIONS_GRP_SNMP", 29},
    {"OPTIONS_LBL_SNMPV3CONTEXTNAME", nullptr, "OPTIONS_GRP_SNMP", 30},
    {"OPTIONS_TXT_SNMPV3CONTEXTNAME", nullptr, "OPTIONS_GRP_SNMP", 30},
    {"OPTIONS_LBL_SNMPV3READUSERNAME", nullptr, "OPTIONS_GRP_SNMP", 31},
    {"OPTIONS_TXT_SNMPV3READUSERNAME", nullptr, "OPTIONS_GRP_SNMP", 31},
    {"OPTIONS_LBL_SNMPV3SECURITYLEVEL", nullptr, "OPTIONS_GRP_SNMP", 32},
    {"OPTIONS_CH_SNMPV3SECURITYLEVEL", nullptr, "OPTIONS_GRP_SNMP", 32, 250},
    {"OPTIONS_LBL_SNMPV3READUSERAUTHPW", nullptr, "OPTIONS_GRP_SNMP", 33},
    {"OPTIONS_PW_SNMPV3READUSERAUTHPW", nullptr, "OPTIONS_GRP_SNMP", 33},
    {"OPTIONS_LBL_SNMPV3READUSERPRIVPW", nullptr, "OPTIONS_GRP_SNMP", 34},
    {"OPTIONS_PW_SNMPV3READUSERPRIVPW", nullptr, "OPTIONS_GRP_SNMP", 34},
};

constexpr PdLayoutName sc_about[] = {
    {"ABOUT_IMG_ABOUT"},
    {"ABOUT_LBL_COPYRIGHT", "TlCcGenericStaticText", "ABOUT_IMG_ABOUT"},
    {"ABOUT_LBL_COPYRIGHT2", "TlCcGenericStaticText", "ABOUT_IMG_ABOUT"},
    {"ABOUT_LBL_HTTPENGINE", "TlCcGenericStaticText", "ABOUT_IMG_ABOUT"},
    {"ABOUT_LBL_VERSION", "TlCcGenericStaticText", "ABOUT_IMG_ABOUT"},
};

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

constexpr PdLayoutName sc_customizeGeneralPanel[] = {
    {"CUSTOMIZEGENERALPANEL_LBL_INFO"},
    {"CUSTOMIZEGENERALPANEL_GRP_FEATURES"},
    {"CUSTOMIZEGENERALPANEL_LIST_FEATURES", nullptr, "CUSTOMIZEGENERALPANEL_GRP_FEATURES", 0, -1, 50},
    {"CUSTOMIZEGENERALPANEL_BTN_UP", "wxButton", "CUSTOMIZEGENERALPANEL_GRP_FEATURES"},
    {"CUSTOMIZEGENERALPANEL_BTN_DOWN", "wxButton", "CUSTOMIZEGENERALPANEL_GRP_FEATURES"},
    {"CUSTOMIZEGENERALPANEL_BTN_CLEAR", "wxButton", "CUSTOMIZEGENERALPANEL_GRP_FEATURES"},
    {"CUSTOMIZEGENERALPANEL_LBL_GENERALPANEL"},
    {"CUSTOMIZEGENERALPANEL_BTN_GENERALPANELSHOW", "PdCcRadioButton"},
    {"CUSTOMIZEGENERALPANEL_BTN_GENERALPANELHIDE", "PdCcRadioButton"},
    {"wxID_OK", "wxButton"},
    {"wxID_CANCEL", "wxButton"},
};

constexpr PdLayoutName sc_customizePanelOrder[] = {
    {"CUSTOMIZEPANELORDER_LBL_INFO"},
    {"CUSTOMIZEPANELORDER_GRP_PANELS"},
    {"CUSTOMIZEPANELORDER_LIST_PANELS", nullptr, "CUSTOMIZEPANELORDER_GRP_PANELS", 0, -1, 50},
    {"CUSTOMIZEPANELORDER_BTN_UP", "wxButton", "CUSTOMIZEPANELORDER_GRP_PANELS"},
    {"CUSTOMIZEPANELORDER_BTN_DOWN", "wxButton", "CUSTOMIZEPANELORDER_GRP_PANELS"},
    {"CUSTOMIZEPANELORDER_BTN_SHOWALL", "wxButton", "CUSTOMIZEPANELORDER_GRP_PANELS"},
    {"CUSTOMIZEPANELORDER_BTN_DEFAULT", "wxButton", "CUSTOMIZEPANELORDER_GRP_PANELS"},
    {"wxID_OK", "wxButton"},
    {"wxID_CANCEL", "wxButton"},
};

constexpr PdLayoutName sc_password[] = {
    {"PASSWORDPANEL_LBL_INFO"},
    {"PASSWORDPANEL_LBL_USERID"},
    {"PASSWORDPANEL_TXT_USERID", nullptr, nullptr, 0, 300},
    {"PASSWORDPANEL_LBL_PASSWORD"},
    {"PASSWORDPANEL_PW_PASSWORD", nullptr, nullptr, 0, 300},
    {"wxID_OK", "wxButton"},
    {"wxID_CANCEL", "wxButton"},
};

}  // namespace pd_layout_detail

#define PD_LAYOUT_TOP_LEVEL(object, xrcClass, names) {object, xrcClass, names, std::size(names)}

// The document's top-level objects in document order.
constexpr PdLayoutTopLevel sc_layoutTopLevels[] = {
    PD_LAYOUT_TOP_LEVEL("MainDialogAsDialog", "wxDialog", pd_layout_detail::sc_mainDialog),
    PD_LAYOUT_TOP_LEVEL("MainDialogAsPanel", "wxPanel", pd_layout_detail::sc_mainPanel),
    PD_LAYOUT_TOP_LEVEL("GenericPanel", "wxPanel", pd_layout_detail::sc_generic),
    PD_LAYOUT_TOP_LEVEL("LayoutPanel", "wxPanel", pd_layout_detail::sc_layout),
    PD_LAYOUT_TOP_LEVEL("FinishingPanel", "wxPanel", pd_layout_detail::sc_finishing),
    PD_LAYOUT_TOP_LEVEL("FoldPanel", "wxPanel", pd_layout_detail::sc_fold),
    PD_LAYOUT_TOP_LEVEL("PaperPanel", "wxPanel", pd_layout_detail::sc_paper),
    PD_LAYOUT_TOP_LEVEL("CoverPanel", "wxPanel", pd_layout_detail::sc_cover),
    PD_LAYOUT_TOP_LEVEL("PerfectBindingPanel", "wxPanel", pd_layout_detail::sc_perfectBinding),
    PD_LAYOUT_TOP_LEVEL("TraysPpsPanel", "wxPanel", pd_layout_detail::sc_traysPps),
    PD_LAYOUT_TOP_LEVEL("TabsPpsPanel", "wxPanel", pd_layout_detail::sc_tabsPps),
    PD_LAYOUT_TOP_LEVEL("TabSettingsPanel", "wxPanel", pd_layout_detail::sc_tabSettings),
    PD_LAYOUT_TOP_LEVEL("ColorPanel", "wxPanel", pd_layout_detail::sc_color),
    PD_LAYOUT_TOP_LEVEL("ColorManagementPanel", "wxPanel", pd_layout_detail::sc_colorManagement),
    PD_LAYOUT_TOP_LEVEL("ZektPanel", "wxPanel", pd_layout_detail::sc_zekt),
    PD_LAYOUT_TOP_LEVEL("ScreenPanel", "wxPanel", pd_layout_detail::sc_screen),
    PD_LAYOUT_TOP_LEVEL("FormsPanel", "wxPanel", pd_layout_detail::sc_forms),
    PD_LAYOUT_TOP_LEVEL("ShiftingPanel", "wxPanel", pd_layout_detail::sc_shifting),
    PD_LAYOUT_TOP_LEVEL("MarksPanel", "wxPanel", pd_layout_detail::sc_marks),
    PD_LAYOUT_TOP_LEVEL("PostProcessingPanel", "wxPanel", pd_layout_detail::sc_postProcessing),
    PD_LAYOUT_TOP_LEVEL("WorkflowPanel", "wxPanel", pd_layout_detail::sc_workflow),
    PD_LAYOUT_TOP_LEVEL("AuthenticationPanel", "wxPanel", pd_layout_detail::sc_authentication),
    PD_LAYOUT_TOP_LEVEL("OptionsPanel", "wxPanel", pd_layout_detail::sc_options),
    PD_LAYOUT_TOP_LEVEL("AboutPanel", "wxPanel", pd_layout_detail::sc_about),
    PD_LAYOUT_TOP_LEVEL("PaperExtensionsDialog", "wxPanel", pd_layout_detail::sc_paperExtensions),
    PD_LAYOUT_TOP_LEVEL("CustomizeGeneralPanelDialog", "wxPanel", pd_layout_detail::sc_customizeGeneralPanel),
    PD_LAYOUT_TOP_LEVEL("CustomizePanelOrderDialog", "wxPanel", pd_layout_detail::sc_customizePanelOrder),
    PD_LAYOUT_TOP_LEVEL("PasswordDialog", "wxPanel", pd_layout_detail::sc_password),
};

#undef PD_LAYOUT_TOP_LEVEL
