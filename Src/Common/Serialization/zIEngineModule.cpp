#include "Serialization/zIEngineModule.h"

#include "Kernel/zAssert.h"
#include "Serialization/zCMetaClassSaveInfo.h"

#include <new>

zDEFINE_GLOBAL_NODE_LIST(zIEngineModule, 0)

    zIEngineModule::~zIEngineModule()
{
    m_vConfigListeners.Clear();
}

void zIEngineModule::_ConfigFileModified(const zCConfigFile& a_rFile)
{
    zASSERT(&GetConfigFile() == &a_rFile);
    for (const zTConfigListener& rListener : _zItems(m_vConfigListeners))
        rListener.Call(a_rFile);
    ReadModuleSettings();
}
