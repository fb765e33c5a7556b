#pragma once

// Shared by the platform layer's tests: texts as std::string, paths in the
// engine's form, and a scratch folder that goes with the test.

#include "Kernel/zErrorStatus.h"
#include "Support/zCTestTempFolder.h"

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

// A fresh folder for the files of a platform test, removed with the object.
class zCScratchFolder : public zCTestTempFolder
{
public:
    zCScratchFolder() : zCTestTempFolder("zPlatformTest") {}
};
