#pragma once

// The application object the process entry drives through init, step and
// terminate, and the optional replacement of the whole entry.

#include "Kernel/zCTSingleton.h"
#include "Kernel/zCommandLine.h"

class zIApplication : public zCTSingleton<zIApplication, 0>
{
public:
    // Kinds: 0 the kernel application, 1 the resource application, 2 the engine
    // application; each answers true for its own kind and every lower one.
    enum EKind : zUInt
    {
        eKind_Kernel = 0,
        eKind_Resource = 1,
        eKind_Engine = 2
    };

    zIApplication();
    virtual ~zIApplication();
    zIApplication(const zIApplication&) = delete;
    zIApplication& operator=(const zIApplication&) = delete;

    virtual bool IsKind(zUInt a_uKind) const;
    virtual void SetName(const zCTStr<char>& a_rsName);
    virtual void Init();
    virtual void Terminate();
    virtual void Step();
    virtual bool IsQuitRequested() const;
    virtual void OnLowMemory();

    // Steps until a quit is requested; returns that answer.
    bool Run();

    bool IsInitialized() const { return m_bInitialized; }
    // The process's exit status once the application has run: 0 unless a step
    // found that the program cannot do its work.
    void SetExitCode(int a_iExitCode) { m_iExitCode = a_iExitCode; }
    int GetExitCode() const { return m_iExitCode; }
    zCCommandLine& GetCommandLine() { return m_oCommandLine; }
    const zCCommandLine& GetCommandLine() const { return m_oCommandLine; }

private:
    zCCommandLine m_oCommandLine;
    bool m_bInitialized;
    int m_iExitCode = 0;
};

class zIWinEntryPoint : public zCTSingleton<zIWinEntryPoint, 0>
{
public:
    zIWinEntryPoint() = default;
    virtual ~zIWinEntryPoint();
    zIWinEntryPoint(const zIWinEntryPoint&) = delete;
    zIWinEntryPoint& operator=(const zIWinEntryPoint&) = delete;

    // The default entry: build the application's command line, Init, Step until
    // a quit is requested, Terminate; the application's exit status.
    virtual int Main(int a_iArgc, const char* const* a_aszArgv);
};
