#include "print_panel/panel_texts.h"

#include "core/localization/localization.h"
#include "core/text_table/text_table.h"
#include "core/text_table/text_table_source.h"
#include "util/text/utf8_converter.h"

#include <iterator>
#include <mutex>

std::string PdPanelText(PdLanguage_e language, unsigned long textId)
{
    return TlUtf8Converter(PdTextTable::LocalizeFeatureInTable(language, textId)).c_str();
}

unsigned long PdPanelSummaryTextId(unsigned long textId)
{
    return PdTextTable::GetFeatureInfoLocId(textId);
}

namespace {

// The lines under the settings button, the panel's own texts: one row per failure, in the order
// of PdSettingsStartFailure_e from NoLibrary, and one column per driver language, in the order of
// PdLanguage_e (US English, French, Italian, German, Spanish, Simplified Chinese, Korean,
// Traditional Chinese, Japanese). The programs' names stay as they are installed.
constexpr int sc_panelLanguages = 9;
const char* const sc_startFailureTexts[][sc_panelLanguages] = {
    {
        "The settings dialog could not be opened: its library (settings_ui) is not installed.",
        "La boîte de dialogue des paramètres n'a pas pu être ouverte : sa bibliothèque (settings_ui) n'est pas "
        "installée.",
        "Impossibile aprire la finestra delle impostazioni: la sua libreria (settings_ui) non è installata.",
        "Der Einstellungsdialog konnte nicht geöffnet werden: seine Bibliothek (settings_ui) ist nicht installiert.",
        "No se ha podido abrir el cuadro de diálogo de ajustes: su biblioteca (settings_ui) no está instalada.",
        "无法打开设置对话框：其程序库 (settings_ui) 未安装。",
        "설정 대화 상자를 열 수 없습니다. 라이브러리(settings_ui)가 설치되어 있지 않습니다.",
        "無法開啟設定對話方塊：其程式庫 (settings_ui) 未安裝。",
        "設定ダイアログを開けませんでした。ライブラリ (settings_ui) がインストールされていません。",
    },
    {
        "The settings dialog could not be opened: its installed library (settings_ui) does not match this print "
        "panel.",
        "La boîte de dialogue des paramètres n'a pas pu être ouverte : sa bibliothèque installée (settings_ui) ne "
        "correspond pas à ce panneau d'impression.",
        "Impossibile aprire la finestra delle impostazioni: la sua libreria installata (settings_ui) non corrisponde "
        "a questo pannello di stampa.",
        "Der Einstellungsdialog konnte nicht geöffnet werden: seine installierte Bibliothek (settings_ui) passt nicht "
        "zu diesem Bereich des Druckdialogs.",
        "No se ha podido abrir el cuadro de diálogo de ajustes: su biblioteca instalada (settings_ui) no corresponde "
        "a este panel de impresión.",
        "无法打开设置对话框：已安装的程序库 (settings_ui) 与此打印面板不匹配。",
        "설정 대화 상자를 열 수 없습니다. 설치된 라이브러리(settings_ui)가 이 인쇄 패널과 맞지 않습니다.",
        "無法開啟設定對話方塊：已安裝的程式庫 (settings_ui) 與此列印面板不符。",
        "設定ダイアログを開けませんでした。インストールされているライブラリ (settings_ui) がこの印刷パネルと一致しません。",
    },
    {
        "The settings dialog could not be opened: its helper program (settings_ui_helper) could not be started.",
        "La boîte de dialogue des paramètres n'a pas pu être ouverte : son programme auxiliaire (settings_ui_helper) "
        "n'a pas pu être démarré.",
        "Impossibile aprire la finestra delle impostazioni: impossibile avviare il suo programma ausiliario "
        "(settings_ui_helper).",
        "Der Einstellungsdialog konnte nicht geöffnet werden: sein Hilfsprogramm (settings_ui_helper) konnte nicht "
        "gestartet werden.",
        "No se ha podido abrir el cuadro de diálogo de ajustes: no se ha podido iniciar su programa auxiliar "
        "(settings_ui_helper).",
        "无法打开设置对话框：无法启动其辅助程序 (settings_ui_helper)。",
        "설정 대화 상자를 열 수 없습니다. 도우미 프로그램(settings_ui_helper)을 시작할 수 없습니다.",
        "無法開啟設定對話方塊：無法啟動其輔助程式 (settings_ui_helper)。",
        "設定ダイアログを開けませんでした。ヘルパープログラム (settings_ui_helper) を起動できませんでした。",
    },
    {
        "The settings dialog ended with an error. Settings it did not apply are unchanged.",
        "La boîte de dialogue des paramètres s'est terminée par une erreur. Les paramètres qu'elle n'a pas appliqués "
        "sont inchangés.",
        "La finestra delle impostazioni si è chiusa con un errore. Le impostazioni non applicate restano invariate.",
        "Der Einstellungsdialog wurde mit einem Fehler beendet. Einstellungen, die er nicht übernommen hat, bleiben "
        "unverändert.",
        "El cuadro de diálogo de ajustes terminó con un error. Los ajustes que no aplicó no se han modificado.",
        "设置对话框因错误而结束。未应用的设置保持不变。",
        "설정 대화 상자가 오류로 종료되었습니다. 적용되지 않은 설정은 변경되지 않았습니다.",
        "設定對話方塊因錯誤而結束。未套用的設定維持不變。",
        "設定ダイアログはエラーで終了しました。適用されなかった設定は変更されていません。",
    },
};
static_assert(std::size(sc_startFailureTexts) == PdSettingsStartFailure_Failed,
              "one row per failure after PdSettingsStartFailure_None");

// The row of the table text the button shows, and the text it shows where that row has none.
constexpr unsigned long sc_settingsButtonTextId = 644;  // L10N_MAIN_LBL_SETTINGS
constexpr const char* sc_settingsButtonFallback = "Settings";

}  // namespace

std::string PdPanelSettingsStartFailureText(PdLanguage_e language, PdSettingsStartFailure_e failure)
{
    if (failure <= PdSettingsStartFailure_None || failure > PdSettingsStartFailure_Failed)
        return std::string();
    // A language the panel has no texts of reads US English, as the table's lookups do.
    const int column = language >= 0 && language < sc_panelLanguages ? static_cast<int>(language) : 0;
    return sc_startFailureTexts[failure - 1][column];
}

std::string PdPanelSettingsButtonTitle(PdLanguage_e language)
{
    const std::string title = PdPanelText(language, sc_settingsButtonTextId);
    return title.empty() ? std::string(sc_settingsButtonFallback) : title;
}

namespace {

std::mutex s_installationsLock;
unsigned long s_installations = 0;
const PdLocalizationSource* s_sourceBefore = nullptr;

}  // namespace

PdPanelTextsInstallation::PdPanelTextsInstallation()
{
    std::lock_guard<std::mutex> lock(s_installationsLock);
    if (s_installations++ == 0)
        s_sourceBefore = PdInstallTextTableSource();
}

PdPanelTextsInstallation::~PdPanelTextsInstallation()
{
    std::lock_guard<std::mutex> lock(s_installationsLock);
    if (--s_installations == 0)
        PdInstallLocalizationSource(s_sourceBefore);
}
