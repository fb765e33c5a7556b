#pragma once

// An ordered list of game-object pointers with one owner and one target class,
// resolved and unresolved together. The holder initialises it with its owner
// when built, loads it, resolves it when it registers in the game, passes scene
// changes on and unresolves it when it leaves:
//
//     m_oTargets.Initialize(*this);      // a zCTGoPtrList<zCDoorGo>
//     m_oTargets.ResolveAllGo();         // in OnGameRegister
//     for (zUInt i = 0; i < m_oTargets.GetCount(); ++i)
//         if (zCDoorGo* pDoor = m_oTargets.GetRawGo(i)) ...
//     m_oTargets.UnresolveAllGo();       // in OnGameUnregister

#include "Engine/zCTGoPtr.h"
#include "Kernel/zCTVector.h"
#include "Serialization/zISerializable.h"

class zCGameObject;
class zCGameReport;
class zIGameAtom;

class zCGoPtrList : public zISerializable
{
    zMETA_CLASS(zCGoPtrList, zISerializable, 286099591) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    using zTElement = zCTGoPtr<zCGameObject>;

    zCGoPtrList() = default;
    // The owner, type and state, and a copy of each element.
    zCGoPtrList(const zCGoPtrList& a_rOther);
    zCGoPtrList& operator=(const zCGoPtrList&) = delete;
    ~zCGoPtrList() override = default;

    // Gives every element the owner and the type, keeping its name.
    void Initialize(zIGoPtrOwner* a_pOwner, const zIMetaClass& a_rTargetType);
    // Appends an element; a resolved list resolves it at once.
    zTElement& Add(const zCTStr<char>& a_sTargetName);
    zTElement& Add(const zIGoPtr& a_rOther);

    void ResolveAllGo();
    void UnresolveAllGo();
    void SceneChange();
    bool IsResolved() const { return m_bResolved; }
    // The resolved object of an element, null when it did not resolve.
    zCGameObject* GetRawGo(zUInt a_uIndex) const;
    zUInt GetCount() const { return m_vGoPtrs.GetLength(); }
    zTElement& operator[](zUInt a_uIndex) { return m_vGoPtrs[a_uIndex]; }
    const zTElement& operator[](zUInt a_uIndex) const { return m_vGoPtrs[a_uIndex]; }
    const zIMetaClass* GetTargetType() const { return m_pTargetType; }
    zIGoPtrOwner* GetOwner() const { return m_pOwner; }
    // The pointer check of every element, in pre-start checks.
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zCTStr<char>& a_sName,
                   const zIGameAtom* a_pAtom) const;
    // Exchanges the names of two elements.
    void SwapTargetNames(zUInt a_uFirst, zUInt a_uSecond);

    // The elements' versions and names; loading binds them to the owner.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

private:
    void _Bind(zTElement& a_rElement);

    zCTVector<zTElement> m_vGoPtrs;
    bool m_bResolved = false;
    const zIMetaClass* m_pTargetType = nullptr;
    zIGoPtrOwner* m_pOwner = nullptr;
};

// A list whose target class is T.
template <class T>
class zCTGoPtrList : public zCGoPtrList
{
public:
    void Initialize(zIGoPtrOwner* a_pOwner) { zCGoPtrList::Initialize(a_pOwner, *T::ms_pMetaClass); }
    T* GetRawGo(zUInt a_uIndex) const { return static_cast<T*>(zCGoPtrList::GetRawGo(a_uIndex)); }
};
