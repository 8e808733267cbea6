#include "util/config/config_text.h"

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>


namespace {

// The file as the store reads it after the repair.
std::unique_ptr<wxFileConfig> Parsed(std::string text)
{
    TlRepairConfigText(text);
    wxMemoryInputStream stream(text.data(), text.size());
    return std::make_unique<wxFileConfig>(stream, wxConvAuto());
}

std::string Saved(wxFileConfig& file)
{
    wxStringOutputStream out;
    file.Save(out);
    return out.GetString().utf8_string();
}

// Hand-edited forms the file reads but cannot keep through a save, each with the text the repair
// makes of it; a text in good form stays as it is, line ends included.
TEST(ConfigText, RepairsWhatTheFileCannotKeepAndLeavesGoodTextAsItIs)
{
    const struct {
        const char* label;
        std::string text;
        std::string repaired;  // empty: left as it is
    } cases[] = {
        {"good form", "Top=1\r\n; note\r\n[A]\r\nx=1\r\n[A/B]\r\ny=2\r\n", ""},
        {"nested groups need no header of their own", "[A/B]\ny=2\n[A]\nx=1\n", ""},
        {"a repeated header", "[A]\nx=1\n[B]\ny=2\n[A]\nz=3\n", "[A]\nx=1\nz=3\n[B]\ny=2\n"},
        {"the same group spelt otherwise", "[Office]\nx=1\n[office]\ny=2\n[/Office//]\nz=3\n",
         "[Office]\nx=1\ny=2\nz=3\n"},
        {"a header of the top level", "Top=1\n[A]\nx=1\n[]\nLast=3\n", "Top=1\nLast=3\n[A]\nx=1\n"},
        {"a group the store refuses goes with its rows", "Top=1\n[.]\nTop=2\n[A]\nx=1\n[..]\nMore=2\n[A/..]\nx=3\n"
                                                         "[a/./b]\ny=4\n[B]\nz=5\n",
         "Top=1\n[A]\nx=1\n[B]\nz=5\n"},
        {"names that only look like steps", "[...]\nx=1\n[.a]\ny=2\n[a.]\nz=3\n", ""},
        {"a repeated key keeps its last line", "[A]\nk=1\nx=0\nK=2\n", "[A]\nx=0\nK=2\n"},
        {"the immutable prefix is no key of the store", "[A]\n!k=1\n \\!j = 2\n!!i=3\nh=4\n", "[A]\nh=4\n"},
        {"a locked key beside the key", "[A]\nk=1\n!k=0\n", "[A]\nk=1\n"},
        {"a prefix behind blanks after one", "[A]\n!! !k=1\n! \t\\!j=2\n!!!! !!!=3\nh=4\n", "[A]\nh=4\n"},
        {"entries without a name", "=1\n[A]\n  =3\nk=4\n", "[A]\nk=4\n"},
        {"lines the file skips stay", "; c\n[broken\nno equals\n[A]\nk=1\n[A]\n# d\n",
         "; c\n[broken\nno equals\n[A]\nk=1\n# d\n"},
        {"escaped names", "[A\\]B]\nk\\=1=v\n[A\\]b]\nK\\=1=w\n", "[A\\]B]\nK\\=1=w\n"},
        {"a byte order mark", "\xEF\xBB\xBF[A]\nk=1\n[A]\nk=2\n", "\xEF\xBB\xBF[A]\nk=2\n"},
        {"a zero byte ends what the file reads of a line", std::string("[A]\nk=1\n=x\0y\n[A]\nj\0=2\n", 22),
         std::string("[A]\nk=1\nj\0=2\n", 13)},
        {"a text of wide characters", std::string("\xFF\xFE[\0A\0]\0\n\0[\0A\0]\0\n\0", 18), ""},
        {"characters beyond Unicode", "[A\xF4\x90\x80\x80]\nk=x\xF7\xBF\xBF\xBFy\xFD\xBF\xBF\xBF\xBF\xBF\n",
         "[A\xEF\xBF\xBD]\nk=x\xEF\xBF\xBDy\xEF\xBF\xBD\n"},
        {"the last characters of Unicode and broken forms stay", "[A]\nk=\xF4\x8F\xBF\xBF \xF4\x90\x80 \xF5\n", ""},
        // A text that is no UTF-8 reads byte by byte as ISO 8859-1, where 80 to 9F are control
        // characters; in UTF-8 the same bytes may stand inside a character.
        {"a control character of a text that is no UTF-8", "[A]\nk=\xE9\n[B\x9D]\nx=1\n[Caf\xE9]\ny=2\n",
         "[A]\nk=\xE9\n[Caf\xE9]\ny=2\n"},
        {"a control character in UTF-8", "[B\xC2\x9D]\nx=1\n[A]\nk=1\n", "[A]\nk=1\n"},
        {"the same bytes inside a UTF-8 character", "[B\xE2\x80\xA6]\nx=1\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string text = c.text;
        EXPECT_EQ(TlRepairConfigText(text), !c.repaired.empty());
        EXPECT_EQ(text, c.repaired.empty() ? c.text : c.repaired);
        // What the repair made needs none.
        EXPECT_FALSE(TlRepairConfigText(text));
    }
}

// What the store does with a repaired file: the values it read stay, a locked row takes over no
// value, a write takes effect, a removed value stays removed, and the saved file has each header
// once.
TEST(ConfigText, TheRepairedFileKeepsItsValuesThroughRemovalsAndWrites)
{
    const wxLogNull quiet;  // the file's warnings about the text before the repair
    const std::string text = "[Office/CustomPanel]\nCount=1\nFeature0=26\n!Feature0=5\n[Office]\nA=1\n"
                             "[Office/CustomPanel]\nName0=x\n[Office]\nA=2\n!B=3\n";
    const std::unique_ptr<wxFileConfig> file = Parsed(text);
    EXPECT_EQ(file->ReadLong("/Office/CustomPanel/Feature0", 0), 26);
    EXPECT_EQ(file->Read("/Office/CustomPanel/Name0", wxString()), "x");
    EXPECT_EQ(file->ReadLong("/Office/A", 0), 2);
    EXPECT_FALSE(file->Exists("/Office/B"));

    for (const char* key : {"Count", "Feature0", "Name0"})
        EXPECT_TRUE(file->DeleteEntry(wxString("/Office/CustomPanel/") + key, true)) << key;
    file->Write("/Office/B", 4L);
    EXPECT_EQ(file->ReadLong("/Office/B", 0), 4);
    const std::string removed = Saved(*file);
    EXPECT_EQ(removed, "[Office]\nA=2\nB=4\n");

    file->Write("/Office/CustomPanel/Feature0", 33L);
    const std::unique_ptr<wxFileConfig> again = Parsed(Saved(*file));
    EXPECT_EQ(again->ReadLong("/Office/CustomPanel/Feature0", 0), 33);
    EXPECT_FALSE(again->Exists("/Office/CustomPanel/Count"));
    std::string saved = Saved(*again);
    EXPECT_EQ(saved, "[Office]\nA=2\nB=4\n[Office/CustomPanel]\nFeature0=33\n");
    EXPECT_FALSE(TlRepairConfigText(saved));
}

// A file holding a character beyond Unicode could never be saved again once read (the store's
// save fails, and every change made since is lost): the repaired text replaces it, takes a write and
// saves whole.
TEST(ConfigText, AFileWithACharacterBeyondUnicodeIsSavedWholeAfterTheRepair)
{
    std::string text = "[Office]\nA=1\nName=x\xF4\x90\x80\x80y\n";
    ASSERT_TRUE(TlRepairConfigText(text));
    EXPECT_EQ(text, "[Office]\nA=1\nName=x\xEF\xBF\xBDy\n");
    const std::unique_ptr<wxFileConfig> config = Parsed(text);
    config->Write("/Office/B", 2L);
    EXPECT_EQ(Saved(*config), "[Office]\nA=1\nName=x\xEF\xBF\xBDy\nB=2\n");
}

}  // namespace
