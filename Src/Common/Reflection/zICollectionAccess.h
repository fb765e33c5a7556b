#pragma once

// The access through which a tool reads and edits the elements of a container
// value without knowing its type: the length, the element type, a variant that
// refers to element i, the property standing for the elements and the labels of
// the user interface. Reading is virtual, per container kind and element type;
// editing goes through hooks that a class installs when it wants its collections
// editable, each with a query telling whether it is installed. The collection
// given to the readers is a variant typed by the container's meta-class.

#include "Kernel/zCTBuffer.h"
#include "Reflection/zIAccess.h"

class zCVariant;
class zIMetaField;
class zIMetaType;

class zICollectionAccess : public zIAccess
{
    zACCESS_CLASS(zICollectionAccess, zIAccess, 60450) public :
        // The hooks, in this order; all null until a class installs them.
        using zTSetLength = void(*)(const zCRecSubject& a_rSubject, zUInt32 a_uLength);
    using zTAddObject = void (*)(const zCRecSubject& a_rSubject);
    using zTAddObjectMs = void (*)(const zCTBuffer<zCRecSubject>& a_rSubjects);
    using zTRemoveIndexedObject = void (*)(const zCRecSubject& a_rSubject, zUInt32 a_uIndex);
    using zTCopyIndexedObject = void (*)(const zCRecSubject& a_rSubject, zUInt32 a_uIndex, zCTString<char>& a_rsText,
                                         bool a_bFlag);
    using zTCloneIndexedObject = void (*)(const zCRecSubject& a_rSubject, zUInt32 a_uIndex);
    using zTSwapIndexedObjects = void (*)(const zCRecSubject& a_rSubject, zUInt32 a_uFirst, zUInt32 a_uSecond);
    using zTPasteValuesIndexedObject = void (*)(const zCRecSubject& a_rSubject, zUInt32 a_uIndex,
                                                zCTString<char>& a_rsText);
    using zTPasteObjectAsNew = void (*)(const zCRecSubject& a_rSubject, const zCTStr<char>& a_rsText);
    using zTIndexedObjectGetter = zSizeT (*)(const zCRecSubject& a_rSubject, zUInt32 a_uIndex, void* a_pOutput);
    using zTAddObjectLabelGetter = void (*)(const zCRecSubject& a_rSubject, zCTString<char>& a_rsLabel);
    using zTIndexedObjectLabelGetter = void (*)(const zCRecSubject& a_rSubject, zUInt32 a_uIndex,
                                                zCTString<char>& a_rsLabel);

    virtual zUInt32 GetLength(const zCVariant& a_rvCollection) const = 0;
    virtual const zIMetaType& GetObjectType() const = 0;
    // The property that stands for the elements; none in the base.
    virtual const zIMetaField* GetObjectField(const zCVariant& a_rvCollection) const;
    // Makes a_rvObject refer to element a_uIndex, which must be below the length.
    virtual void GetObject(const zCVariant& a_rvCollection, zUInt32 a_uIndex, zCVariant& a_rvObject) const = 0;
    // The hook's label, or "Item % 2d" of the index.
    virtual void GetIndexedObjectLabel(const zCRecSubject& a_rSubject, zUInt32 a_uIndex,
                                       zCTString<char>& a_rsLabel) const;
    // The hook's answer, or 0 with the output left alone.
    virtual zSizeT GetIndexedObjectData3(const zCRecSubject& a_rSubject, zUInt32 a_uIndex, void* a_pOutput) const;
    virtual zSizeT GetIndexedObjectData1(const zCRecSubject& a_rSubject, zUInt32 a_uIndex, void* a_pOutput) const;

    zSizeT GetIndexedObjectData2(const zCRecSubject& a_rSubject, zUInt32 a_uIndex, void* a_pOutput) const;
    // The hook's label, or "Add new item to " and the subject's name.
    void GetAddObjectLabel(const zCRecSubject& a_rSubject, zCTString<char>& a_rsLabel) const;

    // Each operation requires its hook (ask the query first) and calls it.
    void SetLength(const zCRecSubject& a_rSubject, zUInt32 a_uLength) const;
    void AddObject(const zCRecSubject& a_rSubject) const;
    void AddObjectMs(const zCTBuffer<zCRecSubject>& a_rSubjects) const;
    void RemoveIndexedObject(const zCRecSubject& a_rSubject, zUInt32 a_uIndex) const;
    void CopyIndexedObject(const zCRecSubject& a_rSubject, zUInt32 a_uIndex, zCTString<char>& a_rsText,
                           bool a_bFlag) const;
    void CloneIndexedObject(const zCRecSubject& a_rSubject, zUInt32 a_uIndex) const;
    void SwapIndexedObjects(const zCRecSubject& a_rSubject, zUInt32 a_uFirst, zUInt32 a_uSecond) const;
    void PasteValuesIndexedObject(const zCRecSubject& a_rSubject, zUInt32 a_uIndex, zCTString<char>& a_rsText) const;
    void PasteObjectAsNew(const zCRecSubject& a_rSubject, const zCTStr<char>& a_rsText) const;

    bool CanSetLength() const { return m_pfSetLength != nullptr; }
    bool CanAddObject() const { return m_pfAddObject != nullptr; }
    bool CanAddObjectMs() const { return m_pfAddObjectMs != nullptr; }
    bool CanRemoveIndexedObject() const { return m_pfRemoveIndexedObject != nullptr; }
    bool CanCopyIndexedObject() const { return m_pfCopyIndexedObject != nullptr; }
    bool CanCloneIndexedObject() const { return m_pfCloneIndexedObject != nullptr; }
    bool CanSwapIndexedObjects() const { return m_pfSwapIndexedObjects != nullptr; }
    bool CanPasteObjectAsNew() const { return m_pfPasteObjectAsNew != nullptr; }

    // The label without a hook, in the hook's shape (the subject is not read).
    static void GetDefaultIndexedObjectLabel(const zCRecSubject& a_rSubject, zUInt32 a_uIndex,
                                             zCTString<char>& a_rsLabel);

    zTSetLength m_pfSetLength = nullptr;
    zTAddObject m_pfAddObject = nullptr;
    zTAddObjectMs m_pfAddObjectMs = nullptr;
    zTRemoveIndexedObject m_pfRemoveIndexedObject = nullptr;
    zTCopyIndexedObject m_pfCopyIndexedObject = nullptr;
    zTCloneIndexedObject m_pfCloneIndexedObject = nullptr;
    zTSwapIndexedObjects m_pfSwapIndexedObjects = nullptr;
    zTPasteValuesIndexedObject m_pfPasteValuesIndexedObject = nullptr;
    zTPasteObjectAsNew m_pfPasteObjectAsNew = nullptr;
    zTIndexedObjectGetter m_pfIndexedObjectGetter1 = nullptr;
    zTIndexedObjectGetter m_pfIndexedObjectGetter2 = nullptr;
    zTAddObjectLabelGetter m_pfAddObjectLabelGetter = nullptr;
    zTIndexedObjectLabelGetter m_pfIndexedObjectLabelGetter = nullptr;
    zTIndexedObjectGetter m_pfIndexedObjectGetter3 = nullptr;

protected:
    // Element a_uIndex of a container of the given type, whose value starts with its
    // length (u32) and a pointer to contiguous elements of a_stElementSize bytes.
    // The collection must be a kind of the container type; a vector access also
    // checks the vector id first.
    void _GetObject(const zCVariant& a_rvCollection, zUInt32 a_uIndex, zCVariant& a_rvObject,
                    const zIMetaType& a_rContainerType, zUInt64 a_stElementSize, bool a_bVector) const;
};

class zIVectorCollectionAccess : public zICollectionAccess
{
public:
    zUInt32 GetLength(const zCVariant& a_rvCollection) const override;
    // The "Objects" property of the buffer class of the same element type.
    const zIMetaField* GetObjectField(const zCVariant& a_rvCollection) const override;
};

class zIBufferCollectionAccess : public zICollectionAccess
{
public:
    // No kind check: a vector answers as well.
    zUInt32 GetLength(const zCVariant& a_rvCollection) const override;
    const zIMetaField* GetObjectField(const zCVariant& a_rvCollection) const override;
};
