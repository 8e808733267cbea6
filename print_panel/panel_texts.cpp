#include "print_panel/panel_texts.h"

#include "core/localization/localization.h"

// The built-in text table is not linked yet: the core's lookup seam answers, and it knows no text
// until a source is installed.
std::string PdPanelText(PdLanguage_e language, unsigned long textId)
{
    return LocalizeFeature(language, textId);
}

unsigned long PdPanelSummaryTextId(unsigned long textId)
{
    return textId;
}

void PdInstallPanelTexts()
{
}
