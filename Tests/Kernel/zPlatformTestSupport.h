#pragma once

// Shared by the platform layer's tests: texts as std::string, paths in the
// engine's form, and a scratch folder that goes with the test.

#include "Kernel/zErrorStatus.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

inline std::string zText(const zCTStr<char>& a_sVal)
{
    return std::string(a_sVal.GetBuffer(), a_sVal.GetLength());
}

// Slashes become the engine's backslashes.
inline std::string zEnginePath(std::string a_sPath)
{
    for (char& rChar : a_sPath)
        rChar = rChar == '/' ? '\\' : rChar;
    return a_sPath;
}

inline std::string zReadFile(const std::string& a_sFileName)
{
    std::ifstream oFile(a_sFileName, std::ios::binary);
    std::stringstream oText;
    oText << oFile.rdbuf();
    return oText.str();
}

// The text of every line of the top error, newest first; the error is silenced.
inline std::string zTakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}

// A fresh folder under /tmp (its real path), removed with the object.
class zCScratchFolder
{
public:
    zCScratchFolder()
    {
        char acTemplate[] = "/tmp/zPlatformTestXXXXXX";
        const char* szFolder = ::mkdtemp(acTemplate);
        char acReal[PATH_MAX];
        m_sPath = szFolder != nullptr && ::realpath(szFolder, acReal) != nullptr ? acReal : "";
    }
    ~zCScratchFolder()
    {
        const std::string sCommand = "rm -rf '" + m_sPath + "'";
        [[maybe_unused]] const int iResult = std::system(sCommand.c_str());
    }
    zCScratchFolder(const zCScratchFolder&) = delete;
    zCScratchFolder& operator=(const zCScratchFolder&) = delete;

    const std::string& Path() const { return m_sPath; }

private:
    std::string m_sPath;
};
