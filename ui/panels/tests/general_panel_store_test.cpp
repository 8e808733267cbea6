/*
 * Checks how a printer's customised panel rows are written to and read from the "CustomPanel"
 * group of a preferences file. The tests load text into an in-memory wxFileConfig, run
 * PdReadGeneralPanelRows or PdWriteGeneralPanelRows through a TlConfig opened on it, and compare
 * the row ids read or the raw entries left behind. The raw entries are read past the store, so
 * keys that reading ignores are still seen. Load has to come first in a test, since the fixture
 * starts with neither file nor store.
 */
#include "ui/panels/general_panel_store.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "util/config/config.h"

namespace {

// A printer's group in a preferences file read from text, as the store opens its files.
class GeneralPanelStoreTest : public ::testing::Test {
protected:
    void Load(const std::string& text)
    {
        // The store was built on the raw pointer of the old file, so it has to go before m_file is
        // replaced on the next Load.
        m_store.reset();
        wxStringInputStream stream(wxString::FromUTF8(text));
        // The constructor parses the whole stream, so the local stream may end with this method.
        // No file name stands behind the config, so nothing reaches the disk.
        m_file = std::make_unique<wxFileConfig>(stream, wxConvAuto());
        m_store = std::make_unique<TlConfig>(m_file.get(), L"/Office");
    }
    // Known panels of the test's main dialog.
    static bool Known(const wxString& name) { return name == "FinishingPanel" || name == "GenericPanel"; }
    CustomGeneralPanelControlDatas_t Read() const { return PdReadGeneralPanelRows(*m_store, &Known); }
    // The entries of the printer's "CustomPanel" sub-group as key=value, sorted.
    std::set<std::string> Entries() const
    {
        std::set<std::string> entries;
        m_file->SetPath("/Office/CustomPanel");
        wxString key;
        long cookie = 0;
        for (bool more = m_file->GetFirstEntry(key, cookie); more; more = m_file->GetNextEntry(key, cookie))
            entries.insert((key + "=" + m_file->Read(key, wxString())).utf8_string());
        // The current path belongs to the shared wxFileConfig, so it goes back to the root instead
        // of staying in the sub-group.
        m_file->SetPath("/");
        return entries;
    }
    static std::string Encoded(const char* name) { return TlConfig::EncodeString(name).utf8_string(); }
    static CustomGeneralPanelControlData Row(const char* panel, std::uint32_t id, bool shown = true)
    {
        return CustomGeneralPanelControlData(panel, static_cast<CustomGeneralPanelFeature_e>(id), shown);
    }
    static std::vector<std::uint32_t> Ids(const CustomGeneralPanelControlDatas_t& rows)
    {
        std::vector<std::uint32_t> ids;
        for (const CustomGeneralPanelControlData& row : rows) {
            // The file holds no shown flag, just an id and a name per row. A row that was read
            // therefore counts as shown, even if it was written hidden.
            EXPECT_TRUE(row.IsShown());
            ids.push_back(row.GetFeature());
        }
        return ids;
    }
    // "[Office/CustomPanel]" with the given lines.
    static std::string Group(const std::string& lines) { return "[Office/CustomPanel]\n" + lines; }
    static std::string Name(int index, const char* panel)
    {
        return "Name" + std::to_string(index) + "=" + Encoded(panel) + "\n";
    }

    // Declared before m_store so that it is destroyed after it; the store points into this file.
    std::unique_ptr<wxFileConfig> m_file;
    std::unique_ptr<TlConfig> m_store;
};

const CustomGeneralPanelControlDatas_t sc_defaults = {
    {"GenericPanel", GeneralPanelFeature_PageSize, true}, {"GenericPanel", GeneralPanelFeature_Orientation, true},
    {"GenericPanel", GeneralPanelFeature_EnvelopeOnly, false},
    {"GenericPanel", GeneralPanelFeature_QuickPrintButtons, true}};

}  // namespace

TEST_F(GeneralPanelStoreTest, RowsAreWrittenAsCountFeatureAndEncodedName)
{
    Load("");
    PdWriteGeneralPanelRows(*m_store, {Row("FinishingPanel", 53), Row("GenericPanel", 1)}, sc_defaults);
    EXPECT_EQ(Entries(), (std::set<std::string>{"Count=2", "Feature0=53", "Feature1=1",
                                                "Name0=" + Encoded("FinishingPanel"), "Name1=" + Encoded("GenericPanel")}));
    EXPECT_EQ(Encoded("FinishingPanel"), "RmluaXNoaW5nUGFuZWw=") << "Base64 of the UTF-8 name";
    EXPECT_EQ(Ids(Read()), (std::vector<std::uint32_t>{53, 1}));
    EXPECT_EQ(Read().front().GetPanelName(), "FinishingPanel");
}

// Seven stored keys go and nothing replaces them. Reading then gives an empty list, not the
// defaults, so a caller has to put the defaults in itself.
TEST_F(GeneralPanelStoreTest, TheDefaultsRemoveEveryStoredRowAndWriteNone)
{
    Load(Group("Count=3\n" + std::string("Feature0=53\n") + Name(0, "FinishingPanel") + "Feature1=54\n" +
               Name(1, "FinishingPanel") + "Feature2=26\n" + Name(2, "FinishingPanel")));
    PdWriteGeneralPanelRows(*m_store, sc_defaults, sc_defaults);
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(Read().empty());
}

TEST_F(GeneralPanelStoreTest, OneDifferentShownFlagWritesTheWholeList)
{
    Load("");
    CustomGeneralPanelControlDatas_t rows = sc_defaults;
    rows.back() = Row("GenericPanel", 1, false);
    PdWriteGeneralPanelRows(*m_store, rows, sc_defaults);
    // One count and two keys for each of the four rows: 1 + 4 * 2 = 9. Rows equal to their default
    // are written too.
    EXPECT_EQ(Entries().size(), 9u);
    EXPECT_EQ(Entries().count("Count=4"), 1u);
    EXPECT_EQ(Ids(Read()), (std::vector<std::uint32_t>{5, 10, 2, 1}));
}

TEST_F(GeneralPanelStoreTest, AnIndexWithoutBothKeysIsSkippedAndTheOthersKeepTheirOrder)
{
    // The count is a limit for the indexes, not the number of good rows: with 3, indexes 0 to 2
    // are tried and index 1 yields nothing.
    Load(Group("Count=3\nFeature0=53\n" + Name(0, "FinishingPanel") + "Feature2=26\n" + Name(2, "FinishingPanel")));
    EXPECT_EQ(Ids(Read()), (std::vector<std::uint32_t>{53, 26}));

    Load(Group("Count=4\nFeature0=53\n" + Name(0, "FinishingPanel") + "Feature1=54\n" + Name(2, "FinishingPanel") +
               "Feature3=26\n" + Name(3, "FinishingPanel")));
    EXPECT_EQ(Ids(Read()), (std::vector<std::uint32_t>{53, 26})) << "index 1 has no name, index 2 no id";
}

// The next save removes only what the count names: indexes past it stay, unread.
TEST_F(GeneralPanelStoreTest, IndexesPastTheCountAreNeitherReadNorRemoved)
{
    Load(Group("Count=1\nFeature0=53\n" + Name(0, "FinishingPanel") + "Feature1=54\n" + Name(1, "FinishingPanel")));
    EXPECT_EQ(Ids(Read()), (std::vector<std::uint32_t>{53}));
    PdWriteGeneralPanelRows(*m_store, sc_defaults, sc_defaults);
    EXPECT_EQ(Entries(), (std::set<std::string>{"Feature1=54", "Name1=" + Encoded("FinishingPanel")}));
}

TEST_F(GeneralPanelStoreTest, UnknownPanelsUndecodableNamesAndIdsOutOfRangeAreSkipped)
{
    // Each case is a faulty index 1 between two good rows, so a reader that stopped at the fault
    // would lose id 517 behind it. Ids 0 and 518 lie just outside the range, while 517 at index 2
    // is its upper end. The name cases use the valid id 54, so the name alone decides.
    const struct {
        const char* what;
        std::string index1;
    } cases[] = {
        {"an unknown panel", "Feature1=54\n" + Name(1, "LayoutPanel")},
        {"a name that is not Base64", "Feature1=54\nName1=%%notbase64\n"},
        {"an empty name", "Feature1=54\nName1=\n"},
        {"the plain name", "Feature1=54\nName1=FinishingPanel\n"},
        {"id 0", "Feature1=0\n" + Name(1, "FinishingPanel")},
        {"id 518", "Feature1=518\n" + Name(1, "FinishingPanel")},
        {"a negative id", "Feature1=-53\n" + Name(1, "FinishingPanel")},
        {"an id that is no number", "Feature1=staple\n" + Name(1, "FinishingPanel")},
    };
    for (const auto& c : cases) {
        Load(Group("Count=3\nFeature0=53\n" + Name(0, "FinishingPanel") + c.index1 + "Feature2=517\n" +
                   Name(2, "GenericPanel")));
        EXPECT_EQ(Ids(Read()), (std::vector<std::uint32_t>{53, 517})) << c.what;
    }
    Load(Group("Count=2\nFeature0=1\n" + Name(0, "GenericPanel") + "Feature1=4\n" + Name(1, "GenericPanel")));
    EXPECT_EQ(Ids(Read()), (std::vector<std::uint32_t>{1, 4})) << "1 to 517 are stored ids";
}

TEST_F(GeneralPanelStoreTest, ALaterRowOfAnIdReadAlreadyIsDropped)
{
    Load(Group("Count=3\nFeature0=53\n" + Name(0, "FinishingPanel") + "Feature1=53\n" + Name(1, "GenericPanel") +
               "Feature2=54\n" + Name(2, "FinishingPanel")));
    const CustomGeneralPanelControlDatas_t rows = Read();
    EXPECT_EQ(Ids(rows), (std::vector<std::uint32_t>{53, 54}));
    EXPECT_EQ(rows.front().GetPanelName(), "FinishingPanel");
}

// A damaged count reads and removes at most 1024 indexes; a negative one none.
TEST_F(GeneralPanelStoreTest, TheCountIsBoundedOnReadingAndRemoving)
{
    // The bound of 1024 covers indexes 0 to 1023. The row at 1023 is therefore read and later
    // removed, while the one at 1024 is neither. The count itself does not fit a signed 32-bit
    // number.
    Load(Group("Count=4000000000\nFeature1023=53\n" + Name(1023, "FinishingPanel") + "Feature1024=54\n" +
               Name(1024, "FinishingPanel")));
    EXPECT_EQ(Ids(Read()), (std::vector<std::uint32_t>{53}));
    PdWriteGeneralPanelRows(*m_store, sc_defaults, sc_defaults);
    EXPECT_EQ(Entries(), (std::set<std::string>{"Feature1024=54", "Name1024=" + Encoded("FinishingPanel")}));

    Load(Group("Count=-3\nFeature0=53\n" + Name(0, "FinishingPanel")));
    EXPECT_TRUE(Read().empty());
    Load(Group("Feature0=53\n" + Name(0, "FinishingPanel")));
    EXPECT_TRUE(Read().empty()) << "no count, no rows";
}
