#pragma once
// The PPD a plug-in host's call refers to, by model name or by print queue, and the invocation
// codes of its choices that the option overwrites of a processed job file use.

#include <string>

#include "core/postscript/ppd_option_value_information.h"

// A PPD file's path; a temporary copy the printing system made for a queue is removed with the
// object. Movable, not copyable.
class PdPpdPath {
public:
    PdPpdPath() = default;
    PdPpdPath(std::wstring path, bool temporary) : m_path(std::move(path)), m_temporary(temporary) {}
    ~PdPpdPath();
    PdPpdPath(PdPpdPath&& other) noexcept;
    PdPpdPath& operator=(PdPpdPath&& other) noexcept;
    PdPpdPath(const PdPpdPath&) = delete;
    PdPpdPath& operator=(const PdPpdPath&) = delete;

    // Empty when no PPD was found.
    const std::wstring& Get() const { return m_path; }
    bool IsTemporary() const { return m_temporary; }

private:
    void Remove();

    std::wstring m_path;
    bool m_temporary = false;
};

// The folder the supported models' PPD files are installed in, ending with a slash: the build's
// installation setting until a test points it elsewhere. Returns the folder set before.
const std::wstring& PdGetModelPpdFolder();
std::wstring PdSetModelPpdFolder(const std::wstring& folder);

// A model name looks up the supported-model table: the first of the model's PPD files that exists
// in the model folder. Without a model name, the queue's PPD as the printing system hands it out;
// when that is a symbolic link, its target (a relative one taken from the link's folder). Empty
// when neither finds one.
PdPpdPath FindPpdPath(const wchar_t* modelName, const wchar_t* realPrinterName);

// The target of a symbolic link, a relative one resolved against the link's folder; the path
// itself when it is no link. Whole paths of any length, never cut.
std::string PdResolvePpdLink(const std::string& path);

// The invocation code of every choice of every UI option of the PPD, by option and choice
// keyword; codes over several lines are joined with CR LF. The map is left empty for a file that
// cannot be read.
void GetPpdInvocationCodes(const wchar_t* ppdPath, PdPpdInvocationCodes_t& codes);
