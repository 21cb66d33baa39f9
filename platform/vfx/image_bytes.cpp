// The registry of image buffers (so no font, shape table or picture is read past its buffer) and
// the damage report that names each damaged image once.

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

#include "platform/vfx/vfx_internal.h"

static std::map<uintptr_t, size_t>& Regions() {
    static std::map<uintptr_t, size_t> regions;
    return regions;
}

static std::set<uintptr_t>& Reported() {
    static std::set<uintptr_t> reported;
    return reported;
}

void VfxRegisterImageBytes(const void* base, size_t bytes) {
    if (!base) return;
    VfxDropImageCaches(base, bytes);
    Regions()[reinterpret_cast<uintptr_t>(base)] = bytes;
}

void VfxForgetImageBytes(const void* base) {
    auto& regions = Regions();
    auto it = regions.find(reinterpret_cast<uintptr_t>(base));
    if (it == regions.end()) return;
    VfxDropImageCaches(base, it->second);
    // A new image may later sit at the same address; it deserves its own report.
    auto& reported = Reported();
    reported.erase(reported.lower_bound(it->first), reported.lower_bound(it->first + it->second));
    regions.erase(it);
}

size_t VfxImageBytesFrom(const void* p) {
    auto& regions = Regions();
    uintptr_t at = reinterpret_cast<uintptr_t>(p);
    auto it = regions.upper_bound(at);
    if (it == regions.begin()) return SIZE_MAX;
    --it;
    if (at - it->first >= it->second) return SIZE_MAX;
    return it->second - (at - it->first);
}

void VfxReportDamaged(const void* image, const char* kind, const char* why) {
    if (!Reported().insert(reinterpret_cast<uintptr_t>(image)).second) return;
    std::fprintf(stderr, "vfx: damaged %s at %p (%s), not drawn\n", kind, image, why);
}
