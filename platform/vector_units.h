// The vector units of the processor the program runs on. Pixel kernels are
// built once per register width, each in a function compiled for that width
// (the attributes below), and take the widest one usable here each time
// they run: 512-bit registers (AVX-512), 256-bit (AVX2) or the 128-bit ones
// every x86-64 processor has.
#pragma once

namespace platform {

enum class VectorWidth { k128, k256, k512 };

// The widest registers usable here: what the processor has (asked once), or
// less after LimitVectorWidth.
VectorWidth WidestVectors();

// Kernels use registers no wider than `widest` from now on, so that the
// tests can run each kernel at every width the processor has.
void LimitVectorWidth(VectorWidth widest);

}  // namespace platform

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define YM_VECTORS_512 __attribute__((target("arch=x86-64-v4")))
#define YM_VECTORS_256 __attribute__((target("arch=x86-64-v3")))
#else
#define YM_VECTORS_512
#define YM_VECTORS_256
#endif
