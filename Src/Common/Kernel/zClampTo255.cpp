#include "Kernel/zClampTo255.h"

// Constant data, complete before any initialiser runs: entry i holds i - 384
// clamped to a byte.
#define zCLAMP_1(i) zUInt8((i) < 384 ? 0 : ((i) >= 640 ? 255 : (i)-384)),
#define zCLAMP_4(i) zCLAMP_1(i) zCLAMP_1(i + 1) zCLAMP_1(i + 2) zCLAMP_1(i + 3)
#define zCLAMP_16(i) zCLAMP_4(i) zCLAMP_4(i + 4) zCLAMP_4(i + 8) zCLAMP_4(i + 12)
#define zCLAMP_64(i) zCLAMP_16(i) zCLAMP_16(i + 16) zCLAMP_16(i + 32) zCLAMP_16(i + 48)
#define zCLAMP_256(i) zCLAMP_64(i) zCLAMP_64(i + 64) zCLAMP_64(i + 128) zCLAMP_64(i + 192)
constinit const zUInt8 g_aClampTo255[c_uClampTo255Count] = {zCLAMP_256(0) zCLAMP_256(256) zCLAMP_256(512)
                                                                zCLAMP_256(768)};
#undef zCLAMP_256
#undef zCLAMP_64
#undef zCLAMP_16
#undef zCLAMP_4
#undef zCLAMP_1

constinit const zUInt8* const g_pClampTo255 = g_aClampTo255 + c_iClampTo255Offset;
