// The functions behind the plug-in dispatcher: each unpacks its parameters, calls the model's
// function and writes back only the outputs that function gives.
#include "app_model/plix/plix_functions.h"

#include <string>
#include <vector>

#include "app_model/plix/job_file_processing.h"
#include "app_model/plix/plix_model_functions.h"
#include "util/text/utf8_converter.h"

namespace PlixCall {

namespace {

// A null pointer gives an empty vector whatever the size says, so no pointer arithmetic is done on
// null. The bytes are copied, so the result stays valid when the parameter is written later.
std::vector<unsigned char> BytesOf(const unsigned char* data, std::size_t size)
{
    return data == nullptr ? std::vector<unsigned char>() : std::vector<unsigned char>(data, data + size);
}

void Write(WritableBufferParameter& parameter, const std::vector<unsigned char>& bytes)
{
    parameter.SetData(bytes.data(), bytes.size());
}

}  // namespace

bool ShowPluginAndGetChangedSettings(WritableBufferParameter& printerDriverData, const unsigned int& flags,
                                     const PlixData* plixData)
{
    const PdPlixApplicationHooks& hooks = PdGetPlixApplicationHooks();
    // A host gets the same false when no dialog is installed as when showDialog itself answers
    // false.
    if (plixData == nullptr || !hooks.showDialog)
        return false;
    return hooks.showDialog(BytesOf(printerDriverData.GetData(), printerDriverData.GetSize()), flags, plixData);
}

bool GetSettings(const ReadOnlyStringParameter& fileName, WritableBufferParameter& printerDriverData,
                 const PlixData* /*plixData*/)
{
    // The text is gathered in a local vector first, so a file without settings leaves the host's
    // buffer as it came.
    std::vector<unsigned char> text;
    if (!PdGetSettingsFromJobFile(fileName.GetString(), text))
        return false;
    Write(printerDriverData, text);
    return true;
}

ProcessJobDataStatus_e ProcessJobData(const ReadOnlyStringParameter& fileName,
                                      const ReadOnlyBufferParameter& printerDriverData,
                                      ProcessJobDataPrintRange& printRange, WritableBufferParameter& jobData,
                                      WritableBufferParameter& processJobDataInfo, const PlixData* plixData)
{
    PdJobDataRange range{printRange.first, printRange.last};
    std::vector<unsigned char> data = BytesOf(jobData.GetData(), jobData.GetSize());
    // Kept to find out after the call whether the status bytes changed.
    const std::vector<unsigned char> infoBefore = BytesOf(processJobDataInfo.GetData(), processJobDataInfo.GetSize());
    std::vector<unsigned char> info = infoBefore;
    const PdJobDataStatus_e status =
        PdProcessJobData(fileName.GetString(), BytesOf(printerDriverData.GetData(), printerDriverData.GetSize()), range,
                         data, info, plixData);
    // The range goes back unconditionally. A call that gave job data instead has not moved it, so
    // the host then sees its own values again.
    printRange.first = range.first;
    printRange.last = range.last;
    // Written even when empty: empty job data is how the host learns to copy the range from the
    // file instead.
    Write(jobData, data);
    // Size and content both count, so a status of another size that was started anew is written
    // back, while one left alone by a failed call is not.
    if (info != infoBefore)
        Write(processJobDataInfo, info);
    // The cast needs both enumerations to give the same number to the same outcome; change them
    // together.
    return static_cast<ProcessJobDataStatus_e>(status);
}

void BeginPrint(const PlixData* plixData)
{
    PdBeginPrint(plixData);
}

bool MakeFeatureInfoString(const ReadOnlyBufferParameter& printerDriverData, WritableStringParameter& featureInfo,
                           const PlixData* plixData)
{
    std::string text;
    if (!PdMakeFeatureInfoString(BytesOf(printerDriverData.GetData(), printerDriverData.GetSize()), text, plixData,
                                 PdPlixHeadlessStart(plixData)))
        return false;
    // The text is plain ASCII (prefix, hex digits, '=' and ';'), so widening it loses nothing.
    featureInfo.SetString(TlUtf8Converter(text.c_str()).wc_str());
    return true;
}

void GetSupportedModelNames(WritableBufferParameter& modelNames, const PlixData* /*plixData*/)
{
    Write(modelNames, PdSupportedModelNamesBytes());
}

void GetSupportedFileTypes(WritableBufferParameter& fileTypes, const PlixData* /*plixData*/)
{
    Write(fileTypes, PdSupportedFileTypesBytes());
}

}  // namespace PlixCall
