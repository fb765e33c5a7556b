#pragma once

// The access interfaces: one capability of a tool over a reflected value (draw
// it, hear about changes of its members, delete or duplicate it, print it...),
// always given the value as a subject. Classes and fields offer them through
// adapters (zCTAccessAdapter); callers ask a subject with GetAccess and skip the
// step when the answer is null. Each interface is a reflected class whose fixed
// id is the key adapters are found under; zACCESS_CLASS declares one.

#include "Kernel/zStatus.h"
#include "Reflection/zMetaClassDeclaration.h"

class zCSubject;
class zCRecSubject;
class zISerializer;
class zCImRenderer;
class zCDebugDrawInfo;
class zIValuesUiHandler;
class zIPopupMenu;

#define zACCESS_CLASS(Class, Base, Id)                                                                                 \
    zMETA_CLASS(Class, Base, Id) virtual zUInt32 GetClassId() const                                                    \
    {                                                                                                                  \
        return Id;                                                                                                     \
    }

// An access registered as a kind only: abstract for the registry, whatever the
// class itself implements.
#define zACCESS_KIND(Class, Base, Id)                                                                                  \
    zMETA_KIND(Class, Base, Id) virtual zUInt32 GetClassId() const                                                     \
    {                                                                                                                  \
        return Id;                                                                                                     \
    }

class zIAccess
{
    zACCESS_CLASS(zIAccess, zCNullClass, 1856083) public : virtual ~zIAccess() = default;
};

class zIDraw3dAccess : public zIAccess
{
    zACCESS_CLASS(zIDraw3dAccess, zIAccess, 2118893) public
        : virtual void Draw(const zCSubject& a_rSubject, zCImRenderer& a_rRenderer,
                            const zCDebugDrawInfo& a_rInfo) const = 0;
};

class zIValuesUiAccess : public zIAccess
{
    zACCESS_CLASS(zIValuesUiAccess, zIAccess, 56092) public :
        // Reports "Null reference required": every implementation overrides it.
        virtual zIValuesUiHandler& GetHandler(const zCSubject& a_rSubject) const;
    // Abstract: only its implementations are built.
    virtual void _Abstract() const = 0;
};

class zIMemberNotificationAccess : public zIAccess
{
    zACCESS_CLASS(zIMemberNotificationAccess, zIAccess, 218289110) public
        : virtual void Notify(const zCRecSubject& a_rLevel, const zCRecSubject& a_rChanged, zUInt32 a_uCode) const = 0;
};

class zISaveRestoreAccess : public zIAccess
{
    zACCESS_CLASS(zISaveRestoreAccess, zIAccess, 263940145) public
        : virtual zCStatus SaveRestore(const zCRecSubject& a_rSubject, zISerializer& a_rSerializer) const = 0;
};

class zIConfirmDestroyAccess : public zIAccess
{
    zACCESS_CLASS(zIConfirmDestroyAccess, zIAccess, 57191) public :
        // True allows the destruction.
        virtual bool ConfirmDestroy(const zCRecSubject& a_rSubject) const = 0;
};

class zIPopupMenuAccess : public zIAccess
{
    zACCESS_CLASS(zIPopupMenuAccess, zIAccess, 23040494) public : virtual bool _Unused() const { return false; }
    virtual void FillPopupMenu(const zCSubject&, const zCSubject&, zIPopupMenu&) const {}
    virtual void _Abstract() const = 0;
};

class zIDuplicateAccess : public zIAccess
{
    zACCESS_CLASS(zIDuplicateAccess, zIAccess, 3098804) public : virtual bool CanDuplicate(const zCSubject&) const
    {
        return true;
    }
    // A new subject holding the duplicate.
    virtual zCSubject Duplicate(const zCSubject& a_rSubject) const = 0;
};

class zIDeleteAccess : public zIAccess
{
    zACCESS_CLASS(zIDeleteAccess, zIAccess, 3100591) public : virtual bool CanDelete(const zCSubject&) const
    {
        return true;
    }
    virtual void Delete(const zCSubject& a_rSubject) const = 0;
};

class zIStringFormatAccess : public zIAccess
{
    zACCESS_CLASS(zIStringFormatAccess, zIAccess, 56093) public
        : virtual void Format(const zCSubject& a_rSubject, zCTString<char>& a_rsOut,
                              zITypeFormatParam& a_rParam) const = 0;
};

// Declared for tools that nothing here calls yet.
class zIValuesDisplayAccess : public zIAccess
{
    zACCESS_KIND(zIValuesDisplayAccess, zIAccess, 57096)
};
class zISnap3dAccess : public zIAccess
{
    zACCESS_KIND(zISnap3dAccess, zIAccess, 8422812)
};
class zIBinarySerializationAccess : public zIAccess
{
    zACCESS_KIND(zIBinarySerializationAccess, zIAccess, 1856088)
};
class zITreeSerializationAccess : public zIAccess
{
    zACCESS_KIND(zITreeSerializationAccess, zIAccess, 1856089)
};

// Draws through a plain function, filled in by whoever registers it.
class zCFuncDraw3dAccess : public zIDraw3dAccess
{
    zACCESS_KIND(zCFuncDraw3dAccess, zIDraw3dAccess, 2118894) public
        : void Draw(const zCSubject& a_rSubject, zCImRenderer& a_rRenderer,
                    const zCDebugDrawInfo& a_rInfo) const override;

    using zTFunc = void (*)(const zCSubject& a_rSubject, zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo);
    zTFunc m_pfFunc = nullptr;
};

// Hands out the values-panel handler a plain function gives; creatable through
// its meta-class.
class zCFuncValuesUiAccess : public zIValuesUiAccess
{
    zACCESS_CLASS(zCFuncValuesUiAccess, zIValuesUiAccess, 56095) public
        : zIValuesUiHandler& GetHandler(const zCSubject& a_rSubject) const override;

    using zTFunc = zIValuesUiHandler& (*)(const zCSubject& a_rSubject);
    zTFunc m_pfFunc = nullptr;

private:
    void _Abstract() const override {}
};

// Calls a plain function; one without a function does nothing.
class zCFuncMemberNotificationAccess : public zIMemberNotificationAccess
{
public:
    using zTFunc = void (*)(const zCRecSubject& a_rLevel, const zCRecSubject& a_rChanged, zUInt32 a_uCode);

    void Notify(const zCRecSubject& a_rLevel, const zCRecSubject& a_rChanged, zUInt32 a_uCode) const override
    {
        if (m_pfFunc != nullptr)
            m_pfFunc(a_rLevel, a_rChanged, a_uCode);
    }

    zTFunc m_pfFunc = nullptr;
};
