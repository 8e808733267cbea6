#pragma once
// A model started in temporary configuration roots, with the stand-ins recorded: the fixture of the
// start-up and per-queue storage tests.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app_model/app_model.h"
#include "app_model/stored/driver_config.h"
#include "app_model/tests/app_seam_recorder.h"
#include "tests/support/preference_folders_test.h"
#include "tests/support/scoped_app_model.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

class AppModelStartTest : public PreferenceFoldersTest {
protected:
    using Parameters = PdAppModel::InitializePrinterDriverAppParameters;

    void SetUp() override
    {
        PreferenceFoldersTest::SetUp();
        if (HasFatalFailure())
            return;
        // The MAC-address store writes only into a file that exists.
        WriteWholeFile(TlGetSystemDriverPreferencesFile(), "");
    }

    // A print-dialog start for the queue "Office" whose host is given, so that no print system is
    // asked.
    static Parameters OfficeStart()
    {
        Parameters parameters;
        parameters.realPrinterName = L"Office";
        parameters.uiPrinterName = L"Office Printer";
        parameters.hostName = L"office-printer.example";
        return parameters;
    }

    void Start(const Parameters& parameters) { m_model->InitializePrinterDriverApp(parameters); }

    // The stores the model reads for "Office" with the default configuration names.
    static TlSharedPointer<TlConfig> OfficeConfig()
    {
        return PdConfigBase::GetLockedConfig(L"Office", PdConfigBase::ConfigPrinter, L"", L"", L"",
                                             TlFlagSet<PlixData::ConfigPath_e, 0>());
    }
    static TlSharedPointer<TlConfig> UserConfig()
    {
        return PdConfigBase::GetLockedConfig(L"", PdConfigBase::ConfigApplication, L"", L"", L"",
                                             TlFlagSet<PlixData::ConfigPath_e, 0>());
    }
    std::string DriverFile() const { return m_folder.Path() + "/user/ORVANTI X7700 Printer Driver Preferences"; }

    std::unique_ptr<PdAppModel> m_model = std::make_unique<PdAppModel>();
    ScopedAppModel m_useModel{*m_model};
    AppSeamRecorder m_seams;
};
