#include "Files/zCConfigFile.h"
#include "Files/zFile.h"
#include "Kernel/zApplication.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zWindows.h"

namespace
{
// The game's application object. Until the resource layer exists, it reads the
// engine configuration of the resource root in the current folder itself.
class zCKrApplication : public zIApplication
{
public:
    void Init() override
    {
        zIApplication::Init();
        zCTString<char> sFileName;
        zPlatform::GetCurrentDirectory(sFileName);
        sFileName += zCTStrLiteral<char>("KrumbsResources\\EngineSettings.ini");
        zLOG_INFO("Config file : {0}", sFileName);
        if (m_oConfigFile.Open(sFileName).IsFailure())
        {
            _zStopError();
            return;
        }
        bool bUseRscCache = false;
        bool bLoadCooking = false;
        if (m_oConfigFile.ReadBool("Debug", "UseRscCache", bUseRscCache).IsFailure())
            _zStopError();
        if (m_oConfigFile.ReadBool("Resource", "LoadCooking", bLoadCooking).IsFailure())
            _zStopError();
        zLOG_INFO("UseRscCache = {0}, LoadCooking = {1}", bUseRscCache, bLoadCooking);
    }

    void Terminate() override
    {
        if (m_oConfigFile.IsOpen())
            m_oConfigFile.Close();
        zIApplication::Terminate();
    }

private:
    zCConfigFile m_oConfigFile;
};

zCKrApplication g_oKrApplication;
} // namespace

int main(int a_iArgc, char** a_aszArgv)
{
    return zWindows::Main(a_iArgc, a_aszArgv);
}
