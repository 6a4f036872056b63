// Asking the processor for its vector units.
#include "platform/vector_units.h"

#include <algorithm>

namespace platform {

namespace {

VectorWidth Probe() {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
    // This fills GCC's processor data before the supports queries run; builds without these checks
    // always get k128.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("x86-64-v4")) return VectorWidth::k512;
    if (__builtin_cpu_supports("x86-64-v3")) return VectorWidth::k256;
#endif
    return VectorWidth::k128;
}

VectorWidth limit = VectorWidth::k512;

}  // namespace

VectorWidth WidestVectors() {
    // The processor is probed only once, on the first call. The limit is applied on every call, so
    // LimitVectorWidth takes effect at once.
    static const VectorWidth widest = Probe();
    return std::min(widest, limit);
}

void LimitVectorWidth(VectorWidth widest) {
    limit = widest;
}

}  // namespace platform
