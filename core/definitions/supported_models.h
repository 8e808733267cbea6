#pragma once
// The printer models the driver serves with the PPD files of each, and the job-file types it
// processes, as the plug-in call interface reports them.

// Per row: the model name, then its PPD file names in the order they are tried, ended by the first
// null pointer. The table ends with a row whose model name is null.
using PdSupportedModelRow_t = const wchar_t* const[6];

extern const wchar_t* const sc_supportedModels[][6];

const PdSupportedModelRow_t* PdGetSupportedModels();

// Every job-file type.
unsigned int PdGetSupportedFileTypes();
