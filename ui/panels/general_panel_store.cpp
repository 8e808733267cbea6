#include "ui/panels/general_panel_store.h"

#include <algorithm>
#include <climits>

#include "util/config/config.h"

namespace {

const TlConfig::ConfigPath sc_countPath = {L"CustomPanel", L"Count"};
const TlConfig::ConfigPath sc_featurePath = {L"CustomPanel", L"Feature%%%"};
const TlConfig::ConfigPath sc_namePath = {L"CustomPanel", L"Name%%%"};

// The indexes the stored "Count" names, within the limit; 0 without one.
unsigned long StoredIndexCount(const TlConfig& store)
{
    if (!store.Exists(sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId))
        return 0;
    const auto count = store.Read<unsigned long>(0, sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
    return std::min(count, sc_generalPanelStoredRowLimit);
}

bool IsStorableId(long id)
{
    return id >= GeneralPanelFeature_QuickPrintButtons && id <= static_cast<long>(sc_lastGeneralPanelFeature);
}

}  // namespace

CustomGeneralPanelControlDatas_t PdReadGeneralPanelRows(const TlConfig& store, const PdIsKnownPanel_t& isKnownPanel)
{
    CustomGeneralPanelControlDatas_t rows;
    const unsigned long count = StoredIndexCount(store);
    for (unsigned long i = 0; i < count; ++i) {
        if (!store.Exists(sc_featurePath, TlConfig::sc_invalidId, i) ||
            !store.Exists(sc_namePath, TlConfig::sc_invalidId, i))
            continue;
        const long id = store.Read(0L, sc_featurePath, TlConfig::sc_invalidId, i);
        const wxString name = store.Read(wxString(), sc_namePath, TlConfig::sc_invalidId, i, true);
        if (!IsStorableId(id) || !isKnownPanel || !isKnownPanel(name))
            continue;
        const auto sameId = [id](const CustomGeneralPanelControlData& row) { return row.GetFeature() == id; };
        if (std::any_of(rows.begin(), rows.end(), sameId))
            continue;
        rows.emplace_back(name, static_cast<CustomGeneralPanelFeature_e>(id), true);
    }
    return rows;
}

void PdWriteGeneralPanelRows(const TlConfig& store, const CustomGeneralPanelControlDatas_t& rows,
                             const CustomGeneralPanelControlDatas_t& defaults)
{
    const unsigned long stored = StoredIndexCount(store);
    for (unsigned long i = 0; i < stored; ++i) {
        store.Delete(sc_featurePath, TlConfig::sc_invalidId, i);
        store.Delete(sc_namePath, TlConfig::sc_invalidId, i);
    }
    store.Delete(sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
    if (rows == defaults)
        return;
    const auto count = static_cast<long>(std::min<std::size_t>(rows.size(), INT_MAX));
    store.Write(count, sc_countPath, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
    unsigned long i = 0;
    for (const CustomGeneralPanelControlData& row : rows) {
        if (i >= static_cast<unsigned long>(count))
            break;
        store.Write(static_cast<long>(row.GetFeature()), sc_featurePath, TlConfig::sc_invalidId, i);
        store.Write(row.GetPanelName(), sc_namePath, TlConfig::sc_invalidId, i, true);
        ++i;
    }
}
