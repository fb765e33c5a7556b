#pragma once

// The base of every engine module: each registers itself, from its constructor,
// at the front of one global list that the engine walks to hand out the
// configuration file, initialize the modules and shut them down.

#include "Kernel/zCTCall1.h"
#include "Kernel/zCTGlobalListNode.h"
#include "Kernel/zCTVector.h"

class zCConfigFile;
class zIEngineModule;
zDECLARE_GLOBAL_NODE_LIST(zIEngineModule, 0)

    class zIEngineModule : public zCTGlobalListNode<zIEngineModule, 0>
{
public:
    using zTConfigListener = zCTCall1<const zCConfigFile&, void>;

    zIEngineModule() = default;
    virtual ~zIEngineModule();
    zIEngineModule(const zIEngineModule&) = delete;
    zIEngineModule& operator=(const zIEngineModule&) = delete;

    virtual void ReadModuleSettings() {}
    virtual void InitializeModule() {}
    virtual void OnGraphicsInitialized() {}
    virtual void PrepareTerminateModule() {}
    virtual void TerminateModule() {}
    virtual const char* GetModuleName() const = 0;
    virtual bool IsGraphicsModule() const { return false; }

    const zCConfigFile& GetConfigFile() const { return *m_pConfigFile; }
    const zCConfigFile* _GetConfigFile() const { return m_pConfigFile; }
    // Set by the engine at pre-initialization.
    void SetConfigFile(const zCConfigFile* a_pConfigFile) { m_pConfigFile = a_pConfigFile; }
    void AddConfigListener(const zTConfigListener& a_rListener) { m_vConfigListeners.AddCopy(a_rListener); }

    // The engine's configuration file changed: the listeners, then the settings.
    void _ConfigFileModified(const zCConfigFile& a_rFile);

private:
    zCTVector<zTConfigListener> m_vConfigListeners;
    const zCConfigFile* m_pConfigFile = nullptr;
};
