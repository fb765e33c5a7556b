#pragma once

// The application of the resource layer: it names the resource folder the archive
// manager searches for, loads and saves the application settings under the
// resource root, and answers a low-memory notice by flushing every resource that
// nobody references. The engine application derives from it.

#include "Kernel/zApplication.h"
#include "Kernel/zCTString.h"
#include "Kernel/zStatus.h"

class zCResourceApplication : public zIApplication
{
public:
    // The name ends with "\" ("KrumbsResources\").
    explicit zCResourceApplication(const zCTStr<char>& a_sResourceFolderName);
    ~zCResourceApplication() override;

    // The kernel and the resource layer.
    bool IsKind(zUInt a_uKind) const override;
    void Terminate() override;
    void OnLowMemory() override;

    // The "-ord=" value when given and not empty, else the constructor's name.
    zCTStr<char> GetResourceFolderName() const;
    // A folder name typed on the command line, made a directory name: "/" becomes
    // "\" and a missing final "\" is added, so that a typing slip reaches the root
    // search instead of its directory-name assertion.
    static void CleanResourceFolderName(zCTString<char>& a_rsName);
    static void GetApplicationSettingsFileName(bool a_bBinary, zCTString<char>& a_rsOut);
    // Always the text file, whatever the flag.
    static zCStatus LoadApplicationSettings(bool a_bUnused);
    static zCStatus SaveApplicationSettings(bool a_bBinary);
    // The start-up load; on failure the settings start empty.
    static void SetupApplicationSettings();

    // The registered application when it is a resource application, else null.
    static zCResourceApplication* GetResourceApplication() { return ms_pResourceApplication; }

    zCTString<char> m_sResourceFolderName;

private:
    static inline zCResourceApplication* ms_pResourceApplication = nullptr;
};

// Whether the registered application accepts the resource level: only such a
// program has a resource root, application settings and their sections.
bool zAcceptsResourceLevel();

// The layer's start-up steps, run from the kernel's list (9600: the resource root;
// 3300: the application settings; 3200: the layer's settings section) when the
// registered application accepts the resource level.
void _zInitTermResourceRoot(bool a_bInit);
void _zInitTermSetupApplicationSettings(bool a_bInit);
void _zInitTermResourceSettingsSection(bool a_bInit);
