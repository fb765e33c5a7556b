#pragma once

// One keyed entry of a meta item's user data: a value that another subsystem
// attaches to a reflected type or member under a fixed 32-bit key, without the
// reflection core knowing what it means. The meta item owns its entries.
// Entries come from the basic allocator.

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCTString.h"

class zIMetaItem;

class zIMetaItemUserData
{
public:
    explicit zIMetaItemUserData(zUInt32 a_uId) : m_uId(a_uId) {}
    virtual ~zIMetaItemUserData() = default;
    zIMetaItemUserData(const zIMetaItemUserData&) = delete;
    zIMetaItemUserData& operator=(const zIMetaItemUserData&) = delete;

    // Called on every entry just before its item deletes it.
    virtual void OnRelease() {}

    zUInt32 GetId() const { return m_uId; }

    static void* operator new(zSizeT a_stSize) { return zCBasicAllocator::Allocate(a_stSize, 8); }
    static void operator delete(void* a_pBlock) { zCBasicAllocator::Free(a_pBlock); }

    const zUInt32 m_uId;
};

// An entry holding one value, copied in at creation.
template <class T>
class zCTMetaItemUserData : public zIMetaItemUserData
{
public:
    zCTMetaItemUserData(zUInt32 a_uId, const T& a_rtValue) : zIMetaItemUserData(a_uId), m_tValue(a_rtValue) {}

    T m_tValue;
};

// An entry owning one object through a pointer that the creator stores after
// creation; the object dies with the entry.
template <class T>
class zCTOwnPointerMetaItemUserData : public zCTMetaItemUserData<T*>
{
public:
    explicit zCTOwnPointerMetaItemUserData(zUInt32 a_uId) : zCTMetaItemUserData<T*>(a_uId, nullptr) {}
    ~zCTOwnPointerMetaItemUserData() override { delete this->m_tValue; }
};

// The editor icon of a meta item: the file name here, the texture on the render
// side, which derives its entry from this one.
class zCIconMetaItemUserDataBase : public zIMetaItemUserData
{
public:
    zCIconMetaItemUserDataBase();

    // A name must not be empty.
    virtual void SetFileName(const zCTStr<char>& a_sVal);

    zCTString<char> m_sFileName;
};

// The render side's access to icon entries, installed during start-up.
class zIIconMetaItemUserDataApi
{
public:
    virtual ~zIIconMetaItemUserDataApi() = default;
    // Adds the item's icon entry and returns it.
    virtual zCIconMetaItemUserDataBase& CreateIconData(const zIMetaItem& a_rItem) = 0;
    virtual void SetIconFileName(zCIconMetaItemUserDataBase& a_rIconData, const zCTStr<char>& a_sFileName) = 0;
    virtual const zCTString<char>& GetIconFileName(const zCIconMetaItemUserDataBase& a_rIconData) = 0;
};

// Null until the render side installs its implementation.
extern zIIconMetaItemUserDataApi* g_pIconMetaItemUserDataApi;

// The category of a class in the editor's class lists: its name and icon file.
struct zCMetaClassCategory
{
    zCTString<char> m_sName;
    zCTString<char> m_sIconFileName;
};
