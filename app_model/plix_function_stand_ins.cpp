#include "app_model/plix_functions.h"

namespace PlixCall {

bool ShowPluginAndGetChangedSettings(WritableBufferParameter&, const unsigned int&, const PlixData*)
{
    return false;
}

bool GetSettings(const ReadOnlyStringParameter&, WritableBufferParameter&, const PlixData*)
{
    return false;
}

ProcessJobDataStatus_e ProcessJobData(const ReadOnlyStringParameter&, const ReadOnlyBufferParameter&,
                                      ProcessJobDataPrintRange&, WritableBufferParameter&, WritableBufferParameter&,
                                      const PlixData*)
{
    return ProcessJobDataFailure;
}

void BeginPrint(const PlixData*) {}

bool MakeFeatureInfoString(const ReadOnlyBufferParameter&, WritableStringParameter&, const PlixData*)
{
    return false;
}

void GetSupportedModelNames(WritableBufferParameter&, const PlixData*) {}

void GetSupportedFileTypes(WritableBufferParameter&, const PlixData*) {}

}  // namespace PlixCall
