#include "Files/zCConfigFile.h"
#include "Files/zFile.h"
#include "Kernel/zApplication.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zWindows.h"
#include "Serialization/zCApplicationSettings.h"

namespace
{
// The game's application object. Until the resource layer exists, it reads the
// engine configuration and the application settings of the resource root in the
// current folder itself, so it answers for the resource level too.
class zCKrApplication : public zIApplication
{
public:
    bool IsKind(zUInt a_uKind) const override { return a_uKind <= eKind_Resource; }

    void Init() override
    {
        zIApplication::Init();
        zLOG_INFO("Application settings sections : {0}", zCApplicationSettings::GetInstance().m_vpSections.GetLength());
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

// The start-up load of the application settings, before the modules add the
// sections the file did not hold. A file that cannot be loaded leaves no section
// behind: every module then starts from its defaults.
void _KrInitTermApplicationSettings(bool a_bInit)
{
    const zIApplication* pApplication = zIApplication::GetSinglePtr();
    if (!a_bInit || pApplication == nullptr || !pApplication->IsKind(zIApplication::eKind_Resource))
        return;
    zCTString<char> sFileName;
    zPlatform::GetCurrentDirectory(sFileName);
    sFileName += zCTStrLiteral<char>("KrumbsResources\\ApplicationSettings.ot");
    if (zISerializable::LoadContentFromFile(zCApplicationSettings::GetInstance(), sFileName, false).IsSuccess())
        return;
    _zAddErrorLine(zCODE_REF, "Error loading application settings");
    _zAddErrorLine(zCODE_REF, "Could not load application settings");
    _zStopError();
    zCApplicationSettings::DeleteAllSections();
}

zCGlobalFunction g_oKrApplicationSettingsFunction(&_KrInitTermApplicationSettings, 3300);
} // namespace

int main(int a_iArgc, char** a_aszArgv)
{
    return zWindows::Main(a_iArgc, a_aszArgv);
}
