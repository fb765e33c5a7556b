#pragma once

// The one object over all libraries: it registers them at engine start, destroys
// the resources waiting in their flush lists at the end of every step, flushes the
// unreferenced ones on demand, empties them at shutdown, and builds the resource
// report. _zLoadResourceByType turns a reference and a type into a counted pointer.

#include "Kernel/zCTSingleton.h"
#include "Kernel/zCTVector.h"
#include "Resource/zILibrary.h"

class zCLibraryManager : public zCTSingleton<zCLibraryManager>
{
public:
    zCLibraryManager();
    ~zCLibraryManager();
    zCLibraryManager(const zCLibraryManager&) = delete;
    zCLibraryManager& operator=(const zCLibraryManager&) = delete;

    void RegisterAllLibraries();
    void RegisterLibrary(zILibrary& a_rLibrary);
    void Update();
    zUInt32 FlushUnusedResources();
    zUInt32 FlushAllLibraries(bool a_bRepeat);
    void ClearAllLibraries();
    void HardwareContextLost(zUInt32 a_uHardwareContext);
    void HardwareContextRestored(zUInt32 a_uHardwareContext);
    void ReloadAllLibraries();
    void ReloadResourceByRef(const zCResourceRef& a_rRef);
    zILibrary& GetLibrary(const zIMetaClass& a_rClass) const;
    zUInt32 GetFileResourceCount() const;
    zUInt32 GetDynamicResourceCount() const;
    void BuildResourceReport(zCTString<char>& a_rsOut) const;
    void DumpAllLibraries() const;

    const zCTVector<zILibrary*>& GetLibraries() const { return m_vpLibraries; }

    zCTVector<zILibrary*> m_vpLibraries;

private:
    // Empties every flush list once; the lengths each had when its turn began.
    zUInt32 _FlushPass();
};

// Fills the pointer with the resource of the reference through the library of the
// type; an empty reference gives null. A null request means the library's default.
void _zLoadResourceByType(const zCResourceRef& a_rRef, const zIMetaClass& a_rClass,
                          zCTResourcePtr<zIResource>& a_rPtrOut, const zCRscRequest* a_pRequest = nullptr);
