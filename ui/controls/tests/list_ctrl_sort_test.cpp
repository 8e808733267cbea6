// The list's stable sort: the text, numeric, check-box and user orders, the indices that travel
// with their items, the sorted event and the cell colours a sort drops.

#include "ui/controls/list_ctrl.h"
#include "ui/controls/tests/list_ctrl_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ListSortTest = ListInputTest;
using SortFunctor = TlCcListCtrl::SortFunctor;

// One case of the sorting table: the rows in the order they are added, the order expected after
// the sort, and a name that tells the cases apart when one fails.
struct OrderCase {
    const char* name;
    TlCcListCtrl::SortMode_e mode;
    bool descending;
    std::vector<const char*> texts;
    std::vector<const char*> sorted;
};

// The sort is stable in both directions, so descending is not simply the ascending result
// reversed: "tray" and "Tray" compare equal and keep the order in which they were added either
// way. Numeric columns compare the sequences of numbers found in the texts, element by element.
TEST_F(ListSortTest, TextAndNumericColumnsOrderAsAUserReadsThem)
{
    const OrderCase cases[] = {
        {"text ignores case", List::eSortText, false, {"cherry", "Banana", "apple"}, {"apple", "Banana", "cherry"}},
        {"text descending", List::eSortText, true, {"Banana", "apple", "cherry"}, {"cherry", "Banana", "apple"}},
        {"case twins keep their order", List::eSortText, false, {"tray", "x", "Tray"}, {"tray", "Tray", "x"}},
        {"case twins keep it descending", List::eSortText, true, {"tray", "x", "Tray"}, {"x", "tray", "Tray"}},
        {"numbers, empty as 0", List::eSortNumeric, false, {"100.5", "10", "", "9"}, {"", "9", "10", "100.5"}},
        {"numbers descending", List::eSortNumeric, true, {"9", "100.5", "", "10"}, {"100.5", "10", "9", ""}},
        // "1,000" is the sequence (1, 0): after (1), before (2).
        {"a comma splits a number", List::eSortNumeric, false, {"2", "1,000", "1"}, {"1", "1,000", "2"}},
        // (10, 2) < (10, 16): the a of Tray is a hexadecimal digit.
        {"numbers in words", List::eSortNumeric, false, {"Tray 10", "Tray 2"}, {"Tray 2", "Tray 10"}},
        {"full-width digits", List::eSortNumeric, false, {"\xEF\xBC\x91\xEF\xBC\x92", "3"}, {"3", "\xEF\xBC\x91\xEF\xBC\x92"}},
        // A letter beyond ASCII makes no number, whatever the process's locale: (4012) after (5).
        {"a word beyond ASCII", List::eSortNumeric, false, {"Fach \xC3\xA4", "5", ""}, {"", "5", "Fach \xC3\xA4"}},
    };
    AddColumns({List::eItemText});
    for (const OrderCase& c : cases) {
        m_list->DeleteAllItems();
        // The mode belongs to the column, as Sort takes only the column and the direction. It
        // therefore has to be set before the sort.
        m_list->SetSortMode(0, c.mode);
        for (const char* text : c.texts)
            m_list->AddItem(wxString::FromUTF8(text), nullptr);
        m_list->Sort(0, c.descending);
        std::vector<std::string> got;
        for (unsigned long item = 0; item < m_list->GetItemCount(); ++item)
            got.push_back(m_list->GetItemText(item, 0).utf8_string());
        EXPECT_EQ(got, std::vector<std::string>(c.sorted.begin(), c.sorted.end())) << c.name;
        EXPECT_EQ(m_list->GetSortColumn(), 0u) << c.name;
        EXPECT_EQ(m_list->IsSortDescending(), c.descending) << c.name;
    }
}

// Runs of hexadecimal digits become numbers, also inside words: in "Tray 2" the a gives 10 and the
// 2 gives 2, and the "10" of "Tray 10" reads as 16. One leading minus makes a number negative, but
// "--3" gives none, and in "a-b 7" only the 7 counts. Space around a run is skipped, so a tab, 12
// and a line end give 18.
TEST_F(ListSortTest, SplitToNumberArrayReadsHexadecimalRunsAndDropsTheRest)
{
    const struct {
        const char* text;
        std::vector<double> numbers;
    } cases[] = {
        {"Tray 2", {10, 2}},    {"Tray 10", {10, 16}}, {"1,000", {1, 0}}, {"-5 x", {-5}},
        {"a-b 7", {7}},         {"--3", {}},           {"", {}},          {"\t12\r\n", {18}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SortFunctor::SplitToNumberArray(c.text), c.numbers) << c.text;
}

// The cell type is compared before the check state. Text has a lower type number than check box,
// so row 4 comes first when ascending, followed by the unchecked rows 0 and 2 and the checked rows
// 1 and 3.
TEST_F(ListSortTest, CheckBoxesSortUncheckedFirstAndALowerCellTypeBeforeCheckBoxes)
{
    AddColumns({List::eItemCheckBox, List::eItemText});
    for (unsigned long item = 0; item < 5; ++item)
        m_list->AddItem(wxString::Format("%lu", item), nullptr);
    m_list->SetItemText(0, 1, "row0");
    m_list->SetCheck(1, 0, true);
    m_list->SetCheck(3, 0, true);
    m_list->SetItemType(4, 0, List::eItemText);  // a text cell among the check boxes
    const auto order = [this] {
        std::vector<unsigned long> ids;
        for (unsigned long item = 0; item < m_list->GetItemCount(); ++item)
            ids.push_back(m_list->GetItemValue(item));
        return ids;
    };
    // Each item carries its starting index as its value, so the order can still be read after the
    // rows have moved.
    for (unsigned long item = 0; item < 5; ++item)
        m_list->SetItemValue(item, item);
    m_list->Sort(0, false);
    EXPECT_EQ(order(), (std::vector<unsigned long>{4, 0, 2, 1, 3}));
    m_list->Sort(0, true);
    // This sort starts from the result of the first one. The groups swap places, but rows that
    // compare equal keep their order: 1 before 3, and 0 before 2.
    EXPECT_EQ(order(), (std::vector<unsigned long>{1, 3, 0, 2, 4}));
}

// Sorting six ascending texts in descending order sends index i to 5 - i. The selection {2, 5}
// becomes {3, 0}, focus and anchor go from 5 to 0, and the hidden row goes from 3 to 2. An index
// list that the sort left out would point at other items afterwards.
TEST_F(ListSortTest, EveryStoredIndexStaysOnItsItem)
{
    AddColumns({List::eItemText});
    for (const char* text : {"a", "b", "c", "d", "e", "f"})
        m_list->AddItem(text, nullptr);
    m_list->Select(2, List::eSelect, false);
    m_list->Select(5, List::eSelectFocusAndAnchor, false);
    m_list->ShowItem(3, false);
    std::vector<unsigned long> tracked{1, 4};
    // The caller's own indices are rewritten in place and keep their positions in the vector: {1,
    // 4} becomes {4, 1}.
    m_list->Sort(0, true, &tracked);
    EXPECT_EQ(SortedSelection(), (std::vector<unsigned long>{0, 3}));
    EXPECT_EQ(m_list->GetFocusedItem(), 0u);
    EXPECT_EQ(m_list->GetAnchorItem(), 0u);
    EXPECT_FALSE(m_list->IsItemShown(2));
    EXPECT_TRUE(m_list->IsItemShown(3));
    EXPECT_EQ(tracked, (std::vector<unsigned long>{4, 1}));
    EXPECT_EQ(m_list->GetItemText(0, 0), "f");
}

TEST_F(ListSortTest, ReSortOfAnItemAnswersItsNewIndexAndLeavesAnUnsortedListAlone)
{
    AddColumns({List::eItemText});
    for (const char* text : {"a", "b", "c", "d", "e", "f"})
        m_list->AddItem(text, nullptr);
    // Without a sort column the item stays where it is, its own index is the answer, and no sorted
    // event is sent.
    EXPECT_EQ(m_list->ReSort(4), 4u);
    EXPECT_EQ(m_list->GetItemText(4, 0), "e");
    EXPECT_TRUE(TakeSent().empty());
    m_list->Sort(0, true);
    m_list->SetItemText(0, 0, "0");  // "f" becomes the least of the descending order
    // Changing the text does not move the row, so it is still addressed by its old index 0. The
    // move comes with ReSort, and a caller that holds the index must go on with the one returned,
    // here 5.
    EXPECT_EQ(m_list->ReSort(0), 5u);
    EXPECT_EQ(m_list->GetItemText(5, 0), "0");
}

// Rows of value 0 first in both directions, the others by their text.
class ZeroFirst : public TlCcListCtrl::UserSort {
public:
    // The list itself turns the order round for a descending sort, so the text comparison ignores
    // the direction. The test on zero must undo that turn: for a zero row against another it gives
    // true when ascending and false when descending, and both put the zero row on top.
    bool IsLess(const UserSortData& a, const UserSortData& b, bool descending) const override
    {
        if ((a.value == 0) != (b.value == 0))
            return (a.value == 0) != descending;
        return a.text.CmpNoCase(b.text) < 0;
    }
};

TEST_F(ListSortTest, AUserSortCanKeepRowsOnTopInBothDirections)
{
    ZeroFirst zeroFirst;
    TlCcListCtrl::UserSort::UserSortData zero{0, nullptr, "m"};
    TlCcListCtrl::UserSort::UserSortData other{7, nullptr, "a"};
    EXPECT_TRUE(zeroFirst.IsLess(zero, other, false));
    EXPECT_FALSE(zeroFirst.IsLess(zero, other, true));

    AddColumns({List::eItemText});
    const struct {
        const char* text;
        unsigned long value;
    } rows[] = {{"b", 1}, {"z", 0}, {"a", 2}, {"y", 0}, {"c", 3}};
    for (const auto& row : rows)
        m_list->SetItemValue(m_list->AddItem(row.text, nullptr), row.value);
    // The list takes over the sort object, so the pointer is released here and must not be deleted
    // by the caller.
    m_list->SetSortMode(0, std::make_unique<ZeroFirst>().release());
    const auto texts = [this] {
        wxString all;
        for (unsigned long item = 0; item < m_list->GetItemCount(); ++item)
            all += m_list->GetItemText(item, 0);
        return all;
    };
    m_list->Sort(0, false);
    // Ascending, the zero rows y and z come first, then a, b, c. Descending, each group is
    // reversed within itself to z, y and c, b, a, while the zero rows stay on top.
    EXPECT_EQ(texts(), "yzabc");
    m_list->Sort(0, true);
    EXPECT_EQ(texts(), "zycba");
}

// Tells when it is freed.
class CountedSort : public ZeroFirst {
public:
    explicit CountedSort(int& freed) : m_freed(freed) {}
    ~CountedSort() override { ++m_freed; }

private:
    // The counter is only referred to, so it must outlive every instance that counts into it. The
    // test below replaces its last one while the counter still exists.
    int& m_freed;
};

// Ownership passes with the call, even when the column does not exist: the first object is freed
// at once. The second is accepted and lives until another mode replaces it, which brings the count
// to 2.
TEST_F(ListSortTest, AUserSortIsFreedWhenRefusedAndWhenReplaced)
{
    AddColumns({List::eItemText});
    int freed = 0;
    m_list->SetSortMode(5, std::make_unique<CountedSort>(freed).release());  // no such column
    EXPECT_EQ(freed, 1);
    m_list->SetSortMode(0, std::make_unique<CountedSort>(freed).release());
    EXPECT_EQ(freed, 1);
    m_list->SetSortMode(0, TlCcListCtrl::eSortText);
    EXPECT_EQ(freed, 2);
}

TEST_F(ListSortTest, EverySortSendsOneSortedEventAndASortOfTwoDropsTheCellColours)
{
    AddColumns({List::eItemText});
    m_list->AddItem("only", nullptr);
    m_list->SetCellColor(0, 0, *wxRED);
    // A header click on a list of one item.
    wxRect header = m_list->GetHeaderRect();
    Click({20, header.y + header.height / 2});
    // The event names the column but no item, and it is sent even though a single row leaves
    // nothing to reorder. In that case the cell's colour survives as well.
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_SORTED, sc_none, 0}}));
    ASSERT_NE(m_list->Cell(0, 0), nullptr);
    EXPECT_TRUE(m_list->Cell(0, 0)->colour);

    m_list->AddItem("another", nullptr);
    m_list->SetCellColor(1, 0, *wxBLUE);
    m_list->Sort(0, false);
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_SORTED, sc_none, 0}}));
    for (unsigned long item = 0; item < 2; ++item)
        EXPECT_FALSE(m_list->Cell(item, 0)->colour) << item;
}

TEST_F(ListSortTest, AHeaderClickTogglesTheDirectionOfTheSortColumnAndCommandClickUnsorts)
{
    AddColumns({List::eItemText, List::eItemText});
    for (const char* text : {"b", "c", "a"})
        m_list->AddItem(text, nullptr);
    const wxRect header = m_list->GetHeaderRect();
    const auto headerPoint = [&header](unsigned long column) {
        // The columns are 60 pixels wide, so the point lies 20 pixels inside the wanted one, away
        // from the edges that start a resize: column 1 gives x = 80.
        return wxPoint(static_cast<int>(column) * 60 + 20, header.y + header.height / 2);
    };
    Click(headerPoint(0));
    EXPECT_EQ(m_list->GetSortColumn(), 0u);
    EXPECT_FALSE(m_list->IsSortDescending());
    EXPECT_EQ(m_list->GetItemText(0, 0), "a");
    Click(headerPoint(0));
    EXPECT_TRUE(m_list->IsSortDescending());
    EXPECT_EQ(m_list->GetItemText(0, 0), "c");
    Click(headerPoint(1));  // another column keeps the direction
    EXPECT_EQ(m_list->GetSortColumn(), 1u);
    EXPECT_TRUE(m_list->IsSortDescending());
    Click(headerPoint(1), eCommand);
    // Leaving the sorted state also resets the direction, so the descending flag from the clicks
    // before does not linger.
    EXPECT_EQ(m_list->GetSortColumn(), sc_none);
    EXPECT_FALSE(m_list->IsSortDescending());
    m_list->SetSortable(false);
    TakeSent();
    Click(headerPoint(0));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(m_list->GetSortColumn(), sc_none);
}

}  // namespace
