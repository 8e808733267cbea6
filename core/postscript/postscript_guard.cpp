#include "core/postscript/postscript_guard.h"

#include "core/postscript/postscript_texts.h"

std::string PostScriptGuard::MakeGuard()
{
    if (m_guardDone)
        return std::string();
    m_guardDone = true;
    return std::string("\r\nuserdict /") + sc_sPpdDict + " known not { userdict /" + sc_sPpdDict +
           " 100 dict put } if\r\n";
}

std::string PostScriptGuard::AddDict(const std::string& key, const std::string& value)
{
    if (key.empty() || key[0] == '\0' || (!value.empty() && value[0] == '\0'))
        return std::string();
    std::string code = MakeGuard();
    code += sc_sPpdDict;
    code += " /";
    code += key;
    if (value.empty()) {
        code += " undef\r\n";
    } else {
        code += ' ';
        code += value;
        code += " put\r\n";
    }
    return code;
}

std::string PostScriptGuard::ExecuteFunction(const std::string& name, const std::string& argument)
{
    if (name.empty())
        return std::string();
    std::string code = MakeGuard();
    code += sc_sPpdDict;
    code += " /";
    code += name;
    code += " known { ";
    if (!argument.empty()) {
        code += argument;
        code += ' ';
    }
    code += sc_sPpdDict;
    code += " /";
    code += name;
    code += " get exec } if\r\n";
    return code;
}
