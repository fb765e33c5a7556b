#pragma once

// Fixed ids of the reflection core. Every reflected type has a fixed 32-bit type
// id; these are the ones the core itself hands out. The native types' ids are
// given with their meta-classes (zCTNativeMetaClass.h).

#include "Kernel/zTypes.h"

// The marker class zCNullClass: the base every root class's getter makes sure of.
inline constexpr zUInt32 zuNullClassId = 1;
// The class named "void", created on first use.
inline constexpr zUInt32 zuVoidClassId = 2;
// The native untyped pointer: the first part of a pointer meta-type's full id.
inline constexpr zUInt32 zuVoidPtrTypeId = 13;
// The first part of a reference meta-type's full id.
inline constexpr zUInt32 zuReferenceMarkerTypeId = 20;

// The wrapper meta-types, which are not registered classes.
inline constexpr zUInt32 c_uPlainMetaTypeId = 8185866;
inline constexpr zUInt32 c_uPointerMetaTypeId = 8185867;
inline constexpr zUInt32 c_uReferenceMetaTypeId = 8185868;

// The user-data key of a meta item's editor icon.
inline constexpr zUInt32 c_uIconTextureMetaItemUserDataId = 14860;

// The other user-data keys of meta items; each key fixes the value type it holds.
inline constexpr zUInt32 c_uCategoryMetaItemUserDataId = 13245;           // zCMetaClassCategory
inline constexpr zUInt32 c_uGameObjectEditionMetaItemUserDataId = 13246;  // the game-object edition record
inline constexpr zUInt32 c_uSyncModeMetaItemUserDataId = 218548872;       // unsigned int, a zSSyncMode value
inline constexpr zUInt32 c_uFileExtensionsMetaItemUserDataId = 4467238;   // zCTString<char>, patterns joined by ";"
inline constexpr zUInt32 c_uParagraphsMetaItemUserDataId = 4467239;       // zCTString<char>, blank-line separated
inline constexpr zUInt32 c_uLibraryMetaItemUserDataId = 5486157;          // zILibrary*
inline constexpr zUInt32 c_uResourceEditorMetaItemUserDataId = 107191336; // zIResourceEditor*
inline constexpr zUInt32 c_uPlugClassMetaItemUserDataId = 34512;          // const zIMetaClass*

// The kind ids of composite types: the u32 id of every meta-class of the kind and
// the first part of its full id.
inline constexpr zUInt32 c_uCollectionBaseClassId = 17615494;
inline constexpr zUInt32 c_uBufferClassId = 17615495;
inline constexpr zUInt32 zuStringBaseAClassId = 17615498;
inline constexpr zUInt32 zuStringBaseWClassId = 17615499;
inline constexpr zUInt32 c_uVectorClassId = 17615500;
inline constexpr zUInt32 c_uResourceRefClassId = 17615505;
inline constexpr zUInt32 c_uGoPtrClassId = 17615506;
// Kinds that no type of the system instantiates.
inline constexpr zUInt32 c_uPairClassId = 17615399;
inline constexpr zUInt32 c_uMapClassId = 17615400;
inline constexpr zUInt32 c_uNodeListClassId = 17615401;
inline constexpr zUInt32 c_uTinyNodeListClassId = 17615497;
inline constexpr zUInt32 c_uArrayClassId = 17615501;
// The part that stands for the basic allocator argument of a vector.
inline constexpr zUInt32 c_uBasicAllocatorTypeId = 8456;
