#pragma once

// The description of one file open: target, rights, start position and binary
// flag. The C run-time mode string and the system's creation rule come from it.

#include "Files/zFilesCommon.h"
#include "Kernel/zCTString.h"

class zCFileOpen
{
public:
    // The system's side of an open.
    struct zSCreationRule
    {
        enum EType : zInt32
        {
            CreateNew,    // fails when the file exists
            OpenExisting, // fails when the file is missing
            CreateAlways, // creates, or truncates to 0 bytes
            OpenAlways    // opens, or creates
        };
    };

    zCFileOpen(zSFileOpenTarget::EType a_eTarget, zSFileOpenRights::EType a_eRights,
               zSFileOpenPosition::EType a_ePosition, bool a_bBinary);

    void SetBinary() { m_bBinary = true; }

    // The mode strings, indexed by [target][rights][position]; combinations that
    // have none are assertion failures and give the empty string.
    static const char* BinaryFileMode(zUInt a_uTarget, zUInt a_uRights, zUInt a_uPosition);
    static const char* TextFileMode(zUInt a_uTarget, zUInt a_uRights, zUInt a_uPosition);
    static const wchar_t* BinaryFileModeW(zUInt a_uTarget, zUInt a_uRights, zUInt a_uPosition);
    static const wchar_t* TextFileModeW(zUInt a_uTarget, zUInt a_uRights, zUInt a_uPosition);
    const char* FileMode() const;
    const wchar_t* FileModeW() const;

    zSCreationRule::EType GetCreationRule() const;
    // The rights the system is asked for (the same values as m_eRights).
    zSFileOpenRights::EType GetAccess() const;

    // "[Target|Rights|Position]"; the binary flag is not shown.
    template <class t_Char>
    void AppendText(zCTString<t_Char>& a_rsOut) const;

    zSFileOpenTarget::EType m_eTarget;
    zSFileOpenRights::EType m_eRights;
    zSFileOpenPosition::EType m_ePosition;
    bool m_bBinary;
};

template <class t_Char>
void _zStringFormatFileOpen(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char>
struct zSTStringFormat<zCFileOpen, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatFileOpen<t_Char>;
};
