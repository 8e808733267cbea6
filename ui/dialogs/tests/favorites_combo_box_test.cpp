/*
 * Tests the load and save buttons of the main dialog's favorites row, together with the settings
 * files they read and write. The fixture puts stubs in place of the file dialog and the bell: a
 * test sets m_answer and m_answerPath, clicks, and then looks at m_requests, m_bells, the file in
 * the temporary folder and the application's core data. The stubs capture the fixture, so TearDown
 * has to put the previous functions back. The last test removes the file dialog stub to reach the
 * platform's own chooser.
 */
#include "ui/dialogs/favorites_combo_box.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>

#include "app_model/set/set_operation.h"
#include "app_model/stored/saved_settings_file.h"
#include "core/text_table/text_table.h"
#include "tests/support/gui/modal_keys.h"
#include "tests/support/temp_folder.h"
#include "ui/widgets/system_bell.h"
#include "ui/widgets/window_helpers.h"
#include "ui/dialogs/tests/main_dialog_test_support.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"

namespace {

// The row of a main dialog made as the application makes it, with the file dialog answering what
// the test gives and the bell counted.
class FavoritesRowTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        // The setter returns the function it replaces, which is kept for TearDown. The stub copies
        // the request and hands over the path even when the answer is Cancel, so a test can show
        // that a cancelled path is not used.
        m_previousDialog = PdSetRunFileDialog([this](const PdFileDialogRequest& request, wxString& path) {
            m_requests.push_back(request);
            path = m_answerPath;
            return m_answer;
        });
        m_previousBell = TlSetRingBell([this] { ++m_bells; });
        ASSERT_NE(MakeDialogAsTheApplication(), nullptr);
        // Found by class, so the casts hold.
        m_row = static_cast<PdCcFavoritesComboBox*>(
            TlFindWindowByNameAndClass("MAIN_CB_DEVMODELIST", m_dialog, wxCLASSINFO(PdCcFavoritesComboBox)));
        // The class passed to the lookup is what makes the static_cast valid; a window of another
        // class would not be returned.
        m_load = static_cast<PdCcSplitButton*>(TlFindWindowByNameAndClass("MAIN_BTN_LOAD", m_dialog, wxCLASSINFO(PdCcSplitButton)));
        m_save = static_cast<PdCcSplitButton*>(TlFindWindowByNameAndClass("MAIN_BTN_SAVE", m_dialog, wxCLASSINFO(PdCcSplitButton)));
        ASSERT_TRUE(m_row != nullptr && m_load != nullptr && m_save != nullptr);
    }
    void TearDown() override
    {
        // The base teardown runs first, with both stubs still installed. They are replaced
        // afterwards, before the fixture they capture is destroyed.
        MainDialogTest::TearDown();
        // Clears the read-only mode that a test may have left in the model.
        m_app->GetModel().SetUiModeFlags(PdAppModel::UiModeFlags_t());
        PdSetRunFileDialog(m_previousDialog);
        TlSetRingBell(m_previousBell);
    }
    // The whole action runs inside this call, including a modal message, so a click that is
    // expected to refuse a file has to be wrapped by the caller.
    void Click(wxButton* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    PdCcFavoritesComboBox* m_row = nullptr;
    PdCcSplitButton* m_load = nullptr;
    PdCcSplitButton* m_save = nullptr;
    // Gets one entry for each time the stub is asked, cancelled or not, so its size also shows
    // whether a file action ran at all.
    std::vector<PdFileDialogRequest> m_requests;
    wxString m_answerPath;
    int m_answer = wxID_OK;
    // Counts up through a whole test without a reset; the tests compare it with a running total or
    // with a value taken just before.
    int m_bells = 0;
    TempFolder m_files;
    PdRunFileDialog_t m_previousDialog;
    std::function<void()> m_previousBell;
};

// The layouts make the box by its name, on the bound combo box of the controls.
TEST(FavoritesComboBoxClassTest, IsKnownByNameWithTheBoundComboBoxAsItsBase)
{
    const wxClassInfo* info = wxClassInfo::FindClass("PdCcFavoritesComboBox");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(wxString(info->GetBaseClassName1()), "PdCcComboBox");
    // Dynamic means that wxWidgets can create an object from the class name alone, which a lookup
    // by name needs.
    EXPECT_TRUE(info->IsDynamic());
}

TEST_F(FavoritesRowTest, TheRowShowsBothButtonsAndNeverTheBox)
{
    EXPECT_EQ(m_row->GetDialogHost(), &m_host);
    EXPECT_EQ(m_load->GetLabel(), "Load from File");
    EXPECT_EQ(m_save->GetLabel(), "Save to File");
    EXPECT_TRUE(m_load->IsShown() && m_save->IsShown());
    EXPECT_FALSE(m_row->IsShown());

    m_dialog->UpdateFavoriteSettingsButtonUi(true);
    EXPECT_TRUE(m_load->IsEnabled() && m_save->IsEnabled());
    m_app->GetModel().SetUiModeFlags(PdAppModel::UiMode_ReadOnly);
    m_dialog->UpdateFavoriteSettingsButtonUi(true);
    // Loading would change the settings, so read-only mode disables it. Saving only reads them and
    // stays available.
    EXPECT_FALSE(m_load->IsEnabled());
    EXPECT_TRUE(m_save->IsEnabled());
    EXPECT_FALSE(m_row->IsShown());
}

// The model's refreshes reach the row through the dialog's host: after every notification pass and
// after a whole record was taken; once the dialog is gone they reach nothing.
TEST_F(FavoritesRowTest, TheRowFollowsTheModelsRefreshes)
{
    PdAppModel& model = m_app->GetModel();
    m_dialog->UpdateFavoriteSettingsButtonUi(true);
    ASSERT_TRUE(m_load->IsEnabled());
    model.SetUiModeFlags(PdAppModel::UiMode_ReadOnly);
    // The test does not call the row's update itself here; the changed button shows that the
    // notification pass got to it.
    model.UpdateBoundListeners({}, 0);
    EXPECT_FALSE(m_load->IsEnabled());
    EXPECT_TRUE(m_save->IsEnabled());

    model.SetUiModeFlags(PdAppModel::UiModeFlags_t());
    const PdCoreData record = PdGetCoreDefaults();
    model.SetPlatformDataAndCoreData(nullptr, &record, PdAppModel::SetPlatCoreDataFlags_t());
    EXPECT_TRUE(m_load->IsEnabled());

    DestroyDialog();
    // The host must let go of its pointer together with the dialog. The two refreshes that follow
    // have no expectations of their own: they pass by not reaching the destroyed row.
    EXPECT_EQ(m_host.GetMainDialog(), nullptr);
    model.UpdateBoundListeners({}, 0);
    model.SetPlatformDataAndCoreData(nullptr, &record, PdAppModel::SetPlatCoreDataFlags_t());
}

TEST_F(FavoritesRowTest, WithoutTheApplicationOrTwoSplitButtonsBothButtonsHideAndDoNothing)
{
    // A child of the main dialog, so everything created on it below is destroyed with that dialog.
    wxPanel* parent = new wxPanel(m_dialog);
    struct Case {
        const char* what;
        bool withApp;
        bool plainLoad;
    };
    // Each case breaks one condition only: the first has two split buttons but no host, the second
    // has the host but a plain load button.
    for (const Case& c : {Case{"no application", false, false}, Case{"a plain button", true, true}}) {
        auto* box = new PdCcFavoritesComboBox();
        box->Create(parent, wxID_ANY);
        wxButton* load = c.plainLoad ? new wxButton(parent, wxID_ANY, "L") : new PdCcSplitButton();
        // The split button is made in two steps, constructor and then Create, while the plain
        // button is complete after its constructor.
        if (!c.plainLoad)
            static_cast<PdCcSplitButton*>(load)->Create(parent, wxID_ANY, "L");
        auto* save = new PdCcSplitButton();
        save->Create(parent, wxID_ANY, "S");
        box->Initialize(c.withApp ? &m_host : nullptr, load, save);
        EXPECT_FALSE(load->IsShown()) << c.what;
        EXPECT_FALSE(save->IsShown()) << c.what;
        EXPECT_FALSE(box->IsShown()) << c.what;
        // A synthetic event reaches even a hidden button, so the empty request list proves that no
        // action is bound, not merely that the button could not be pressed.
        Click(save);
        EXPECT_TRUE(m_requests.empty()) << c.what << ": no file action is bound";
        // A row that was set up renames the button to "Save to File"; here the label given at
        // creation has to survive.
        EXPECT_EQ(save->GetLabel(), "S") << c.what;
    }
}

TEST_F(FavoritesRowTest, SaveWritesTheFileWithItsExtensionAndLoadTakesItBack)
{
    m_app->GetCoreData().Member<DtZoom>().SetVal(150);
    // Given without an extension on purpose: the file is then expected at office.pdcfg.
    m_answerPath = wxString::FromUTF8((m_files.Path() + "/office").c_str());
    Click(m_save);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_TRUE(m_requests[0].save);
    EXPECT_EQ(m_requests[0].wildcard, "Settings files (*.pdcfg)|*.pdcfg");
    EXPECT_EQ(m_bells, 0);
    const std::string written = ReadWholeFile(m_files.Path() + "/office.pdcfg");
    ASSERT_FALSE(written.empty());
    std::string settings;
    // The file is Base64 text around the keyed settings, so it has to be decoded before a key can
    // be looked up.
    ASSERT_TRUE(TlBase64Decrypt(written, settings));
    EXPECT_EQ(GetValueForKeyFromSettings(settings, "SavedSettingsVersionNumber"), "2");

    // Moves the zoom away from the saved 150, so that finding 150 again after the load can only
    // come from the file.
    m_app->GetModel().Set<DtZoom>(100);
    ASSERT_EQ(m_app->GetCoreData().Member<DtZoom>().Val(), 100);
    // The user's own values stay: the file holds their defaults, the loaded record gets the user's.
    m_app->GetCoreData().Member<DtRelayServerScreenId>().SetVal("mine");
    m_answerPath += ".pdcfg";
    Click(m_load);
    ASSERT_EQ(m_requests.size(), 2u);
    EXPECT_FALSE(m_requests[1].save);
    EXPECT_EQ(m_bells, 0);
    EXPECT_EQ(m_app->GetCoreData().Member<DtZoom>().Val(), 150);
    EXPECT_STREQ(m_app->GetCoreData().Member<DtRelayServerScreenId>().Val(), "mine");
}

// A file that is not loaded rings the bell, changes nothing and is said to be refused, with the
// reason, in the user's language and titled after the action; a cancelled file dialog only rings.
TEST_F(FavoritesRowTest, EveryFailureRingsAndChangesNothingAndARefusedFileIsSaid)
{
    m_app->GetModel().Set<DtZoom>(120);
    // A full copy of the record, taken after the zoom was changed, against which every failed load
    // is compared.
    const PdCoreData before = m_app->GetCoreData();
    struct Case {
        const char* what;
        std::string contents;  // empty: no file
        int answer;
        const wchar_t* reasonKey;  // null: no message
    };
    std::string noVersion;
    // An entry for the record but none for the version, so the file decodes properly and is
    // refused only for the missing version.
    AddSettingToSettings(noVersion, "CoreData", "5A6F6F6D3D3135300A");
    // The cancelled case has a file on disk, so only the answer stops it. The too large case is
    // one byte over the limit, the smallest size that must be refused.
    const Case cases[] = {
        {"cancelled", "x", wxID_CANCEL, nullptr},
        {"missing file", "", wxID_OK, L"L10N_LBL_FILEREFUSED_UNREADABLE"},
        {"no Base64", "!!!", wxID_OK, L"L10N_LBL_FILEREFUSED_NOTSETTINGS"},
        {"no version", TlBase64Encrypt(noVersion), wxID_OK, L"L10N_LBL_FILEREFUSED_NOTSETTINGS"},
        {"too large", std::string(sc_savedSettingsFileLimit + 1, 'A'), wxID_OK, L"L10N_LBL_FILEREFUSED_TOOLARGE"},
    };
    int expectedBells = 0;
    for (const bool german : {false, true}) {
        const PdLanguage_e language = german ? PdLanguage_German : PdLanguage_USEnglish;
        m_app->GetModel().SetLanguage(language);
        // The files stay in the folder for the second language, where they are written again; the
        // missing one is never written in either pass.
        for (const Case& c : cases) {
            const std::string path = m_files.Path() + "/" + c.what;
            if (!c.contents.empty())
                ASSERT_TRUE(PdWriteSavedSettingsFile(path, c.contents));
            m_answerPath = wxString::FromUTF8(path.c_str());
            m_answer = c.answer;
            if (c.reasonKey == nullptr) {
                Click(m_load);
            } else {
                wxString message, caption, extended;
                wxTEST_DIALOG(Click(m_load), ExpectModalDialog<wxMessageDialog>([&](wxMessageDialog& box) {
                                  message = box.GetMessage();
                                  caption = box.GetCaption();
                                  extended = box.GetExtendedMessage();
                                  return wxID_OK;
                              }));
                EXPECT_EQ(message, PdTextTable::LocalizeFeature(language, PdTextTable::FindI18nIdForKey(c.reasonKey)))
                    << c.what;
                EXPECT_EQ(caption, PdTextTable::LocalizeFeature(language, 646)) << c.what;
                EXPECT_EQ(extended, m_answerPath) << c.what;
                EXPECT_FALSE(message.empty());
            }
            // One bell for each case: 5 cases in 2 languages bring the total to 10.
            EXPECT_EQ(m_bells, ++expectedBells) << c.what;
            // Compares the records byte by byte, so a change to any setting is noticed, not just
            // to the zoom.
            EXPECT_EQ(std::memcmp(m_app->GetCoreData().GetImage(), before.GetImage(), sizeof(PdCoreData)), 0)
                << c.what;
        }
    }
    m_app->GetModel().SetLanguage(PdLanguage_USEnglish);
    m_answer = wxID_CANCEL;
    m_answerPath = wxString::FromUTF8((m_files.Path() + "/never").c_str());
    Click(m_save);
    // The eleventh bell: cancelling a save rings just as cancelling a load does, and leaves no
    // file behind.
    EXPECT_EQ(m_bells, ++expectedBells);
    EXPECT_TRUE(ReadWholeFile(m_files.Path() + "/never.pdcfg").empty());
    m_answer = wxID_OK;
    m_answerPath = wxString::FromUTF8((m_files.Path() + "/no/folder/file.pdcfg").c_str());
    Click(m_save);
    EXPECT_EQ(m_bells, ++expectedBells) << "a file that cannot be written";
}

// The toolkit's own dialogs of the row take the keys as a user presses them through the X server:
// the message of a refused file closes on Escape and on Enter, and the platform's file chooser
// closes on Escape, a cancelled choice that only rings.
TEST_F(FavoritesRowTest, TheMessageAndTheFileChooserCloseOnTheirKeys)
{
    const std::string path = m_files.Path() + "/refused.pdcfg";
    ASSERT_TRUE(PdWriteSavedSettingsFile(path, "!!!"));
    m_answerPath = wxString::FromUTF8(path.c_str());
    m_answer = wxID_OK;
    for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
        SCOPED_TRACE(key);
        // Taken afresh in each pass, so that exactly one bell is expected for each refused load.
        const int bells = m_bells;
        PdKeyInDialog press;
        press.key = key;
        const PdKeyInDialogResult run = PdPressKeyInToolkitDialog([this] { Click(m_load); }, press);
        ASSERT_TRUE(run.shown) << run.problem;
        EXPECT_FALSE(run.stayedOpen);
        EXPECT_EQ(m_bells, bells + 1);
    }

    // An empty function removes the stub, so the next load opens the real chooser. TearDown still
    // restores what was set before the test.
    PdSetRunFileDialog(PdRunFileDialog_t());
    // The stub adds an entry on each call, so an unchanged count proves that it was not the one
    // asked.
    const std::size_t asked = m_requests.size();
    const int bells = m_bells;
    PdKeyInDialog press;
    press.key = WXK_ESCAPE;
    const PdKeyInDialogResult run = PdPressKeyInToolkitDialog([this] { Click(m_load); }, press);
    ASSERT_TRUE(run.shown) << run.problem;
    EXPECT_FALSE(run.stayedOpen);
    EXPECT_EQ(m_requests.size(), asked) << "the platform's chooser, not the test's";
    EXPECT_EQ(m_bells, bells + 1);
}

}  // namespace
