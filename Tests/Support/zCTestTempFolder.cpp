#include "Support/zCTestTempFolder.h"

#include <climits>
#include <cstdlib>
#include <filesystem>

zCTestTempFolder::zCTestTempFolder(const char* a_szPrefix)
{
    const char* szTemp = std::getenv("TMPDIR");
    std::string sTemplate =
        std::string(szTemp != nullptr && szTemp[0] != 0 ? szTemp : "/tmp") + "/" + a_szPrefix + ".XXXXXX";
    char acReal[PATH_MAX];
    if (::mkdtemp(sTemplate.data()) != nullptr)
        m_sPath = ::realpath(sTemplate.c_str(), acReal) != nullptr ? acReal : sTemplate;
}

zCTestTempFolder::~zCTestTempFolder()
{
    if (m_sPath.empty())
        return;
    std::error_code oError;
    std::filesystem::remove_all(m_sPath, oError);
}
