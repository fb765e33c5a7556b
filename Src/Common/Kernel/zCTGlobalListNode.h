#pragma once

// A node base that keeps every object of a class in one program-wide list while
// the object exists. Objects are mostly statics built in no fixed order, so the
// list is not built by a static constructor of its own: the first registration
// builds it and the last unregistration tears it down, a "built" flag telling
// whether the storage holds a valid list.
//
// The owning module declares the list in its header with
// zDECLARE_GLOBAL_NODE_LIST(Class, Id) and defines it in one source file with
// zDEFINE_GLOBAL_NODE_LIST(Class, Id).

#include "Kernel/zCTNodeList.h"

#include <new>

template <class t_Object, zUInt t_uId>
struct zSTGlobalNodeList; // specialised by zDECLARE_GLOBAL_NODE_LIST

template <class t_Object, zUInt t_uId = 0>
class zCTGlobalListNode : public zCTNodeListNode<t_Object, t_uId>
{
public:
    using zCGlobalList = zCTNodeList<t_Object, t_uId>;

    zCTGlobalListNode() { _Register(); }
    ~zCTGlobalListNode() { _Unregister(); }
    zCTGlobalListNode(const zCTGlobalListNode&) = delete;
    zCTGlobalListNode& operator=(const zCTGlobalListNode&) = delete;

    static zCGlobalList& GetGlobalList() { return _Storage::List(); }
    static zCGlobalList* GetBuiltGlobalList() { return _Storage::Built() ? &_Storage::List() : nullptr; }

protected:
    using _Storage = zSTGlobalNodeList<t_Object, t_uId>;

    static void _BuildGlobalListIfNeeded()
    {
        if (!_Storage::Built())
        {
            new (&_Storage::List()) zCGlobalList();
            _Storage::Built() = 1;
        }
    }

    void _Register()
    {
        _BuildGlobalListIfNeeded();
        _Storage::List().InsertFirst(_Object());
    }

    void _Unregister()
    {
        if (!_Storage::Built()) [[unlikely]]
        {
            zAssertion::_Fail(_Storage::c_szBuiltName, _Storage::c_szBuiltName, zCODE_REF);
            return;
        }
        zCGlobalList& rList = _Storage::List();
        rList.Remove(_Object());
        if (rList.IsEmpty())
        {
            rList.~zCGlobalList();
            _Storage::Built() = 0;
        }
    }

    // The node is a base of t_Object; the conversion only adjusts the address.
    __attribute__((no_sanitize("vptr"))) t_Object& _Object() { return *static_cast<t_Object*>(this); }
};

#define zDECLARE_GLOBAL_NODE_LIST(Class, Id)                                                                           \
    extern zUInt8 __g_uGlobalNodeListBuilt_##Class##_##Id;                                                             \
    extern zCTNodeList<Class, Id>& _zGetGlobalNodeList_##Class##_##Id();                                               \
    template <>                                                                                                        \
    struct zSTGlobalNodeList<Class, Id>                                                                                \
    {                                                                                                                  \
        static constexpr const char* c_szBuiltName = "__g_uGlobalNodeListBuilt_" #Class "_" #Id;                       \
        static zUInt8& Built() { return __g_uGlobalNodeListBuilt_##Class##_##Id; }                                     \
        static zCTNodeList<Class, Id>& List() { return _zGetGlobalNodeList_##Class##_##Id(); }                         \
    };

// The storage is zero-initialised static memory, valid before any constructor runs.
#define zDEFINE_GLOBAL_NODE_LIST(Class, Id)                                                                            \
    zUInt8 __g_uGlobalNodeListBuilt_##Class##_##Id = 0;                                                                \
    alignas(zCTNodeList<Class, Id>) static unsigned char                                                               \
        _g_aGlobalNodeListStorage_##Class##_##Id[sizeof(zCTNodeList<Class, Id>)];                                      \
    zCTNodeList<Class, Id>& _zGetGlobalNodeList_##Class##_##Id()                                                       \
    {                                                                                                                  \
        return *std::launder(reinterpret_cast<zCTNodeList<Class, Id>*>(_g_aGlobalNodeListStorage_##Class##_##Id));     \
    }
