#include "ui/panels/paper_list_columns.h"

#include <memory>

#include "core/record/table_walks.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/ui_context.h"
#include "ui/controls/weight_choice.h"
#include "ui/panels/paper_list_sorters.h"

namespace {

using List = TlCcListCtrl;
using namespace PaperListSorters;

template <class Sorter>
List::UserSort* Make(const PdUiContext* /*app*/)
{
    return std::make_unique<Sorter>().release();
}

template <class Sorter>
List::UserSort* MakeWithApp(const PdUiContext* app)
{
    return std::make_unique<Sorter>(app).release();
}

constexpr auto L = List::eAlignLeft;
constexpr auto R = List::eAlignRight;
constexpr auto Plain = List::eItemNone;
constexpr auto Choice = List::eItemChoice;
constexpr auto EditText = List::eItemEditText;
constexpr auto Check = List::eItemCheckBox;
constexpr auto Text = List::eSortText;
constexpr auto Numeric = List::eSortNumeric;

}  // namespace

constexpr PdTrayListColumns_t sc_trayListColumns = {{
    {1341, L, Plain, Text, Make<TraySortExceptAutoTray>},       // Tray
    {1342, L, Plain, Text, Make<NumberSortExceptAutoTray>},     // No.
    {1345, L, Plain, Text, Make<StringSortExceptAutoTray>},     // Paper Profile
    {1347, L, Plain, Text, Make<StringSortExceptAutoTray>},     // Size
    {1058, L, Plain, Text, Make<StringSortExceptAutoTray>},     // Feed Direction
    {1349, L, Choice, Text, MakeWithApp<MediaTypeSort>},        // Type
    {1351, R, Choice, Text, MakeWithApp<MediaWeightSort>},      // Weight
    {1353, L, Choice, Text, MakeWithApp<WeightUnitSort>},       // Weight Unit
    {1355, L, Choice, Text, MakeWithApp<MediaColorSort>},       // Color
    {1357, L, EditText, Text, Make<StringSortExceptAutoTray>},  // Color Name
    {1359, L, Check, Text, MakeWithApp<MediaPrepunchedSort>},   // Pre-Punched
}};

constexpr PdProfileListColumns_t sc_profileListColumns = {{
    {1343, L, Plain, Numeric, nullptr},                        // No.
    {1346, L, Plain, Text, nullptr},                           // Paper Profile
    {1348, L, Plain, Text, Make<PageSizeSorter>},              // Size
    {1059, L, Plain, Text, Make<FeedDirSorter>},               // Feed Direction
    {1361, R, Plain, Numeric, nullptr},                        // W (mm)
    {1362, R, Plain, Numeric, nullptr},                        // H (mm)
    {1426, R, Plain, Numeric, nullptr},                        // W (in)
    {1427, R, Plain, Numeric, nullptr},                        // H (in)
    {1350, L, Plain, Text, Make<TypeSorter>},                  // Type
    {1352, R, Plain, Text, Make<WeightSorter>},                // Weight
    {1354, L, Plain, Text, Make<WeightUnitSorter>},            // Weight Unit
    {1356, L, Plain, Text, Make<ColorSorter>},                 // Color
    {1358, L, Plain, Text, Make<CustomMediaColorNameSorter>},  // Color Name
    {1360, L, Plain, Text, Make<PrepunchedSorter>},            // Pre-Punched
    {1997, L, Plain, Text, nullptr},                           // Favorite Paper
    {2000, L, Plain, Text, nullptr},                           // Special Paper
    {995, L, Check, Text, nullptr},                            // Show
}};

// Every tray-list column sorts by a sorter of its own; the profile list has eight, and five
// numeric columns.
static_assert(PdCountIf(sc_trayListColumns, [](const PdPaperListColumn& c) { return c.makeSorter != nullptr; }) == 11);
static_assert(PdCountIf(sc_profileListColumns, [](const PdPaperListColumn& c) { return c.makeSorter != nullptr; }) ==
              8);
static_assert(PdCountIf(sc_profileListColumns, [](const PdPaperListColumn& c) { return c.sortMode == Numeric; }) == 5);

template <std::size_t N>
void PdAddPaperListColumns(PdUiContext* app, TlCcListCtrl* list, const std::array<PdPaperListColumn, N>& table,
                           PdPaperListColumnIndexes_t<N>& indexes)
{
    indexes.fill(-1);
    if (app == nullptr || list == nullptr)
        return;
    for (std::size_t k = 0; k < N; ++k) {
        const PdPaperListColumn& row = table[k];
        const long column = app->AddColumnAndAutoLocalize(list, row.titleId, row.alignment);
        indexes[k] = column;
        if (column < 0)
            continue;
        const auto at = static_cast<unsigned long>(column);
        list->SetDefaultItemType(at, row.cellType);
        if (row.makeSorter != nullptr)
            list->SetSortMode(at, row.makeSorter(app));
        else
            list->SetSortMode(at, row.sortMode);
    }
}

template void PdAddPaperListColumns(PdUiContext*, TlCcListCtrl*, const PdTrayListColumns_t&,
                                    PdPaperListColumnIndexes_t<TrayColumn_Count>&);
template void PdAddPaperListColumns(PdUiContext*, TlCcListCtrl*, const PdProfileListColumns_t&,
                                    PdPaperListColumnIndexes_t<ProfileColumn_Count>&);

wxString PdPaperListValueText(const PdUiContext& app, const PdEnumFeature& definition, unsigned long value)
{
    return app.Localize(PdSafeGetLocId(definition, value));
}

wxString PdPaperListWeightText(const PdUiContext& app, const PdEnumFeature& weights, unsigned long weight,
                               const PdEnumFeature& units, unsigned long unit)
{
    const wxString weightText =
        app.Localize(PdGetMediaWeightTextId(PdSafeGetLocId(weights, weight), static_cast<PdWeightUnitAuto_e>(unit)));
    return PdStripWeightUnit(weightText, PdPaperListValueText(app, units, unit));
}
