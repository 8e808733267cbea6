#include "print_panel/panel_texts.h"

#include "core/text_table/text_table.h"
#include "core/text_table/text_table_source.h"
#include "util/text/utf8_converter.h"

std::string PdPanelText(PdLanguage_e language, unsigned long textId)
{
    return TlUtf8Converter(PdTextTable::LocalizeFeatureInTable(language, textId)).c_str();
}

unsigned long PdPanelSummaryTextId(unsigned long textId)
{
    return PdTextTable::GetFeatureInfoLocId(textId);
}

const PdLocalizationSource* PdInstallPanelTexts()
{
    return PdInstallTextTableSource();
}
