#include "Serialization/zSTSerialize.h"

zCStatus _zSaveCount(zISerializer& a_rSerializer, zUInt a_uCount, const char* a_szName)
{
    zUInt32 uCount = a_uCount;
    if (a_rSerializer.Serialize(uCount, a_szName).IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error saving length with value '%d'", zInt(a_uCount));
    return zSuccess;
}

zCStatus _zReadVectorCount(zISerializer& a_rSerializer, zUInt32& a_ruCount, bool& a_rbEndMarker)
{
    a_rbEndMarker = false;
    if (a_rSerializer.Serialize(a_ruCount, "").IsFailure())
    {
        _zSilentError();
        if (a_rSerializer.Serialize(a_ruCount, "").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error loading length");
    }
    if (a_ruCount != zISerializer::ms_uBeginBlock)
        return zSuccess;
    // The vector was saved as an embedded object of the old binary layout.
    zCTString<char> sClassName;
    zUInt32 uMajor = 0, uMinor = 0;
    const auto _Silent = [](const zCStatus& a_rStatus)
    {
        if (a_rStatus.IsFailure())
            _zSilentError();
    };
    _Silent(a_rSerializer.Serialize(sClassName, ""));
    _Silent(a_rSerializer.Serialize(uMajor, ""));
    _Silent(a_rSerializer.Serialize(uMinor, ""));
    if (!(sClassName == zCTStrLiteral<char>("zISerializable")))
    {
        _Silent(a_rSerializer.Serialize(sClassName, ""));
        _Silent(a_rSerializer.Serialize(uMajor, ""));
        _Silent(a_rSerializer.Serialize(uMinor, ""));
    }
    if (a_rSerializer.Serialize(a_ruCount, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading length");
    a_rbEndMarker = true;
    return zSuccess;
}

zCStatus _zReadVectorEndMarker(zISerializer& a_rSerializer)
{
    zUInt32 uEndMarker = 0;
    if (a_rSerializer.Serialize(uEndMarker, "").IsFailure())
        _zSilentError();
    // The marker comes from the file: a wrong one is a load error, not a check of
    // the program.
    if (uEndMarker != zISerializer::ms_uEndBlock) [[unlikely]]
        return _zStartError(zCODE_REF, zCTString<char>("Error loading vector : end marker {0} instead of {1}",
                                                       uEndMarker, zISerializer::ms_uEndBlock));
    return zSuccess;
}
