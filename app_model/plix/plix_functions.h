#pragma once
// The functions behind the plug-in dispatcher (app_model/plix/plix_call_functions.cpp): each unpacks its
// parameters for the model's plug-in functions (app_model/plix/plix_model_functions.h) and writes back
// only the outputs they give.

#include "app_model/plix/plix_call.h"

namespace PlixCall {

bool ShowPluginAndGetChangedSettings(WritableBufferParameter& printerDriverData, const unsigned int& flags,
                                     const PlixData* plixData);
bool GetSettings(const ReadOnlyStringParameter& fileName, WritableBufferParameter& printerDriverData,
                 const PlixData* plixData);
ProcessJobDataStatus_e ProcessJobData(const ReadOnlyStringParameter& fileName,
                                      const ReadOnlyBufferParameter& printerDriverData,
                                      ProcessJobDataPrintRange& printRange, WritableBufferParameter& jobData,
                                      WritableBufferParameter& processJobDataInfo, const PlixData* plixData);
void BeginPrint(const PlixData* plixData);
bool MakeFeatureInfoString(const ReadOnlyBufferParameter& printerDriverData, WritableStringParameter& featureInfo,
                           const PlixData* plixData);
void GetSupportedModelNames(WritableBufferParameter& modelNames, const PlixData* plixData);
void GetSupportedFileTypes(WritableBufferParameter& fileTypes, const PlixData* plixData);

}  // namespace PlixCall
