// The general panel's stored rows as the panel reads them from a preferences file of any content,
// put right as the store puts its files right before it reads them: at most one row per id, each
// with an id of 1 to 517 and a known panel, shown; what is read is written back, over the damaged
// rows as over an empty file, reads back the same and leaves a file that needs no repair.
#include "tests/fuzz/fuzz_check.h"
#include "ui/panels/general_panel_store.h"
#include "util/config/config.h"
#include "util/config/config_text.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace {

// The main dialog's panels as the reader asks about them.
bool IsKnownPanel(const wxString& className)
{
    static const wchar_t* const sc_panels[] = {
        L"GenericPanel", L"LayoutPanel",       L"FinishingPanel",       L"FoldPanel",   L"PaperPanel",
        L"CoverPanel",   L"PerfectBindingPanel", L"TraysPpsPanel",      L"TabsPpsPanel", L"TabSettingsPanel",
        L"ColorPanel",   L"ColorManagementPanel", L"ZektPanel",         L"ScreenPanel", L"FormsPanel",
        L"ShiftingPanel", L"MarksPanel",       L"PostProcessingPanel", L"WorkflowPanel", L"AuthenticationPanel",
        L"OptionsPanel", L"AboutPanel"};
    return std::any_of(std::begin(sc_panels), std::end(sc_panels),
                       [&className](const wchar_t* panel) { return className == panel; });
}

bool ReadsBack(const TlConfig& store, const CustomGeneralPanelControlDatas_t& rows)
{
    PdWriteGeneralPanelRows(store, rows, CustomGeneralPanelControlDatas_t());
    return PdReadGeneralPanelRows(store, &IsKnownPanel) == rows;
}

// The file as it would be saved needs no repair: one header per group, one line per key.
bool SavesWellFormed(wxFileConfig& file)
{
    wxMemoryOutputStream out;  // the bytes as a file gets them
    file.Save(out);
    std::string saved(out.GetLength(), '\0');
    out.CopyTo(saved.data(), saved.size());
    return !TlRepairConfigText(saved);
}

}  // namespace

void CheckGeneralPanelRows(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    TlRepairConfigText(text);
    const wxLogNull quiet;  // what the file says of lines it skips
    wxMemoryInputStream stream(text.data(), text.size());
    wxFileConfig file(stream, wxConvAuto());  // as the store opens its files
    const TlConfig printer(&file, L"/Office");
    const CustomGeneralPanelControlDatas_t rows = PdReadGeneralPanelRows(printer, &IsKnownPanel);
    std::set<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& row : rows) {
        PD_FUZZ_REQUIRE(row.GetFeature() >= 1 && row.GetFeature() <= 517);
        PD_FUZZ_REQUIRE(IsKnownPanel(row.GetPanelName()));
        PD_FUZZ_REQUIRE(row.IsShown());
        PD_FUZZ_REQUIRE(ids.insert(row.GetFeature()).second);
    }
    PD_FUZZ_REQUIRE(ReadsBack(printer, rows));
    // A text of wide characters, which the repair leaves alone, is saved back in its own encoding
    // (the store's file keeps the conversion it read with); this save writes UTF-8.
    static const std::string sc_wideMarks[] = {"\xFF\xFE", "\xFE\xFF", std::string("\0\0\xFE\xFF", 4)};
    const bool wide = std::any_of(std::begin(sc_wideMarks), std::end(sc_wideMarks),
                                  [&text](const std::string& mark) { return text.compare(0, mark.size(), mark) == 0; });
    if (!wide)
        PD_FUZZ_REQUIRE(SavesWellFormed(file));

    wxMemoryInputStream nothing(nullptr, 0);
    wxFileConfig empty(nothing, wxConvUTF8);  // no file behind it: the check leaves nothing in $HOME
    PD_FUZZ_REQUIRE(ReadsBack(TlConfig(&empty, L"/Office"), rows));
}
