// The whole settings dialog switched through the nine driver languages while it is open, under the
// application, with every panel of the main dialog's table built and activated once: after each
// switch every text a window shows (labels, choice items and their tooltips, notebook pages, list
// columns, cells and trailers, tooltips, the toolbar's buttons) that is a row of the text table in
// US English reads that row's text in the new language, and back in US English every text reads
// as it did before the first switch. Texts that are no row of the table (device names, numbers,
// the queue's name in the title) only have to come back unchanged.
//
// The options panel's language choice is bound but hidden in this build, so no user reaches it;
// the switch still goes through it as a user's pick would: the item selected and the choice's own
// selection event sent, which reaches the language setting through the choice's binding.

#include "ui/app/printer_driver_app.h"

#include "app_model/app_model.h"
#include "core/localization/localization.h"
#include "core/text_table/text_table.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/option_setters.h"
#include "tests/support/scoped_language_settings.h"
#include "tests/support/test_device/device_routing.h"
#include "tests/support/test_device/test_device.h"
#include "ui/controls/language_choice.h"
#include "ui/controls/list_ctrl.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/panels/base4panels.h"
#include "ui/widgets/choice.h"
#include "ui/widgets/bitmap_button.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/bookctrl.h>
#include <wx/dcclient.h>
#include <wx/ctrlsub.h>
#include <wx/radiobox.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int sc_languages = 9;  // PdLanguage_e 0 to 8
const char* const sc_languageNames[sc_languages] = {"US English", "French",  "Italian",
                                                    "German",     "Spanish", "Simplified Chinese",
                                                    "Korean",     "Traditional Chinese", "Japanese"};

std::vector<std::string> UsEnglishPreferred()
{
    return {"en-US"};
}

// Texts compared as a user reads them: a label wrapped to its width holds line breaks the table's
// text has not (between any two characters in the CJK languages), and a mnemonic's marker is not
// read.
wxString Readable(const wxString& text)
{
    wxString out;
    for (const wxUniChar c : text)
        if (c != ' ' && c != '\n' && c != '\t' && c != '&')
            out += c;
    return out;
}

wxString TableText(int language, unsigned long row)
{
    return wxString::FromUTF8(LocalizeFeature(static_cast<PdLanguage_e>(language), row));
}

// The rows of every readable US English text of the table.
const std::map<wxString, std::vector<unsigned long>>& RowsByEnglishText()
{
    static const std::map<wxString, std::vector<unsigned long>> s_rows = [] {
        std::map<wxString, std::vector<unsigned long>> rows;
        for (unsigned long row = 0; row < PdTextTable::sc_textTableEndRow; ++row) {
            const wxString text = Readable(TableText(0, row));
            if (!text.empty())
                rows[text].push_back(row);
        }
        return rows;
    }();
    return s_rows;
}

// A layout name: upper-case words joined by underscores.
bool IsLayoutName(const wxString& name)
{
    if (name.find('_') == wxString::npos)
        return false;
    for (const wxUniChar c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// The window as a report names it: its layout name, or that of the nearest named window above it
// with its own class.
std::string Describe(const wxWindow& window)
{
    if (IsLayoutName(window.GetName()))
        return window.GetName().utf8_string();
    for (const wxWindow* above = window.GetParent(); above != nullptr; above = above->GetParent())
        if (IsLayoutName(above->GetName()))
            return above->GetName().utf8_string() + " > " +
                   wxString(window.GetClassInfo()->GetClassName()).utf8_string();
    return wxString(window.GetClassInfo()->GetClassName()).utf8_string();
}

// One text a window shows, where it shows it.
struct ShownText {
    std::string where;
    wxString text;
    // An item of a choice: the items of papers are sorted by their names, so their order is the
    // language's.
    bool item = false;
};
// By window and place, so that the same text is found again after a switch.
using ShownTexts_t = std::map<std::pair<const wxWindow*, std::string>, ShownText>;

void Add(ShownTexts_t& texts, const wxWindow& window, const std::string& place, const wxString& text,
         bool item = false)
{
    if (!text.empty())
        texts[{&window, place}] = ShownText{Describe(window) + " " + place, text, item};
}

// Every text of `window` and the windows below it; top-level windows below it are dialogs of
// their own. A window hidden itself shows nothing (the layout's controls no feature stands
// behind, the help button); the windows of a hidden panel, page or row still count, as they show
// when it does.
void Collect(const wxWindow& window, ShownTexts_t& texts)
{
    if (!window.IsShown()) {
        for (const wxWindow* child : window.GetChildren())
            if (!child->IsTopLevel())
                Collect(*child, texts);
        return;
    }
    // A text field shows the user's input and a window of the toolkit's own makes no text of ours.
    if (dynamic_cast<const wxTextEntry*>(&window) == nullptr &&
        dynamic_cast<const wxItemContainerImmutable*>(&window) == nullptr)
        Add(texts, window, "label", window.GetLabel());
    if (auto* top = dynamic_cast<const wxTopLevelWindow*>(&window))
        Add(texts, window, "title", top->GetTitle());
    Add(texts, window, "tooltip", window.GetToolTipText());
    if (auto* items = dynamic_cast<const wxItemContainerImmutable*>(&window)) {
        for (unsigned int i = 0; i < items->GetCount(); ++i)
            Add(texts, window, "item " + std::to_string(i), items->GetString(i), true);
    }
    if (auto* choice = dynamic_cast<const TlCcChoice*>(&window)) {
        for (unsigned int i = 0; i < choice->GetCount(); ++i)
            Add(texts, window, "item tooltip " + std::to_string(i), choice->GetClientDataToolTip(static_cast<int>(i)));
    }
    if (auto* book = dynamic_cast<const wxBookCtrlBase*>(&window)) {
        for (std::size_t i = 0; i < book->GetPageCount(); ++i)
            Add(texts, window, "page " + std::to_string(i), book->GetPageText(i));
    }
    if (auto* list = dynamic_cast<const TlCcListCtrl*>(&window)) {
        const unsigned long columns = list->GetColumnCount();
        for (unsigned long column = 0; column < columns; ++column)
            Add(texts, window, "column " + std::to_string(column), list->GetColumnName(column));
        std::vector<unsigned long> items;
        list->GetAllItems(items);
        for (const unsigned long item : items)
            for (unsigned long column = 0; column < columns; ++column)
                Add(texts, window, "cell " + std::to_string(item) + "," + std::to_string(column),
                    list->GetItemText(item, column));
        if (list->GetTrailerItemKind() != TlCcListCtrl::eNoTrailer)
            Add(texts, window, "trailer", list->GetTrailerItemText());
    }
    for (const wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel())
            Collect(*child, texts);
}

// Opens the dialog as the settings application does when started alone (start mode 0, not PLIX)
// for the loopback test device with every unit installed, once for the suite, and activates every
// panel of the table through its toolbar button, so that what a panel builds when it is first
// shown is there too.
class SettingsDialogLanguages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_failure = Start();
    }
    static void TearDownTestSuite()
    {
        if (s_app != nullptr && s_app->GetMainDialog() != nullptr) {
            s_app->GetMainDialog()->Destroy();
            for (int i = 0; i < 100 && s_app->GetMainDialog() != nullptr; ++i)
                s_app->ProcessIdle();
        }
        PdUnrouteTestDevice();
        s_languageSettings.reset();
    }

    void SetUp() override { ASSERT_TRUE(s_failure.empty()) << s_failure; }

    static MainDialog& Dialog() { return *s_app->GetMainDialog(); }

    // The user's pick in the options panel's language choice; false when the choice has no item of
    // the language.
    static bool ChooseLanguage(int language)
    {
        auto* choice = dynamic_cast<PdCcLanguageChoice*>(wxWindow::FindWindowByName("OPTIONS_CH_LANGUAGE", &Dialog()));
        if (choice == nullptr)
            return false;
        for (unsigned int i = 0; i < choice->GetCount(); ++i) {
            if (choice->GetClientDataOption(static_cast<int>(i)) != static_cast<std::uint64_t>(language))
                continue;
            choice->SetSelection(static_cast<int>(i), true);
            s_app->ProcessPendingEvents();
            s_app->ProcessIdle();
            return s_app->GetModel().GetCurrentLanguage().Val() == language;
        }
        return false;
    }

    static ShownTexts_t Texts()
    {
        ShownTexts_t texts;
        Collect(Dialog(), texts);
        return texts;
    }

    static PrinterDriverApp* s_app;
    static std::string s_failure;
    static std::unique_ptr<ScopedLanguageSettings> s_languageSettings;

private:
    // Empty when the dialog is shown with every panel activated; else why not.
    static std::string Start()
    {
        ::unsetenv("TALMOPDECONNECTION");
        ::unsetenv("TALMOPLIXCONNECTION");
        // The language is stored in preference folders of the suite's own; the user prefers US
        // English, so the dialog starts in it.
        s_languageSettings = std::make_unique<ScopedLanguageSettings>();
        if (!s_languageSettings->HasOwnPreferenceFolders())
            return "no temporary folder for the configuration";
        ScopedLanguageSettings::PreferLanguagesOf(&UsEnglishPreferred);
        if (!StartGui())
            return "the GUI did not start";
        s_app = wxDynamicCast(wxTheApp, PrinterDriverApp);
        if (s_app == nullptr)
            return "the application is not the settings dialog's";

        PdTestDevice* device = PdTestDevice::Get();
        if (device == nullptr || !device->Reset())
            return "the loopback test device did not start";
        PdRouteToTestDevice(*device);
        PdAppModel& model = s_app->GetModel();
        model.GetHostData().Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
        model.GetHostData().Member<DtSnmpV12ReadCommunityName>().Set(device->Community().c_str());
        model.SetStartMode(PdAppModel::StartMode_None);
        s_app->SetRunningAsPlugIn(false);
        PdAppModel::InitializePrinterDriverAppParameters printer;
        printer.realPrinterName = L"X7700_queue";
        printer.uiPrinterName = L"ORVANTI Dravopress X7700";
        printer.hostName = L"127.0.0.1";
        model.InitializePrinterDriverApp(printer);
        model.GetInstallableOptions() = pd_option_test::FullyEquipped();
        std::list<PdDataTraitReference> changed;
        model.UpdateBasedDueToInstallableOptions(changed);
        if (!s_app->OnInit())
            return "the application did not start";
        if (model.GetCurrentLanguage().Val() != 0)
            return "the dialog starts in language " + std::to_string(model.GetCurrentLanguage().Val()) +
                   ", not in the user's US English";
        s_app->PrepareMainDialog();
        MainDialog* dialog = s_app->GetMainDialog();
        if (dialog == nullptr)
            return "no main dialog";
        dialog->Show(true);
        dialog->SetSize(dialog->GetBestSize());
        for (const MainDialogPanelData& row : dialog->GetPanels()) {
            if (row.button == nullptr || row.panel == nullptr)
                continue;
            wxCommandEvent click(wxEVT_BUTTON, row.button->GetId());
            click.SetEventObject(row.button);
            row.button->ProcessWindowEvent(click);
            s_app->ProcessPendingEvents();
        }
        if (MainDialogPanelData* first = dialog->FindPanel(dialog->GetPanels().front().className))
            dialog->ActivatePanel(*first);
        s_app->ProcessPendingEvents();
        return std::string();
    }
};

PrinterDriverApp* SettingsDialogLanguages::s_app = nullptr;
std::string SettingsDialogLanguages::s_failure;
std::unique_ptr<ScopedLanguageSettings> SettingsDialogLanguages::s_languageSettings;

TEST_F(SettingsDialogLanguages, EveryTextOfTheTableFollowsEachLanguageAndComesBack)
{
    const ShownTexts_t english = Texts();
    const auto& rowsByText = RowsByEnglishText();
    std::size_t fromTheTable = 0;
    for (const auto& [key, shown] : english)
        fromTheTable += rowsByText.count(Readable(shown.text)) != 0 ? 1 : 0;
    // The dialog with every panel shows well over a thousand of the table's texts; far fewer
    // means the walk missed the panels.
    EXPECT_GT(fromTheTable, 1000u);

    for (int step = 1; step <= sc_languages; ++step) {
        const int language = step % sc_languages;  // the last switch goes back to US English
        ASSERT_TRUE(ChooseLanguage(language)) << sc_languageNames[language];
        const ShownTexts_t texts = Texts();
        std::vector<std::string> stale;
        if (language == 0) {
            // Back in US English every text reads as it did, in its place.
            for (const auto& [key, before] : english) {
                const auto after = texts.find(key);
                const wxString shown = after != texts.end() ? after->second.text : wxString();
                if (shown != before.text)
                    stale.push_back(before.where + ": \"" + shown.utf8_string() + "\", was \"" +
                                    before.text.utf8_string() + "\"");
            }
        } else {
            // A text is looked for in its place; an item that is not there (the papers sorted by
            // their names in the language), among the items of its choice no other item took.
            std::map<const wxWindow*, std::multiset<wxString>> untaken;
            for (const auto& [key, now] : texts)
                if (now.item)
                    untaken[key.first].insert(Readable(now.text));
            struct Unplaced {
                const wxWindow* window;
                const ShownText* before;
                std::set<wxString> expected;
                unsigned long row;
            };
            std::vector<Unplaced> unplaced;
            const auto report = [&](const ShownText& before, const std::string& shown, unsigned long row) {
                stale.push_back(before.where + ": " + shown + " where the row's text is \"" +
                                TableText(language, row).utf8_string() + "\" (row " + std::to_string(row) + ", \"" +
                                before.text.utf8_string() + "\")");
            };
            for (const auto& [key, before] : english) {
                const auto rows = rowsByText.find(Readable(before.text));
                if (rows == rowsByText.end())
                    continue;
                std::set<wxString> expected;
                for (const unsigned long row : rows->second)
                    expected.insert(Readable(TableText(language, row)));
                const auto after = texts.find(key);
                const wxString shown = after != texts.end() ? Readable(after->second.text) : wxString();
                if (expected.count(shown) != 0) {
                    if (before.item)
                        untaken[key.first].erase(untaken[key.first].find(shown));
                } else if (before.item) {
                    unplaced.push_back({key.first, &before, std::move(expected), rows->second.front()});
                } else {
                    report(before, "\"" + shown.utf8_string() + "\"", rows->second.front());
                }
            }
            for (const Unplaced& item : unplaced) {
                std::multiset<wxString>& left = untaken[item.window];
                const auto found = std::find_if(left.begin(), left.end(), [&item](const wxString& text) {
                    return item.expected.count(text) != 0;
                });
                if (found != left.end())
                    left.erase(found);
                else
                    report(*item.before, "no item", item.row);
            }
        }
        for (const std::string& text : stale)
            ADD_FAILURE() << sc_languageNames[language] << ": " << text;
    }
}

// The strip's buttons are sized for their labels when the dialog is made; a language picked in the
// open dialog brings other labels, which the buttons hold as they would had the dialog started in
// that language: every label as drawn fits its button's height and the strip shows the whole button, one drawn on one line fits its
// width in bold (the selected button's font), every button of the strip is as wide as the others,
// and back in US English every button has its first size again.
TEST_F(SettingsDialogLanguages, TheStripsButtonsHoldTheirLabelsInEachLanguageAndComeBack)
{
    const auto sizes = [] {
        std::map<const wxWindow*, wxSize> out;
        for (const MainDialogPanelData& row : Dialog().GetPanels())
            if (row.button != nullptr)
                out[row.button] = row.button->GetSize();
        return out;
    };
    const std::map<const wxWindow*, wxSize> english = sizes();
    ASSERT_FALSE(english.empty());

    for (int step = 1; step <= sc_languages; ++step) {
        const int language = step % sc_languages;
        ASSERT_TRUE(ChooseLanguage(language)) << sc_languageNames[language];
        std::set<int> widths;
        for (const MainDialogPanelData& row : Dialog().GetPanels()) {
            if (row.button == nullptr)
                continue;
            const wxSize size = row.button->GetSize();
            widths.insert(size.GetWidth());
            EXPECT_LE(row.button->GetDrawnContentHeight(), size.GetHeight())
                << sc_languageNames[language] << ": " << row.button->GetName() << " \""
                << row.button->GetLabelText().utf8_string() << "\"";
            if (row.button->IsShown())
                EXPECT_LE(row.button->GetRect().GetBottom() + 1, row.button->GetParent()->GetClientSize().GetHeight())
                    << sc_languageNames[language] << ": " << row.button->GetName() << " below the strip";
            wxClientDC dc(row.button);
            dc.SetFont(row.button->GetFont());
            const wxString label = row.button->GetLabelText();
            if (dc.GetMultiLineTextExtent(label).GetWidth() > size.GetWidth())
                continue;  // drawn wrapped
            dc.SetFont(row.button->GetDrawLabelFont(TlCcBitmapButton::DrawLabelFont_Bold));
            EXPECT_LE(dc.GetMultiLineTextExtent(label).GetWidth(), size.GetWidth())
                << sc_languageNames[language] << ": " << row.button->GetName() << " \"" << label.utf8_string()
                << "\" in bold";
        }
        EXPECT_EQ(widths.size(), 1u) << sc_languageNames[language];
    }
    EXPECT_EQ(sizes(), english);
}

// A shown button of a stock id (OK, Cancel) shows the text of the table, not the toolkit's own words for
// its id in the process locale ("Valider" in French, "OK(O)" in Japanese, kept after a switch back).
TEST_F(SettingsDialogLanguages, TheDialogsButtonsDrawTheTablesTextsInEachLanguage)
{
    const auto stockButtons = [] {
        std::vector<std::string> names;
        std::vector<const wxWindow*> pending{&Dialog()};
        while (!pending.empty()) {
            const wxWindow* window = pending.back();
            pending.pop_back();
            for (const wxWindow* child : window->GetChildren())
                pending.push_back(child);
            auto* widget = static_cast<GtkWidget*>(window->GetHandle());
            if (dynamic_cast<const wxButton*>(window) == nullptr || !window->IsShown() || widget == nullptr ||
                !GTK_IS_BUTTON(widget))
                continue;
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            if (gtk_button_get_use_stock(GTK_BUTTON(widget)))
                names.push_back(Describe(*window) + " \"" + window->GetLabel().utf8_string() + "\"");
            G_GNUC_END_IGNORE_DEPRECATIONS
        }
        return names;
    };
    EXPECT_EQ(stockButtons(), std::vector<std::string>()) << "US English";
    for (int step = 1; step <= sc_languages; ++step) {
        const int language = step % sc_languages;
        ASSERT_TRUE(ChooseLanguage(language)) << sc_languageNames[language];
        EXPECT_EQ(stockButtons(), std::vector<std::string>()) << sc_languageNames[language];
    }
}

}  // namespace
